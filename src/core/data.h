// The registry of every content table. The first read of any table builds all of
// them together, in one fixed order, and they then live as long as the running
// engine: a relaunch builds them anew. Nothing else makes a sheet.
#pragma once

// Every table, in the order in which the registry makes and then fills them:
// DATA_SHEET(registry name, sheet class). Filling follows this order too, and the
// sound sets read the sounds, so sounds come first. A table that joins the game
// takes its line here, at its place in the order, and its header in data.cpp.
#define QUIBBLY_DATA_SHEETS(DATA_SHEET)                         \
  /* StoreCopyTranslated: SheetStoreCopyTranslated (text) */    \
  DATA_SHEET(Languages, SheetLanguages)                         \
  /* Copy: SheetCopy (text) */                                  \
  /* OriginalTranslation: SheetOriginalTranslation (text) */    \
  /* ShareText: SheetShareText (text) */                        \
  DATA_SHEET(Links, SheetLinks)                                 \
  DATA_SHEET(DailyChallenges, SheetDailyChallenges)             \
  /* Themes: SheetThemes (content) */                           \
  /* Characters: SheetCharacters (content) */                   \
  DATA_SHEET(Unlock, SheetUnlock)                               \
  DATA_SHEET(Backgrounds, SheetBackgrounds)                     \
  /* LevelSets: SheetLevelSets (content) */                     \
  /* SetLevels: SheetSetLevels (content) */                     \
  /* CommunityLevels: SheetCommunityLevels (content) */         \
  /* MinimumBounceLevels: SheetMinimumBounceLevels (content) */ \
  /* Achievements: SheetAchievements (services) */              \
  /* Leaderboards: SheetLeaderboards (services) */              \
  /* Curves: SheetCurves (content) */                           \
  /* Audio: SheetAudio (content) */                             \
  /* AudioSet: SheetAudioSet (content) */                       \
  /* Analytics: SheetAnalytics (services) */

#define QUIBBLY_DATA_DECLARE_SHEET(name, sheet) class sheet;
namespace DataTypes {
QUIBBLY_DATA_SHEETS(QUIBBLY_DATA_DECLARE_SHEET)
}
#undef QUIBBLY_DATA_DECLARE_SHEET

class Data {
 public:
#define QUIBBLY_DATA_ACCESSOR(name, sheet) static DataTypes::sheet& name();
  QUIBBLY_DATA_SHEETS(QUIBBLY_DATA_ACCESSOR)
#undef QUIBBLY_DATA_ACCESSOR
};
