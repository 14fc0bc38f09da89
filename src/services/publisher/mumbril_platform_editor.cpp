/*
 * Plays the library's part on a desktop, with answers that need no network or native code. An
 * advert is a small state: showing it stores the callback and lowers the master volume, the
 * drawing pass offers the button while the callback is stored, and a click runs it and restores
 * the volume. Changes to the master, music and effect volumes all end in one method that reports
 * the master to the facade's handler.
 */
#include "services/publisher/mumbril_platform_editor.h"

#include <stdexcept>

#include "engine/platform/preferences.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/publisher/immediate_ui.h"
#include "services/publisher/mumbril_log_lines.h"

namespace {

// The listener is turned down while an advert is up.
constexpr float kVolumeDuringAd = 0.2f;
// Taken off both sides: a screen of 800 by 600 gives a button at 10, 10 that is 780 wide and 580
// high.
constexpr float kAdMarginPixels = 10.0f;

bool PlainFlag(std::string_view key) {
  // Only the exact text "true" counts; "True" or "1" reads as off.
  return engine::Services().Get<engine::Preferences>().Get(key) == "true";
}

}  // namespace

// Reports the initial master volume once, so the handler has run before any volume changes.
void Mumbril::PlatformEditor::Start() { SetVolume(masterVolume_); }

void Mumbril::PlatformEditor::OnImmediateUi(ImmediateUi& ui) {
  // The stored callback doubles as the sign that an advert is up.
  if (!adCallback_) return;
  glm::vec2 screen = ui.ScreenSize();
  ImmediateRect rect{kAdMarginPixels, kAdMarginPixels, screen.x - 2 * kAdMarginPixels,
                     screen.y - 2 * kAdMarginPixels};
  if (ui.Button(rect, "Mumbril Ad: " + mumbrilTag_ + "\n\n(click to complete)")) {
    AdComplete();
    SetVolume(1.0f);
  }
}

void Mumbril::PlatformEditor::LogEvent(std::string_view type, int int1, int int2, int int3,
                                       std::string_view string1, std::string_view string2,
                                       std::string_view string3) {
  engine::LogInfo("{}", mumbril_lines::LogEvent(type, int1, int2, int3, string1, string2, string3));
}

void Mumbril::PlatformEditor::LogDebug(std::string_view message) { engine::LogInfo("{}", message); }

void Mumbril::PlatformEditor::LogInfo(std::string_view message) { engine::LogInfo("{}", message); }

void Mumbril::PlatformEditor::LogError(std::string_view message, const std::exception* ex) {
  engine::LogError("{}", mumbril_lines::Error(message, ex));
}

void Mumbril::PlatformEditor::Event(std::string_view tag, std::span<const std::string> args) {
  engine::LogInfo("{}", mumbril_lines::Event(tag, args));
}

void Mumbril::PlatformEditor::ShowAd(std::string_view tag, Callback callback) {
  mumbrilTag_ = tag;
  // Checked before the store, so the waiting advert keeps its callback and the volume is left
  // alone.
  if (adCallback_) throw std::logic_error("You can only show one ad at a time");
  adCallback_ = std::move(callback);
  SetVolume(kVolumeDuringAd);
}

void Mumbril::PlatformEditor::SetIconSize(IconSize size) {
  engine::LogInfo("Mumbril: SetIconSize({}) (when on iOS)", mumbril_lines::IconSizeName(size));
}

bool Mumbril::PlatformEditor::CheatMode() { return PlainFlag("mb.editor.cheatmode"); }

bool Mumbril::PlatformEditor::ScreenshotMode() { return PlainFlag("mb.editor.screenshotmode"); }

void Mumbril::PlatformEditor::SetGameMusicVolume(float volume) {
  musicVolume_ = volume;
  // The master itself is unchanged; reporting it again makes the handler run after the new music
  // volume is in its field, so the order matters.
  SetVolume(masterVolume_);
}

void Mumbril::PlatformEditor::SetGameSoundFxVolume(float volume) {
  soundFxVolume_ = volume;
  SetVolume(masterVolume_);
}

void Mumbril::PlatformEditor::RequestReview() {
  engine::LogInfo("Mumbril: RequestReview() (when on mobile platform)");
}

bool Mumbril::PlatformEditor::RequestReviewIfRelevant() {
  engine::LogInfo("Mumbril: RequestReviewIfRelevant() (when on mobile platform)");
  // Answers as if a prompt had been shown, so callers take that path here.
  return true;
}

void Mumbril::PlatformEditor::OpenMoreGames() {
  engine::LogInfo("Mumbril: OpenMoreGames() (when on mobile platform)");
}

void Mumbril::PlatformEditor::Share(std::string_view caption, std::string_view text,
                                    std::string_view imagePath) {
  engine::LogInfo("{} (when on mobile platform)", mumbril_lines::Share(caption, text, imagePath));
}

void Mumbril::PlatformEditor::EditProfile(Callback callback) {
  // Runs before this method returns, not in a later frame as on Android.
  if (callback) callback();
}

void Mumbril::PlatformEditor::SetVolume(float volume) {
  masterVolume_ = volume;
  ReportVolume(volume);
}

void Mumbril::PlatformEditor::AdComplete() {
  engine::LogInfo("AdComplete received, calling callback {} and resetting!",
                  adCallback_ ? "(set)" : "(none)");
  // The field is emptied before the callback runs, so the callback may show another advert without
  // meeting the one-at-a-time exception. The explicit null is needed because a moved-from
  // std::function has no guaranteed state.
  Callback pending = std::move(adCallback_);
  adCallback_ = nullptr;
  if (pending) pending();
}
