#include "content/d_character.h"

#include "content/sheet_characters.h"
#include "core/data.h"
#include "core/game_settings.h"

namespace {
constexpr const char* kCurrentCharacterKey = "character";
}

const DCharacter& DCharacter::Current() {
  DataTypes::SheetCharacters& characters = Data::Characters();
  int position = GameSettings::GetPrefs<int>(kCurrentCharacterKey, 0);
  // Only a damaged store holds a position outside the table; it reads as the first
  // character rather than leaving the level without a ball.
  if (position < 0 || position >= characters.Length()) position = 0;
  return characters.Item(position);
}

void DCharacter::SetCurrent(const DCharacter& value) {
  DataTypes::SheetCharacters& characters = Data::Characters();
  for (int i = 0; i < characters.Length(); ++i) {
    if (&characters.Item(i) == &value) {
      GameSettings::SetPrefs(kCurrentCharacterKey, i);
      return;
    }
  }
}
