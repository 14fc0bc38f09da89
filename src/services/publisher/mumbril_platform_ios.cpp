#include "services/publisher/mumbril_platform_ios.h"

#include <charconv>

#include "engine/scene/log.h"
#include "services/publisher/mumbril_log_lines.h"

namespace {

// The whole text must be the number.
std::optional<float> ParseVolume(std::string_view text) {
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void RunOnce(Mumbril::Callback& callback) {
  Mumbril::Callback pending = std::move(callback);
  callback = nullptr;
  if (pending) pending();
}

}  // namespace

void Mumbril::PlatformIOS::LogEvent(std::string_view type, int, int, int, std::string_view,
                                    std::string_view, std::string_view) {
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
