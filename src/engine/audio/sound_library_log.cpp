#include "engine/audio/sound_library_log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/scene/log.h"

namespace engine {
namespace {

// ALSA's error handler, declared here so that the engine needs no ALSA of its own: the
// library is the one OpenAL loads for its ALSA output, and may be absent.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
constexpr const char* kAlsaLibrary = "libasound.so.2";
constexpr std::size_t kAlsaLineBytes = 512;
// OpenAL's own log levels: 0 is none, 1 errors only (its default).
constexpr const char* kOpenAlNoLog = "0";

void AlsaToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
  if (!LogDebugOn()) return;
  char text[kAlsaLineBytes];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (err) {
    LogDebug("ALSA {}:{} {}: {}: {}", file, line, function, text, std::strerror(-err));
  } else {
    LogDebug("ALSA {}:{} {}: {}", file, line, function, text);
  }
}

void RouteAlsa() {
  // Loaded for good: OpenAL's own load of it finds this copy, and the handler must
  // outlast every device opened through it.
  void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(&AlsaToLog);
}

// OpenAL reads its log level once, at its first call; a level set by the player stays.
void QuietOpenAl() {
  if (!LogDebugOn()) setenv("ALSOFT_LOGLEVEL", kOpenAlNoLog, 0);
}

}  // namespace

void QuietSoundLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    QuietOpenAl();
    RouteAlsa();
  });
}

}  // namespace engine
