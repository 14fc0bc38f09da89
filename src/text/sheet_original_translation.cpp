#include "text/sheet_original_translation.h"

#include <string_view>
#include <utility>

#include "text/sheet_copy.h"

namespace DataTypes {
namespace {

constexpr const char* kNumbers = "0123456789.,#+-=";

// A copy key takes the copy row's texts and adds the Arabic; the numbers row, which is no
// copy key, holds its one text in every column.
OriginalTranslation MakeRow(const SheetCopy& copy, std::string_view key, const std::string& ar) {
  const Copy* row = copy.Item(key);
  if (row == nullptr) {
    return OriginalTranslation(std::string(key), ar, ar, ar, ar, ar, ar, ar, ar, ar, ar, ar, ar);
  }
  return OriginalTranslation(row->id, row->en, row->de, row->es, row->zh_CN, row->zh_TW, row->ja,
                             row->ko, row->fr, row->it, row->pt_PT, row->ru, ar);
}

}  // namespace

OriginalTranslation::OriginalTranslation(std::string id, std::string en, std::string de,
                                         std::string es, std::string zh_CN, std::string zh_TW,
                                         std::string ja, std::string ko, std::string fr,
                                         std::string it, std::string pt_PT, std::string ru,
                                         std::string ar)
    : id(std::move(id)),
      en(std::move(en)),
      de(std::move(de)),
      es(std::move(es)),
      zh_CN(std::move(zh_CN)),
      zh_TW(std::move(zh_TW)),
      ja(std::move(ja)),
      ko(std::move(ko)),
      fr(std::move(fr)),
      it(std::move(it)),
      pt_PT(std::move(pt_PT)),
      ru(std::move(ru)),
      ar(std::move(ar)) {}

SheetOriginalTranslation::SheetOriginalTranslation()
    : Sheet({"string id", "string en", "string de", "string es", "string zh_CN", "string zh_TW",
             "string ja", "string ko", "string fr", "string it", "string pt_PT", "string ru",
             "string ar"},
            kRowCount) {}

void SheetOriginalTranslation::Init() {
  // Its own copy of the copy table, so that it needs no other table filled first.
  SheetCopy copy;
  copy.Init();
#define QUIBBLY_ORIGINAL_ROW(key, ar) MakeRow(copy, #key, ar),
  Fill({QUIBBLY_ORIGINAL_TRANSLATION_ROWS(QUIBBLY_ORIGINAL_ROW)});
#undef QUIBBLY_ORIGINAL_ROW
}

}  // namespace DataTypes
