/*
 * Turns the header's list of store texts into table rows: the constructor passes the column titles
 * and the row count to Sheet, and Init then builds one row object for each ROW and hands them over
 * in list order.
 */
#include "text/sheet_store_copy_translated.h"

#include <utility>

namespace DataTypes {

StoreCopyTranslated::StoreCopyTranslated(std::string English, std::string de, std::string es,
                                         std::string zh_CN, std::string zh_TW, std::string ja,
                                         std::string ko, std::string fr, std::string it,
                                         std::string pt_PT, std::string ru)
    : English(std::move(English)),
      de(std::move(de)),
      es(std::move(es)),
      zh_CN(std::move(zh_CN)),
      zh_TW(std::move(zh_TW)),
      ja(std::move(ja)),
      ko(std::move(ko)),
      fr(std::move(fr)),
      it(std::move(it)),
      pt_PT(std::move(pt_PT)),
      ru(std::move(ru)) {}

SheetStoreCopyTranslated::SheetStoreCopyTranslated()
    : Sheet({"English", "string de", "string es", "string zh_CN", "string zh_TW", "string ja",
             "string ko", "string fr", "string it", "string pt_PT", "string ru"},
            kRowCount) {}

void SheetStoreCopyTranslated::Init() {
// The getter is dropped here; the eleven texts after it go through __VA_ARGS__ to the constructor
// by position.
#define QUIBBLY_STORE_COPY_ROW(getter, ...) StoreCopyTranslated{__VA_ARGS__},
  Fill({QUIBBLY_STORE_COPY_ROWS(QUIBBLY_STORE_COPY_ROW)});
#undef QUIBBLY_STORE_COPY_ROW
}

}  // namespace DataTypes
