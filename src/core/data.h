// The registry of every content table. The first read of any table builds all of
// them together, in one fixed order, and they then live as long as the running
// engine: a relaunch builds them anew. Nothing else makes a sheet.
#pragma once

// Every table, in the order in which the registry makes and then fills them:
// DATA_SHEET(registry name, sheet class). Filling follows this order too, and the
// sound sets read the sounds, so sounds come first. A table that joins the game
// takes its line here, at its place in the order, and its header in data.cpp.
#define QUIBBLY_DATA_SHEETS(DATA_SHEET)                     \
  DATA_SHEET(StoreCopyTranslated, SheetStoreCopyTranslated) \
  DATA_SHEET(Languages, SheetLanguages)                     \
  DATA_SHEET(Copy, SheetCopy)                               \
  DATA_SHEET(OriginalTranslation, SheetOriginalTranslation) \
  DATA_SHEET(ShareText, SheetShareText)                     \
  DATA_SHEET(Links, SheetLinks)                             \
  DATA_SHEET(DailyChallenges, SheetDailyChallenges)         \
  DATA_SHEET(Themes, SheetThemes)                           \
  DATA_SHEET(Characters, SheetCharacters)                   \
  DATA_SHEET(Unlock, SheetUnlock)                           \
  DATA_SHEET(Backgrounds, SheetBackgrounds)                 \
  DATA_SHEET(LevelSets, SheetLevelSets)                     \
  DATA_SHEET(SetLevels, SheetSetLevels)                     \
  DATA_SHEET(CommunityLevels, SheetCommunityLevels)         \
  DATA_SHEET(MinimumBounceLevels, SheetMinimumBounceLevels) \
  DATA_SHEET(Achievements, SheetAchievements)               \
  DATA_SHEET(Leaderboards, SheetLeaderboards)               \
  DATA_SHEET(Curves, SheetCurves)                           \
  DATA_SHEET(Audio, SheetAudio)                             \
  DATA_SHEET(AudioSet, SheetAudioSet)                       \
  DATA_SHEET(Analytics, SheetAnalytics)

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
