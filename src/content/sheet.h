// The one shape of every content table: a fixed number of rows, read by position,
// by key, at random from the shared generator, and by a getter named after each row.
// A sheet is made empty (every row default, its length already full) and filled
// once by the registry in `Data`; after that its rows never change place, so a row
// may be held by reference and compared by identity.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/random.h"

namespace DataTypes {

// When the tables were last generated; every sheet carries the same stamp.
struct SheetStamp {
  int year = 2016;
  int month = 10;
  int day = 12;
  int hour = 0;
  int minute = 47;
  int second = 0;
};

// `KeyField` is the key column. Sheets whose key is not text (the unlock
// thresholds) have no lookup by key.
template <typename RowT, auto KeyField = &RowT::id>
class Sheet {
 public:
  using Row = RowT;

  static constexpr bool HasTextKey() {
    return std::is_convertible_v<decltype(std::declval<const Row&>().*KeyField), std::string_view>;
  }

  int Length() const { return static_cast<int>(rows_.size()); }

  // A position outside the sheet is a caller's error and throws std::out_of_range.
  Row& Item(int idx) { return rows_.at(Checked(idx)); }
  const Row& Item(int idx) const { return rows_.at(Checked(idx)); }

  // The first row whose key equals `id` exactly, or none.
  Row* Item(std::string_view id) requires(HasTextKey()) {
    for (Row& row : rows_)
      if (row.*KeyField == id) return &row;
    return nullptr;
  }
  const Row* Item(std::string_view id) const requires(HasTextKey()) {
    return const_cast<Sheet*>(this)->Item(id);
  }

  // The sheet's own rows, not a copy.
  std::vector<Row>& ToArray() { return rows_; }
  const std::vector<Row>& ToArray() const { return rows_; }

  // A row at a position drawn from the shared generator; each call moves it on.
  Row& Random() { return Item(engine::Random::Range(0, Length())); }

  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  const SheetStamp& Updated() const { return updated_; }
  const std::vector<std::string>& Labels() const { return labels_; }

 protected:
  Sheet(std::vector<std::string> labels, int length)
      : labels_(std::move(labels)), rows_(static_cast<size_t>(length)) {}

  // The fill: the new rows replace the empty ones, in sheet order.
  void Fill(std::vector<Row> rows) {
    if (rows.size() != rows_.size())
      throw std::logic_error("a table was filled with a wrong count");
    rows_ = std::move(rows);
  }

 private:
  size_t Checked(int idx) const {
    if (idx < 0) throw std::out_of_range("table position below 0");
    return static_cast<size_t>(idx);
  }

  SheetStamp updated_;
  std::vector<std::string> labels_;
  std::vector<Row> rows_;
};

}  // namespace DataTypes

// Row lists are X-macros: each entry names its getter first, then its columns.
// These turn one list into the sheet's positions and its named getters.
#define QUIBBLY_SHEET_POSITION(getter, ...) getter,
#define QUIBBLY_SHEET_GETTER(getter, ...)                            \
  Row& getter() { return Item(static_cast<int>(Position::getter)); } \
  const Row& getter() const { return Item(static_cast<int>(Position::getter)); }

// Declares `Position` (one value per row, then `Count`) and one getter per row.
#define QUIBBLY_SHEET_ROWS(LIST)                              \
  enum class Position { LIST(QUIBBLY_SHEET_POSITION) Count }; \
  LIST(QUIBBLY_SHEET_GETTER)                                  \
  static constexpr int kRowCount = static_cast<int>(Position::Count)
