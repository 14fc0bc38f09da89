// Where a line of text may wrap, by the Unicode line-breaking rules of a language:
// after spaces in English, between most characters in Chinese and Japanese (but never
// before a closing bracket or a full stop).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Byte offsets into `utf8` where a new line may start, rising, each above 0; the last is
// the text's length. `language` is a locale name such as "ja" or "de_DE".
std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8, std::string_view language);

}  // namespace engine
