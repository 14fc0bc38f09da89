// The display languages, one row each in the order of the language enumeration
// (row i is language i, its id the value's name), with the UI font that draws it.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

struct Languages {
  std::string id;
  std::string fontName;
};

#define QUIBBLY_LANGUAGE_ROWS(ROW)     \
  ROW(en, "CenturyGothic SDF")         \
  ROW(es, "CenturyGothic SDF")         \
  ROW(zh_CN, "NotoSansCJKsc-Bold SDF") \
  ROW(ja, "NotoSansCJKjp-Bold SDF")    \
  ROW(ko, "NotoSansCJKkr-Bold SDF")    \
  ROW(fr, "CenturyGothic SDF")         \
  ROW(de, "CenturyGothic SDF")         \
  ROW(it, "CenturyGothic SDF")         \
  ROW(pt_PT, "CenturyGothic SDF")      \
  ROW(ru, "DejaVuSans SDF")            \
  ROW(zh_TW, "NotoSansCJKtc-Bold SDF")

class SheetLanguages : public Sheet<Languages> {
 public:
  SheetLanguages();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_LANGUAGE_ROWS);
};

}  // namespace DataTypes
