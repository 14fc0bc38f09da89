// The full screens of the game by name. The values are fixed (stored and compared by
// number elsewhere), so they do not follow the order of declaration.
#pragma once

#include <string_view>

enum class UIMenus {
  None = -1,
  Home = 0,
  ModeSelect = 1,
  LevelSelect = 2,
  Game = 3,
  GameEnd = 4,
  Customise = 5,
  Settings = 6,
  Stats = 7,
  GameEndAds = 8,
  Languages = 9,
  MinimumBounceLevelSelect = 10,
};

// The value's own name ("LevelSelect"); "None" for anything unnamed.
std::string_view UIMenusName(UIMenus menu);

// The four stages of a screen's life; each has an entry step on the screen.
enum class ScreenState { Opening = 0, Open = 1, Closing = 2, Closed = 3 };
