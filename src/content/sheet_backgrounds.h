// The level background textures; a row's id is the texture's resource name under
// "Textures/BG/".
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

struct Backgrounds {
  std::string id;
};

#define QUIBBLY_BACKGROUND_ROWS(ROW) \
  ROW(BG_Squared)                    \
  ROW(BG_Mountains)                  \
  ROW(BG_Circles)                    \
  ROW(BG_Checkered)                  \
  ROW(BG_Lavalalamp)                 \
  ROW(BG_Pills)                      \
  ROW(BG_Polka)                      \
  ROW(BG_Plumtide)                   \
  ROW(BG_Stacks)                     \
  ROW(BG_Wavy)

class SheetBackgrounds : public Sheet<Backgrounds> {
 public:
  SheetBackgrounds();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_BACKGROUND_ROWS);
};

}  // namespace DataTypes
