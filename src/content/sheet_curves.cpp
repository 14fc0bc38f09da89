/*
 * Builds the curve table, decoding each row's text as the row is made.
 */
#include "content/sheet_curves.h"

namespace DataTypes {

SheetCurves::SheetCurves()
    : Sheet({"id", "string[] labels", "float inDuration", "float outDuration", "float delay",
             "string data"},
            kRowCount) {}

void SheetCurves::Init() {
// The labels come in parentheses so that their commas stay within one macro argument; ("ScaleIn",
// "ScaleOut") then serves as this macro's argument list and becomes a vector of two strings.
#define QUIBBLY_CURVE_LABELS(...) std::vector<std::string>{__VA_ARGS__}
#define QUIBBLY_CURVE_ROW(getter, labels, in, out, delay, text) \
  Curves(#getter, QUIBBLY_CURVE_LABELS labels, in, out, delay, text),
  Fill({QUIBBLY_CURVE_ROWS(QUIBBLY_CURVE_ROW)});
#undef QUIBBLY_CURVE_ROW
#undef QUIBBLY_CURVE_LABELS
}

}  // namespace DataTypes
