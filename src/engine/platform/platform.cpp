/*
 * Supplies the default clock, boot id and language answers for platforms that don't override them,
 * straight from the C library, the environment and Linux's proc files.
 */
#include "engine/platform/platform.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace engine {

std::string SystemLanguageFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string text(value);
    // LANGUAGE may list several ("fr:en"); the first is the user's choice.
    text = text.substr(0, text.find(':'));
    // With no such mark, find gives npos and substr keeps the whole text. So "de_DE.UTF-8" and
    // "de_DE@euro" both become "de_DE", while "C.UTF-8" becomes "C" and is passed over below.
    text = text.substr(0, text.find('.'));
    text = text.substr(0, text.find('@'));
    if (text.empty() || text == "C" || text == "POSIX") continue;
    return text;
  }
  return "en";
}

std::string Platform::SystemLanguage() const { return SystemLanguageFromEnvironment(); }

std::int64_t Platform::WallClockMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int Platform::UtcOffsetMinutes(std::int64_t wallMicros) const {
  std::time_t seconds = static_cast<std::time_t>(wallMicros / 1000000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, daylight saving included: 19800 gives 330, and -12600
  // gives -210.
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t Platform::BootClockMicros() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::string Platform::BootId() const {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
  return id;
}

}  // namespace engine
