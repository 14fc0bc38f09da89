// The engine log: four levels, one line each. Lines go to standard error and to
// any listeners (tests and the lab read them back). Debug lines, such as one for each
// frame shown, are made only while the echo level is Debug; QUIBBLY_LOG=debug in the
// environment sets it so from the start.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogListener = std::function<void(LogLevel, std::string_view)>;

namespace log_detail {
void Write(LogLevel level, std::string_view text);
}

// Adds a listener; the returned id removes it again. Listeners run on the thread that logs.
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);
// Lines below this level are not printed to standard error (listeners still hear them).
void SetLogEchoLevel(LogLevel level);
// Whether debug lines are wanted; cheap enough to ask every frame.
bool LogDebugOn();

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (!LogDebugOn()) return;
  log_detail::Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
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
