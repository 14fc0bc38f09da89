/*
 * Answers the publisher operations on iOS mostly by logging, and completes advert and profile
 * requests at once. Volumes arrive from the native side as text, which is parsed by the device's
 * culture and checked before it reaches the facade's handler.
 */
#include "services/publisher/mumbril_platform_ios.h"

#include <cmath>

#include "engine/platform/locale.h"
#include "engine/scene/log.h"
#include "services/publisher/mumbril_log_lines.h"

namespace {

// The native side writes the volume in the device's number format ("0,5" in German).
// Not-a-number and infinity are no volume: handed on, they would silence or deafen the
// listener and every mixer parameter computed from them.
std::optional<float> ParseVolume(std::string_view text) {
  // With a German culture "0,5" becomes 0.5; text that does not parse yields no value.
  std::optional<double> value = engine::ParseDecimal(text, engine::SystemCulture());
  if (!value) return std::nullopt;
  auto volume = static_cast<float>(*value);
  // Tested after the narrowing, because a finite double such as 1e300 is too large for a float and
  // turns into infinity there.
  if (!std::isfinite(volume)) return std::nullopt;
  return volume;
}

void RunOnce(Mumbril::Callback& callback) {
  // Emptied before the call, so a repeated completion does nothing and a callback stored while
  // this one runs is not wiped.
  Mumbril::Callback pending = std::move(callback);
  callback = nullptr;
  if (pending) pending();
}

}  // namespace

void Mumbril::PlatformIOS::LogEvent(std::string_view type, int, int, int, std::string_view,
                                    std::string_view, std::string_view) {
  // Only the type is logged; the numbers and strings are ignored.
  engine::LogInfo("{}", type);
}

void Mumbril::PlatformIOS::LogDebug(std::string_view message) { engine::LogInfo("{}", message); }

void Mumbril::PlatformIOS::LogInfo(std::string_view message) { engine::LogInfo("{}", message); }

void Mumbril::PlatformIOS::LogError(std::string_view message, const std::exception* ex) {
  engine::LogError("{}", mumbril_lines::Error(message, ex));
}

void Mumbril::PlatformIOS::Event(std::string_view tag, std::span<const std::string> args) {
  engine::LogInfo("{}", mumbril_lines::Event(tag, args));
}

void Mumbril::PlatformIOS::ShowAd(std::string_view, Callback callback) {
  // Runs inside the call, so the caller must be ready to go on before ShowAd returns.
  if (callback) callback();
}

void Mumbril::PlatformIOS::EditProfile(Callback callback) {
  if (callback) callback();
}

void Mumbril::PlatformIOS::AdComplete() {
  engine::LogInfo("Native ad completion received, calling callback {} and resetting",
                  adCallback_ ? "(set)" : "(none)");
  RunOnce(adCallback_);
}

void Mumbril::PlatformIOS::ProfileEditComplete() { RunOnce(profileEditCallback_); }

void Mumbril::PlatformIOS::SetVolume(std::optional<std::string_view> volume) {
  // A null volume is logged as an error, while text that is no usable number is dropped silently
  // and the current volume stays.
  if (!volume) {
    engine::LogError("Provided volume is null (?\?)");
    return;
  }
  std::optional<float> value = ParseVolume(*volume);
  if (!value) return;
  if (!OnSetVolume()) {
    engine::LogError("No volume handler (?\?)");
    return;
  }
  OnSetVolume()(*value);
}
