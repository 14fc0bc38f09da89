#include "content/d_theme.h"

#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"

namespace {
constexpr const char* kCurrentThemeKey = "theme";
}

const DTheme& DTheme::Current() {
  DataTypes::SheetThemes& themes = Data::Themes();
  int position = GameSettings::GetPrefs<int>(kCurrentThemeKey, 0);
  // Only a damaged store holds a position outside the table; it reads as the first
  // theme rather than failing every themed thing on screen.
  if (position < 0 || position >= themes.Length()) position = 0;
  return themes.Item(position);
}

void DTheme::SetCurrent(const DTheme& value) {
  DataTypes::SheetThemes& themes = Data::Themes();
  for (int i = 0; i < themes.Length(); ++i) {
    if (&themes.Item(i) == &value) {
      GameSettings::SetPrefs(kCurrentThemeKey, i);
      return;
    }
  }
}
