// The last level started from the level-select screens, kept in the preferences
// "last_played" (its position in its own table, -1 for none) and "last_community".
// A hand-made and a minimum-bounce level both store false, so those two lists share
// one stored position. A stored position outside its table reads as none.
#pragma once

struct LastPlayedLevel {
  static constexpr int kNone = -1;

  static int Position();
  static void SetPosition(int position);
  static bool WasCommunity();
  static void SetWasCommunity(bool community);
};
