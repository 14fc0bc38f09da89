// The engine log: three levels, one line each. Lines go to standard error and to
// any listeners (tests and the lab read them back).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogListener = std::function<void(LogLevel, std::string_view)>;

namespace log_detail {
void Write(LogLevel level, std::string_view text);
}

// Adds a listener; the returned id removes it again. Listeners run on the thread that logs.
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);
// Lines below this level are not printed to standard error (listeners still hear them).
void SetLogEchoLevel(LogLevel level);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  log_detail::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  log_detail::Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  log_detail::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
