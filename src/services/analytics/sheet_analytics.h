// Every analytics event and screen view that the game names, one row each.
#pragma once

#include <string>
#include <utility>

#include "content/sheet.h"
#include "services/analytics/d_analytics.h"

namespace DataTypes {

// Adds no data to DAnalytics, only a way to build a row in one expression. The row Music becomes
// id "Music", type Event, category "Settings", action "Toggle" and label "Music". Screen rows
// leave action and label empty, since Log prints only the category for them.
struct Analytics : DAnalytics {
  // Has to be declared because the constructor below suppresses the implicit one. It gives an
  // Event row with empty texts.
  Analytics() = default;
  Analytics(std::string id_, eCallType callType_, std::string category_, std::string action_,
            std::string label_) {
    // The fields belong to the base class, so they can't be named in this constructor's
    // initializer list and are assigned in the body. The texts arrive by value and are moved on,
    // which spares a second copy; the parameters must not be read after that.
    id = std::move(id_);
    callType = callType_;
    category = std::move(category_);
    action = std::move(action_);
    label = std::move(label_);
  }
};

// ROW(getter and id, call type, category, action, label); texts exactly as stored,
// trailing blanks included.
#define QUIBBLY_ANALYTICS_ROWS(ROW)                                           \
  ROW(FirstPlayed, Event, "Game", "Start", "Level ")                          \
  ROW(CompletedFirst, Event, "Game ", "Complete first", "Level ")             \
  ROW(Restart, Event, "Game", "Restart", "Level ")                            \
  ROW(Completed, Event, "Game ", "Complete", "Level ")                        \
  ROW(Revive, Event, "Game", "Revive Video", "Level ")                        \
  ROW(IgnoreRevive, Event, "Game", "Ignore Revive Video", "Level ")           \
  ROW(DoubleCoins, Event, "Game", "DoubleCoins Video", "Level ")              \
  ROW(IgnoreDoubleCoins, Event, "Game", "Ignore DoubleCoins Video", "Level ") \
  ROW(Failed, Event, "Game", "Fail", "Level ")                                \
  ROW(Pause, Event, "Game", "Pause", "Level ")                                \
  ROW(Gif, Event, "Game", "Gif Recording", "Is")                              \
  ROW(Leave, Event, "Game", "Quit", "Level ")                                 \
  ROW(App_Started, Event, "App", "Opened", "Normal")                          \
  ROW(App_Started_From_Notification, Event, "App", "Opened", "Notification")  \
  ROW(Language_Changed, Event, "Settings", "SetLanguage", "Language ")        \
  ROW(Leaderboards_Open, Event, "Game", "Open", "Leaderboard ")               \
  ROW(Achievements_Open, Event, "Game", "Open", "Achivements")                \
  ROW(Goto_Settings, Event, "Game", "Open", "Settings")                       \
  ROW(Goto_Customise, Event, "Customise", "Open", "Customisation")            \
  ROW(Goto_Stats, Event, "Game", "Open", "Statistics")                        \
  ROW(Login_Google, Event, "Settings", "Login", "Google Play Services")       \
  ROW(Login_Apple, Event, "Settings", "Login", "Game Center")                 \
  ROW(Share_Twitter, Event, "Game", "Share", "Twitter")                       \
  ROW(Share_Facebook, Event, "Game", "Share", "Facebook")                     \
  ROW(Follow_Twitter, Event, "Game", "Follow", "Twitter")                     \
  ROW(Follow_Facebook, Event, "Game", "Follow", "Facebook")                   \
  ROW(Follow_YouTube, Event, "Game", "Follow", "YouTube")                     \
  ROW(Share_Native, Event, "Game", "Share", "Native")                         \
  ROW(Music, Event, "Settings", "Toggle", "Music")                            \
  ROW(SFX, Event, "Settings", "Toggle", "SFX")                                \
  ROW(Customise_Character, Event, "Customise", "Character", "Character ")     \
  ROW(Customise_Theme, Event, "Customise", "Theme", "Theme ")                 \
  ROW(Customise_Reward, Event, "Customise", "Video", "")                      \
  ROW(Achievement_Unlocked, Event, "Achievement", "Unlocked", "Achievement ") \
  ROW(ExternalLink, Event, "URL", "Open", "")                                 \
  ROW(Screen_LevelStart, Screen, "Level Start ", "", "")                      \
  ROW(Screen_LevelRestart, Screen, "Level Restart ", "", "")                  \
  ROW(Screen_LevelFail, Screen, "Level Fail ", "", "")                        \
  ROW(Screen_LevelComplete, Screen, "Level Complete ", "", "")

// The table takes both its contents and its named row accessors from QUIBBLY_ANALYTICS_ROWS, so a
// new event belongs in that list and nowhere else. Other code reaches a row by its getter, as
// DAchievement does with Achievement_Unlocked().
class SheetAnalytics : public Sheet<Analytics> {
 public:
  // Passes on just the column headings and the row count; the rows themselves arrive with Init.
  SheetAnalytics();
  // Builds the rows from the list macro, so a row's texts can't be relied on before this has run.
  void Init();
  // Hands over the list macro itself, not its expansion, so that it can be expanded here with a
  // different ROW than the one Init uses.
  QUIBBLY_SHEET_ROWS(QUIBBLY_ANALYTICS_ROWS);
};

}  // namespace DataTypes
