/*
 * Fills the character table from its row list; the id is the getter's spelling, and the three
 * special-unlock columns are passed as empty text.
 */
#include "content/sheet_characters.h"

namespace DataTypes {

SheetCharacters::SheetCharacters()
    : Sheet({"id", "templateName", "string specialUnlockID", "string specialUnlockName",
             "string specialUnlockLinkAndroid"},
            kRowCount) {}

void SheetCharacters::Init() {
#define QUIBBLY_CHARACTER_ROW(getter, templateName) Characters(#getter, templateName, "", "", ""),
  Fill({QUIBBLY_CHARACTER_ROWS(QUIBBLY_CHARACTER_ROW)});
#undef QUIBBLY_CHARACTER_ROW
}

}  // namespace DataTypes
