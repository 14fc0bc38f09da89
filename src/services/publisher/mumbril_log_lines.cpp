/*
 * Builds log texts with fmt and returns them without writing anything, so the calling platform
 * picks the log level.
 */
#include "services/publisher/mumbril_log_lines.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace mumbril_lines {

std::string LogEvent(std::string_view type, int int1, int int2, int int3, std::string_view string1,
                     std::string_view string2, std::string_view string3) {
  return fmt::format("Mumbril: LogEvent({},{},{},{},{},{},{})", type, int1, int2, int3, string1,
                     string2, string3);
}

std::string Error(std::string_view message, const std::exception* ex) {
  // Without an exception there are no parentheses: "Load failed" stays as it is, while one saying
  // "timeout" gives "Load failed(timeout)".
  if (!ex) return std::string(message);
  return fmt::format("{}({})", message, ex->what());
}

std::string Event(std::string_view tag, std::span<const std::string> args) {
  // An empty list still leaves the parentheses, as in "start()".
  return fmt::format("{}({})", tag, fmt::join(args, ","));
}

std::string Share(std::string_view caption, std::string_view text, std::string_view imagePath) {
  return fmt::format("Mumbril: Share(\"{}\",\"{}\",\"{}\")", caption, text, imagePath);
}

const char* IconSizeName(Mumbril::IconSize size) {
  switch (size) {
    case Mumbril::IconSize::Small:
      return "Small";
    case Mumbril::IconSize::Large:
      return "Large";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

}  // namespace mumbril_lines
