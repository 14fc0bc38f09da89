// Every sound effect, in the order of the asset registry's clip list:
// ROW(getter and id, clip name, volume). A row's clip index is its position.
#pragma once

// Expands the macro passed as ROW once per sound, so tables built from this list share one order.
// Position counts from 0 and is independent of the number in an id: Bounce1 is at 4, Bounce29 at
// 32 and Bounce65 at 33. Inserting, removing or moving a row shifts the clip index of those after
// it, so the clip list must change in step. Keep ids unique, as PositionOf returns the first
// match. Clip names may repeat: UI_ButtonFail1 at 2 resolves to the file of UI_Negative1 at 1,
// which a static_assert in audio_clip_files.h checks. Each line but the last needs its trailing
// backslash.
#define QUIBBLY_AUDIO_ROWS(ROW)                              \
  ROW(UI_Positive1, "Button", 1.0f)                          \
  ROW(UI_Negative1, "Back", 1.0f)                            \
  ROW(UI_ButtonFail1, "Back", 1.0f)                          \
  ROW(UI_Unlock1, "Crown", 1.0f)                             \
  ROW(Bounce1, "A01", 1.0f)                                  \
  ROW(Bounce2, "A02", 0.7f)                                  \
  ROW(Bounce3, "A03", 1.0f)                                  \
  ROW(Bounce4, "A04", 1.0f)                                  \
  ROW(Bounce5, "A05", 1.0f)                                  \
  ROW(Bounce6, "A06", 1.0f)                                  \
  ROW(Bounce7, "A07", 1.0f)                                  \
  ROW(Bounce8, "A08", 1.0f)                                  \
  ROW(Bounce9, "A09", 1.0f)                                  \
  ROW(Bounce10, "A1", 1.0f)                                  \
  ROW(Bounce11, "A10", 1.0f)                                 \
  ROW(Bounce12, "A11", 1.0f)                                 \
  ROW(Bounce13, "A12", 1.0f)                                 \
  ROW(Bounce14, "A13", 1.0f)                                 \
  ROW(Bounce15, "A2", 1.0f)                                  \
  ROW(Bounce16, "B1", 0.7f)                                  \
  ROW(Bounce17, "B2", 0.7f)                                  \
  ROW(Bounce18, "C01", 1.0f)                                 \
  ROW(Bounce19, "C02", 1.0f)                                 \
  ROW(Bounce20, "C03", 1.0f)                                 \
  ROW(Bounce21, "C04", 1.0f)                                 \
  ROW(Bounce22, "C05", 1.0f)                                 \
  ROW(Bounce23, "C06", 1.0f)                                 \
  ROW(Bounce24, "C07", 1.0f)                                 \
  ROW(Bounce25, "C08", 1.0f)                                 \
  ROW(Bounce26, "C09", 1.0f)                                 \
  ROW(Bounce27, "C1", 0.7f)                                  \
  ROW(Bounce28, "C10", 0.7f)                                 \
  ROW(Bounce29, "C2", 0.7f)                                  \
  ROW(Bounce65, "D01", 1.0f)                                 \
  ROW(Bounce66, "D02", 1.0f)                                 \
  ROW(Bounce67, "D1", 1.0f)                                  \
  ROW(Bounce68, "D2", 0.7f)                                  \
  ROW(Bounce69, "E01", 1.0f)                                 \
  ROW(Bounce70, "E1", 1.0f)                                  \
  ROW(Bounce71, "E2", 0.7f)                                  \
  ROW(Bounce72, "Essense of Pluck Bounce - Part_1", 1.0f)    \
  ROW(Bounce76, "Essense of Pluck Bounce - Part_13", 1.0f)   \
  ROW(Bounce77, "Essense of Pluck Bounce - Part_14", 1.0f)   \
  ROW(Bounce78, "Essense of Pluck Bounce - Part_15", 1.0f)   \
  ROW(Bounce79, "Essense of Pluck Bounce - Part_16", 1.0f)   \
  ROW(Bounce80, "Essense of Pluck Bounce - Part_17", 1.0f)   \
  ROW(Bounce81, "Essense of Pluck Bounce - Part_18", 1.0f)   \
  ROW(Bounce82, "Essense of Pluck Bounce - Part_19", 1.0f)   \
  ROW(Bounce83, "Essense of Pluck Bounce - Part_2", 0.7f)    \
  ROW(Bounce84, "Essense of Pluck Bounce - Part_20", 1.0f)   \
  ROW(Bounce85, "Essense of Pluck Bounce - Part_21", 0.7f)   \
  ROW(Bounce86, "Essense of Pluck Bounce - Part_22", 0.8f)   \
  ROW(Bounce87, "Essense of Pluck Bounce - Part_23", 0.8f)   \
  ROW(Bounce88, "Essense of Pluck Bounce - Part_24", 1.0f)   \
  ROW(Bounce89, "Essense of Pluck Bounce - Part_25", 1.0f)   \
  ROW(Bounce90, "Essense of Pluck Bounce - Part_26", 1.0f)   \
  ROW(Bounce91, "Essense of Pluck Bounce - Part_27", 1.0f)   \
  ROW(Bounce92, "Essense of Pluck Bounce - Part_28", 1.0f)   \
  ROW(Bounce93, "Essense of Pluck Bounce - Part_29", 1.0f)   \
  ROW(Bounce94, "Essense of Pluck Bounce - Part_3", 0.7f)    \
  ROW(Bounce95, "Essense of Pluck Bounce - Part_30", 0.7f)   \
  ROW(Bounce96, "Essense of Pluck Bounce - Part_31", 0.7f)   \
  ROW(Bounce97, "Essense of Pluck Bounce - Part_32", 0.7f)   \
  ROW(Bounce98, "Essense of Pluck Bounce - Part_33", 0.7f)   \
  ROW(Bounce99, "Essense of Pluck Bounce - Part_34", 0.7f)   \
  ROW(Bounce100, "Essense of Pluck Bounce - Part_35", 0.7f)  \
  ROW(Bounce107, "G01", 1.0f)                                \
  ROW(Bounce108, "G02", 1.0f)                                \
  ROW(Bounce109, "G03", 1.0f)                                \
  ROW(Bounce110, "G04", 1.0f)                                \
  ROW(Bounce111, "G05", 1.0f)                                \
  ROW(Bounce112, "G06", 1.0f)                                \
  ROW(Bounce113, "G07", 1.0f)                                \
  ROW(Bounce114, "G1", 1.0f)                                 \
  ROW(Bounce115, "Pulse Carrier Bounce - Part_1", 1.0f)      \
  ROW(Bounce116, "Pulse Carrier Bounce - Part_10", 1.0f)     \
  ROW(Bounce117, "Pulse Carrier Bounce - Part_11", 1.0f)     \
  ROW(Bounce118, "Pulse Carrier Bounce - Part_12", 1.0f)     \
  ROW(Bounce119, "Pulse Carrier Bounce - Part_13", 1.0f)     \
  ROW(Bounce120, "Pulse Carrier Bounce - Part_14", 1.0f)     \
  ROW(Bounce121, "Pulse Carrier Bounce - Part_15", 1.0f)     \
  ROW(Bounce122, "Pulse Carrier Bounce - Part_16", 1.0f)     \
  ROW(Bounce123, "Pulse Carrier Bounce - Part_17", 1.0f)     \
  ROW(Bounce124, "Pulse Carrier Bounce - Part_18", 1.0f)     \
  ROW(Bounce125, "Pulse Carrier Bounce - Part_19", 1.0f)     \
  ROW(Bounce126, "Pulse Carrier Bounce - Part_2", 1.0f)      \
  ROW(Bounce127, "Pulse Carrier Bounce - Part_20", 1.0f)     \
  ROW(Bounce128, "Pulse Carrier Bounce - Part_21", 1.0f)     \
  ROW(Bounce129, "Pulse Carrier Bounce - Part_22", 1.0f)     \
  ROW(Bounce130, "Pulse Carrier Bounce - Part_23", 1.0f)     \
  ROW(Bounce131, "Pulse Carrier Bounce - Part_24", 1.0f)     \
  ROW(Bounce132, "Pulse Carrier Bounce - Part_25", 1.0f)     \
  ROW(Bounce133, "Pulse Carrier Bounce - Part_26", 1.0f)     \
  ROW(Bounce134, "Pulse Carrier Bounce - Part_27", 1.0f)     \
  ROW(Bounce135, "Pulse Carrier Bounce - Part_28", 1.0f)     \
  ROW(Bounce136, "Pulse Carrier Bounce - Part_29", 1.0f)     \
  ROW(Bounce137, "Pulse Carrier Bounce - Part_3", 1.0f)      \
  ROW(Bounce138, "Pulse Carrier Bounce - Part_30", 1.0f)     \
  ROW(Bounce139, "Pulse Carrier Bounce - Part_31", 1.0f)     \
  ROW(Bounce140, "Pulse Carrier Bounce - Part_32", 1.0f)     \
  ROW(Bounce141, "Pulse Carrier Bounce - Part_33", 1.0f)     \
  ROW(Bounce142, "Pulse Carrier Bounce - Part_34", 1.0f)     \
  ROW(Bounce143, "Pulse Carrier Bounce - Part_35", 1.0f)     \
  ROW(Bounce144, "Pulse Carrier Bounce - Part_4", 1.0f)      \
  ROW(Bounce145, "Pulse Carrier Bounce - Part_5", 1.0f)      \
  ROW(Bounce146, "Pulse Carrier Bounce - Part_6", 1.0f)      \
  ROW(Bounce147, "Pulse Carrier Bounce - Part_7", 1.0f)      \
  ROW(Bounce148, "Pulse Carrier Bounce - Part_8", 1.0f)      \
  ROW(Bounce149, "Pulse Carrier Bounce - Part_9", 1.0f)      \
  ROW(Bouncy1, "Cliquer Pluck Bounce - Part_10", 1.0f)       \
  ROW(Bouncy2, "Cliquer Pluck Bounce - Part_7", 1.0f)        \
  ROW(Bouncy3, "Cliquer Pluck Bounce - Part_15", 1.0f)       \
  ROW(Bouncy4, "Cliquer Pluck Bounce - Part_5", 1.0f)        \
  ROW(Bouncy5, "Cliquer Pluck Bounce - Part_6", 1.0f)        \
  ROW(Bouncy6, "Cliquer Pluck Bounce - Part_16", 1.0f)       \
  ROW(Bouncy7, "Cliquer Pluck Bounce - Part_2", 1.0f)        \
  ROW(Bouncy8, "Cliquer Pluck Bounce - Part_1", 1.0f)        \
  ROW(Bouncy9, "Cliquer Pluck Bounce - Part_25", 1.0f)       \
  ROW(Bouncy10, "Cliquer Pluck Bounce - Part_34", 1.0f)      \
  ROW(Bouncy11, "Cliquer Pluck Bounce - Part_3", 1.0f)       \
  ROW(Bouncy12, "Cliquer Pluck Bounce - Part_19", 1.0f)      \
  ROW(Bouncy13, "Cliquer Pluck Bounce - Part_31", 1.0f)      \
  ROW(Bouncy14, "Cliquer Pluck Bounce - Part_30", 1.0f)      \
  ROW(Bouncy15, "Cliquer Pluck Bounce - Part_22", 1.0f)      \
  ROW(Bouncy16, "Cliquer Pluck Bounce - Part_23", 1.0f)      \
  ROW(Bouncy17, "Cliquer Pluck Bounce - Part_21", 1.0f)      \
  ROW(Bouncy18, "Cliquer Pluck Bounce - Part_13", 1.0f)      \
  ROW(Bouncy19, "Cliquer Pluck Bounce - Part_27", 1.0f)      \
  ROW(Bouncy20, "Cliquer Pluck Bounce - Part_32", 1.0f)      \
  ROW(Bouncy21, "Cliquer Pluck Bounce - Part_35", 1.0f)      \
  ROW(Bouncy22, "Cliquer Pluck Bounce - Part_20", 1.0f)      \
  ROW(Bouncy23, "Cliquer Pluck Bounce - Part_24", 1.0f)      \
  ROW(Bouncy24, "Cliquer Pluck Bounce - Part_17", 1.0f)      \
  ROW(Bouncy25, "Cliquer Pluck Bounce - Part_26", 1.0f)      \
  ROW(Bouncy26, "Cliquer Pluck Bounce - Part_29", 1.0f)      \
  ROW(Bouncy27, "Cliquer Pluck Bounce - Part_8", 1.0f)       \
  ROW(Bouncy28, "Cliquer Pluck Bounce - Part_9", 1.0f)       \
  ROW(Bouncy29, "Cliquer Pluck Bounce - Part_33", 1.0f)      \
  ROW(Bouncy30, "Cliquer Pluck Bounce - Part_18", 1.0f)      \
  ROW(Bouncy31, "Cliquer Pluck Bounce - Part_4", 1.0f)       \
  ROW(Bouncy32, "Cliquer Pluck Bounce - Part_11", 1.0f)      \
  ROW(Bouncy33, "Cliquer Pluck Bounce - Part_14", 1.0f)      \
  ROW(Bouncy34, "Cliquer Pluck Bounce - Part_28", 1.0f)      \
  ROW(Bouncy35, "Cliquer Pluck Bounce - Part_12", 1.0f)      \
  ROW(Smashy1, "Unstable Saw Pluck Bounce - Part_33", 0.5f)  \
  ROW(Smashy2, "Unstable Saw Pluck Bounce - Part_3", 1.0f)   \
  ROW(Smashy3, "Unstable Saw Pluck Bounce - Part_26", 0.8f)  \
  ROW(Smashy4, "Unstable Saw Pluck Bounce - Part_35", 0.6f)  \
  ROW(Smashy5, "Unstable Saw Pluck Bounce - Part_19", 1.0f)  \
  ROW(Smashy6, "Unstable Saw Pluck Bounce - Part_8", 1.0f)   \
  ROW(Smashy7, "Unstable Saw Pluck Bounce - Part_28", 0.7f)  \
  ROW(Smashy8, "Unstable Saw Pluck Bounce - Part_22", 1.0f)  \
  ROW(Smashy9, "Unstable Saw Pluck Bounce - Part_7", 1.0f)   \
  ROW(Smashy10, "Unstable Saw Pluck Bounce - Part_29", 0.6f) \
  ROW(Smashy11, "Unstable Saw Pluck Bounce - Part_27", 0.8f) \
  ROW(Smashy12, "Unstable Saw Pluck Bounce - Part_14", 1.0f) \
  ROW(Smashy13, "Unstable Saw Pluck Bounce - Part_32", 0.6f) \
  ROW(Smashy14, "Unstable Saw Pluck Bounce - Part_21", 1.0f) \
  ROW(Smashy15, "Unstable Saw Pluck Bounce - Part_11", 0.6f) \
  ROW(Smashy16, "Unstable Saw Pluck Bounce - Part_30", 0.6f) \
  ROW(Smashy17, "Unstable Saw Pluck Bounce - Part_9", 1.0f)  \
  ROW(Smashy18, "Unstable Saw Pluck Bounce - Part_10", 0.6f) \
  ROW(Smashy19, "Unstable Saw Pluck Bounce - Part_4", 1.0f)  \
  ROW(Smashy20, "Unstable Saw Pluck Bounce - Part_31", 0.5f) \
  ROW(Smashy21, "Unstable Saw Pluck Bounce - Part_23", 1.0f) \
  ROW(Smashy22, "Unstable Saw Pluck Bounce - Part_12", 0.6f) \
  ROW(Smashy23, "Unstable Saw Pluck Bounce - Part_1", 1.0f)  \
  ROW(Smashy24, "Unstable Saw Pluck Bounce - Part_25", 1.0f) \
  ROW(Smashy25, "Unstable Saw Pluck Bounce - Part_17", 1.0f) \
  ROW(Smashy26, "Unstable Saw Pluck Bounce - Part_5", 1.0f)  \
  ROW(Smashy27, "Unstable Saw Pluck Bounce - Part_34", 0.5f) \
  ROW(Smashy28, "Unstable Saw Pluck Bounce - Part_20", 1.0f) \
  ROW(Smashy29, "Unstable Saw Pluck Bounce - Part_2", 1.0f)  \
  ROW(Smashy30, "Unstable Saw Pluck Bounce - Part_13", 1.0f) \
  ROW(Smashy31, "Unstable Saw Pluck Bounce - Part_6", 1.0f)  \
  ROW(Smashy32, "Unstable Saw Pluck Bounce - Part_24", 1.0f) \
  ROW(Smashy33, "Unstable Saw Pluck Bounce - Part_15", 1.0f) \
  ROW(Smashy34, "Unstable Saw Pluck Bounce - Part_18", 1.0f) \
  ROW(Smashy35, "Unstable Saw Pluck Bounce - Part_16", 1.0f) \
  ROW(Death1, "fail 2", 1.0f)                                \
  ROW(Pickup1, "checkpoint 1", 0.5f)                         \
  ROW(Checkpoint1, "checkpoint 2", 0.5f)                     \
  ROW(Finishline1, "finish 1", 1.0f)                         \
  ROW(GameStart1, "Reverse", 1.0f)                           \
  ROW(OutOfBounces, "outOfBounces", 0.5f)
