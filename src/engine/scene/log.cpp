/*
 * Sends a line to standard error if its level reaches the echo level, then to the listeners
 * whatever its level. One mutex guards the listeners, ids and echo level, and it stays held while
 * listeners run, so a listener must not log a line or add or remove listeners: the same thread
 * can't lock it twice. The debug flag repeats the echo level in an atomic that is read without the
 * mutex.
 */
#include "engine/scene/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace engine {
namespace {

LogLevel EchoLevelFromEnvironment() {
  const char* wanted = std::getenv("QUIBBLY_LOG");
  return wanted && std::strcmp(wanted, "debug") == 0 ? LogLevel::Debug : LogLevel::Info;
}

struct LogState {
  std::mutex mutex;
  std::map<int, LogListener> listeners;
  int nextId = 1;
  // Must stay above debugOn, whose initialiser reads it: members are initialised in the order they
  // are declared.
  LogLevel echoLevel = EchoLevelFromEnvironment();
  // Read without the lock, so that an unwanted debug line costs one load.
  std::atomic<bool> debugOn = echoLevel == LogLevel::Debug;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

namespace log_detail {
void Write(LogLevel level, std::string_view text) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (level >= state.echoLevel) {
    // The text need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
  }
  for (auto& [id, listener] : state.listeners) listener(level, text);
}
}  // namespace log_detail

int AddLogListener(LogListener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveLogListener(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
}

void SetLogEchoLevel(LogLevel level) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.echoLevel = level;
  // Kept in step with echoLevel, or LogDebug would drop lines that Write would print.
  state.debugOn = level == LogLevel::Debug;
}

bool LogDebugOn() { return State().debugOn.load(std::memory_order_relaxed); }

}  // namespace engine
