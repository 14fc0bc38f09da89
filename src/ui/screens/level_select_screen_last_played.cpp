#include "ui/screens/level_select_screen_last_played.h"

#include "content/sheet_community_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"

namespace {
constexpr const char* kPositionKey = "last_played";
constexpr const char* kCommunityKey = "last_community";
}  // namespace

int LastPlayedLevel::Position() {
  int stored = GameSettings::GetPrefs<int>(kPositionKey, kNone);
  // Another version's tables, or a next level past the last, can leave a position
  // that names no level here.
  int count = WasCommunity() ? Data::CommunityLevels().Length() : Data::SetLevels().Length();
  return stored >= 0 && stored < count ? stored : kNone;
}

void LastPlayedLevel::SetPosition(int position) {
  GameSettings::SetPrefs<int>(kPositionKey, position);
}

bool LastPlayedLevel::WasCommunity() { return GameSettings::GetPrefs<bool>(kCommunityKey, false); }

void LastPlayedLevel::SetWasCommunity(bool community) {
  GameSettings::SetPrefs<bool>(kCommunityKey, community);
}
