// The colour themes table.
#pragma once

#include <string>
#include <utility>

#include "content/d_theme.h"
#include "content/sheet.h"
#include "content/theme_rows.h"

namespace DataTypes {

class Themes : public DTheme {
 public:
  // Lets the sheet make its empty rows before the fill.
  Themes() = default;
  Themes(std::string id, const Colors& colors) {
    // The parameter hides the field here, but `allColors` and `colors` differ, so the next line
    // needs no `this->`.
    this->id = std::move(id);
    allColors = colors;
  }
};

class SheetThemes : public Sheet<Themes> {
 public:
  SheetThemes();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_THEME_ROWS);
};

}  // namespace DataTypes
