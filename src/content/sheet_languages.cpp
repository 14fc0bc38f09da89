/*
 * Fills the language table, pairing each getter's spelling, such as zh_CN, with its font name.
 */
#include "content/sheet_languages.h"

namespace DataTypes {

SheetLanguages::SheetLanguages() : Sheet({"id", "string fontName"}, kRowCount) {}

void SheetLanguages::Init() {
#define QUIBBLY_LANGUAGE_ROW(getter, font) Languages{#getter, font},
  Fill({QUIBBLY_LANGUAGE_ROWS(QUIBBLY_LANGUAGE_ROW)});
#undef QUIBBLY_LANGUAGE_ROW
}

}  // namespace DataTypes
