// The ball characters table. No character has a special unlock.
#pragma once

#include <string>

#include "content/d_character.h"
#include "content/sheet.h"

namespace DataTypes {

class Characters : public DCharacter {
 public:
  // The sheet's constructor makes its full length of default rows before the fill, so a row must
  // be constructible from nothing.
  Characters() = default;
  Characters(std::string id, std::string templateName, std::string specialUnlockID,
             std::string specialUnlockName, std::string specialUnlockLinkAndroid)
      : DCharacter(std::move(id), std::move(templateName)) {
    // The base constructor takes only the id and template name, so these three are assigned here.
    // `this->` reaches the field, since the parameter of the same name hides it.
    this->specialUnlockID = std::move(specialUnlockID);
    this->specialUnlockName = std::move(specialUnlockName);
    this->specialUnlockLinkAndroid = std::move(specialUnlockLinkAndroid);
  }
};

// ROW(getter and id, template name)
#define QUIBBLY_CHARACTER_ROWS(ROW) \
  ROW(Smiley, "Player_Smiley")      \
  ROW(Ball, "Player_Ball")          \
  ROW(Tadpole, "Player_Tadpole")    \
  ROW(Birdy, "Player_Birdy")        \
  ROW(Orbiter, "Player_Orbiter")    \
  ROW(Froggy, "Player_Frog")        \
  ROW(Bunny, "Player_Bunny")        \
  ROW(Qube, "Player_Qube")          \
  ROW(Volvox, "Player_Volvox")      \
  ROW(Starfish, "Player_Starfish")  \
  ROW(Fishy, "Player_Fish")         \
  ROW(Hex, "Player_Hexagon")        \
  ROW(Thumper, "Player_Thumper")

// A row's position is its place in the list: Smiley is 0 and Thumper 12. Inserting a line shifts
// the position of the rows after it.
class SheetCharacters : public Sheet<Characters> {
 public:
  SheetCharacters();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_CHARACTER_ROWS);
};

}  // namespace DataTypes
