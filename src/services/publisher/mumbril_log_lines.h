// The log lines that the platforms without the library write in its place.
#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "services/publisher/mumbril.h"

namespace mumbril_lines {

// "Mumbril: LogEvent(type,1,2,3,a,b,c)"
std::string LogEvent(std::string_view type, int int1, int int2, int int3, std::string_view string1,
                     std::string_view string2, std::string_view string3);
// The message, and the exception's in parentheses right after it.
std::string Error(std::string_view message, const std::exception* ex);
// "tag(a,b)"
std::string Event(std::string_view tag, std::span<const std::string> args);
// "Mumbril: Share("caption","text","path")"
std::string Share(std::string_view caption, std::string_view text, std::string_view imagePath);
const char* IconSizeName(Mumbril::IconSize size);

}  // namespace mumbril_lines
