/*
 * Replaces the publisher's library with log lines and two stored numbers. The constructor reads
 * both volumes from the preferences once; after that the getters answer from the members, and each
 * setter writes member and preference together, so the running game and the next launch agree. An
 * advert or profile edit calls its callback before it returns, so callers must be ready for the
 * answer inside their own call.
 */
#include "services/publisher/mumbril_platform_offline.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/platform/preferences.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/publisher/mumbril_log_lines.h"

namespace {

engine::Preferences& Plain() { return engine::Services().Get<engine::Preferences>(); }

// A stored volume, or full volume when none is stored or it can't be read.
float StoredVolume(std::string_view key) {
  std::string text = Plain().Get(key);
  float value = 1.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "0.35" is read as 0.35, but "0,35" stops at the comma and
  // "0.35x" at the letter, and both give full volume.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 1.0f;
  return value;
}

void StoreVolume(std::string_view key, float volume) {
  // With "{}" fmt writes the shortest text that reads back as the same float and ignores the
  // locale, as from_chars does, so a volume survives the round trip unchanged.
  Plain().Set(key, fmt::format("{}", volume));
}

}  // namespace

Mumbril::PlatformOffline::PlatformOffline()
    : musicVolume_(StoredVolume(kMusicVolumeKey)),
      soundFxVolume_(StoredVolume(kSoundFxVolumeKey)) {}

void Mumbril::PlatformOffline::LogEvent(std::string_view type, int int1, int int2, int int3,
                                        std::string_view string1, std::string_view string2,
                                        std::string_view string3) {
  engine::LogInfo("{}", mumbril_lines::LogEvent(type, int1, int2, int3, string1, string2, string3));
}

void Mumbril::PlatformOffline::LogDebug(std::string_view message) {
  engine::LogInfo("{}", message);
}

void Mumbril::PlatformOffline::LogInfo(std::string_view message) { engine::LogInfo("{}", message); }

void Mumbril::PlatformOffline::LogError(std::string_view message, const std::exception* ex) {
  engine::LogError("{}", mumbril_lines::Error(message, ex));
}

void Mumbril::PlatformOffline::Event(std::string_view tag, std::span<const std::string> args) {
  engine::LogInfo("{}", mumbril_lines::Event(tag, args));
}

void Mumbril::PlatformOffline::ShowAd(std::string_view tag, Callback callback) {
  engine::LogInfo("Mumbril: ShowAd({}): no advert without the library", tag);
  // The callback may be empty, so it is tested before the call.
  if (callback) callback();
}

void Mumbril::PlatformOffline::SetGameMusicVolume(float volume) {
  musicVolume_ = volume;
  StoreVolume(kMusicVolumeKey, volume);
}

void Mumbril::PlatformOffline::SetGameSoundFxVolume(float volume) {
  soundFxVolume_ = volume;
  StoreVolume(kSoundFxVolumeKey, volume);
}

void Mumbril::PlatformOffline::OpenMoreGames() {
  engine::LogInfo("Mumbril: OpenMoreGames(): no more-games page without the library");
}

void Mumbril::PlatformOffline::Share(std::string_view caption, std::string_view text,
                                     std::string_view imagePath) {
  engine::LogInfo("{}: nothing shared without the library",
                  mumbril_lines::Share(caption, text, imagePath));
}

void Mumbril::PlatformOffline::EditProfile(Callback callback) {
  if (callback) callback();
}
