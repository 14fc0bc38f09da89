/*
 * Builds the copy table from the row list in the header. The constructor gives the base sheet its
 * column headings and row count, then Init turns each listed row into a Copy and hands them all
 * over in one Fill. Two orders meet here: headings and rows follow the table's columns, while the
 * translation base takes its texts in field order, and the Copy constructor maps one to the other.
 */
#include "text/sheet_copy.h"

#include <utility>

namespace DataTypes {

// The base takes de eighth and zh_TW twelfth, where the table has them third and sixth. For
// common_deaths, "Tode" comes in third and goes on eighth, and "morts" moves from ninth to
// seventh. The last base argument has no column in this table, so it is passed as an empty string.
Copy::Copy(std::string id, std::string en, std::string de, std::string es, std::string zh_CN,
           std::string zh_TW, std::string ja, std::string ko, std::string fr, std::string it,
           std::string pt_PT, std::string ru)
    : DTranslation(std::move(id), std::move(en), std::move(es), std::move(zh_CN), std::move(ja),
                   std::move(ko), std::move(fr), std::move(de), std::move(it), std::move(pt_PT),
                   std::move(ru), std::move(zh_TW), std::string()) {}

// The headings are listed in the same order as the texts of a row; a new column has to take the
// same place in both.
SheetCopy::SheetCopy()
    : Sheet({"string id", "string en", "string de", "string es", "string zh_CN", "string zh_TW",
             "string ja", "string ko", "string fr", "string it", "string pt_PT", "string ru"},
            kRowCount) {}

void SheetCopy::Init() {
// The # makes the key's identifier into the row's id string, and the comma at the end separates
// the rows, since the list puts nothing between them. The comma left after the last row is allowed
// in a braced list.
#define QUIBBLY_COPY_ROW(key, ...) Copy{#key, __VA_ARGS__},
  Fill({QUIBBLY_COPY_ROWS(QUIBBLY_COPY_ROW)});
#undef QUIBBLY_COPY_ROW
}

}  // namespace DataTypes
