/*
 * Turns item counts into their text form and back, and adds amounts to them. Reading splits the
 * text into pieces, takes them in pairs and sends each readable pair through AddUniqueItemCount,
 * so repeated items merge and sums are limited just as for a direct addition.
 */
#include "services/games/unique_item_counts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

// The pieces are views into the text, so they must not outlive it. Empty pieces are left out.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // Runs one step past the last character so that the final piece is closed too: "a:1" gives "a"
  // and "1".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ':' && text[i] != ',') continue;
    if (i > start) pieces.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return pieces;
}

std::optional<std::int32_t> WholeNumber(std::string_view text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that doesn't fit, so "12x" reads 12 but ends early and is
  // refused. A number too large for 32 bits sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string UniqueItemsToText(const UniqueItemCounts& counts) {
  std::string line;
  for (const auto& [item, count] : counts) {
    line += item + ":" + std::to_string(count) + ",";
  }
  if (!line.empty()) line.pop_back();
  return line;
}

UniqueItemCounts UniqueItemsFromText(std::string_view text) {
  UniqueItemCounts counts;
  std::vector<std::string_view> pieces = Pieces(text);
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    if (std::optional<std::int32_t> count = WholeNumber(pieces[i + 1])) {
      AddUniqueItemCount(counts, pieces[i], *count);
    }
  }
  return counts;
}

void AddUniqueItemCount(UniqueItemCounts& counts, std::string_view item, std::int32_t amount) {
  auto it = std::find_if(counts.begin(), counts.end(),
                         [&](const auto& entry) { return entry.first == item; });
  // Inserting may move the storage, so the iterator is taken anew from insert.
  if (it == counts.end()) it = counts.insert(counts.end(), {std::string(item), 0});
  // Summed in 64 bits and then clamped: 2147483647 plus 1 stays at 2147483647.
  std::int64_t sum = std::int64_t{it->second} + amount;
  it->second = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
