// How often each distinct item was added towards an achievement, kept in order of
// first insertion, and its stored text form "a:1,b:2".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using UniqueItemCounts = std::vector<std::pair<std::string, std::int32_t>>;

std::string UniqueItemsToText(const UniqueItemCounts& counts);
// A repeated item adds up. A stored text that was damaged keeps what still reads:
// a count that is not a whole number drops its pair, and a last item without a
// count is dropped.
UniqueItemCounts UniqueItemsFromText(std::string_view text);
// Adds to an item's count (a new item starts at 0), without overflowing.
void AddUniqueItemCount(UniqueItemCounts& counts, std::string_view item, std::int32_t amount);
