/*
 * Defines a getter and setter per tunable over the preference store, and derives the daily seeds
 * and waiting times from the trusted clock's local ticks. The hooks that SetHooks places in the
 * service store are what DisableScoringAndProgress later asks.
 */
#include <string>

#include "core/game_settings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/service_store.h"

namespace {

constexpr const char* kCheckpointFrequencyKey = "checkpointFreq";
constexpr std::int32_t kDefaultCheckpointFrequency = 5;
constexpr const char* kDeviceIdKey = "deviceID";
constexpr const char* kInvalidDeviceId = "INVALID DEVICE ID";
constexpr std::int32_t kEndlessSeedStep = 123456;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTicksPerHour = 3600.0 * engine::kTicksPerSecond;
// A random file name: eight characters, a dot, three more; the dot is dropped.
constexpr std::size_t kRandomNameCharacters = 11;

std::int64_t LocalNowTicks() {
  return engine::Services().Get<engine::TrustedClock>().NowLocalTicks();
}

std::string RandomName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name;
  for (std::uint8_t byte : engine::crypto::RandomBytes(kRandomNameCharacters)) {
    // sizeof counts the closing NUL, so 1 comes off to leave 36 characters: byte 255 gives 255 %
    // 36 = 3, a "d".
    name += kAlphabet[byte % (sizeof(kAlphabet) - 1)];
  }
  return name;
}

}  // namespace

// The cast makes GetPrefs deduce the property's own type. A plain 0 for an int64 property would
// deduce int, and the cached int64 would then be refused as another type.
#define QUIBBLY_TUNABLE_DEFINITIONS(type, name, key, fallback)                     \
  type GameSettings::name() { return GetPrefs(key, static_cast<type>(fallback)); } \
  void GameSettings::Set##name(type value) { SetPrefs(key, value); }
QUIBBLY_TUNABLES(QUIBBLY_TUNABLE_DEFINITIONS)
#undef QUIBBLY_TUNABLE_DEFINITIONS

std::int32_t GameSettings::CheckpointFrequency() {
  std::int32_t stored = GetPrefs(kCheckpointFrequencyKey, kDefaultCheckpointFrequency);
  // Checkpoint spacing divides piece indexes: 0 or less would divide by zero.
  return stored < 1 ? kDefaultCheckpointFrequency : stored;
}

void GameSettings::SetCheckpointFrequency(std::int32_t value) {
  SetPrefs(kCheckpointFrequencyKey, value);
}

std::string GameSettings::DeviceID() {
  // HasPref also counts an entry that can't be deciphered, so such a device reports the invalid-ID
  // text and its stored entry is not replaced by a new ID.
  if (HasPref<std::string>(kDeviceIdKey)) return GetPrefs(kDeviceIdKey, kInvalidDeviceId);
  std::string id = engine::crypto::Md5Hex(RandomName());
  SetPrefs(kDeviceIdKey, id);
  return id;
}

std::int32_t GameSettings::DailyChallengeSeed() {
  std::int64_t now = LocalNowTicks();
  // Rounds down to local midnight, so the seed holds all day; the casts then keep the low 32 bits,
  // which may read as a negative seed.
  std::int64_t dayStart = now - now % engine::kTicksPerDay;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(dayStart));
}

std::int32_t GameSettings::DailyEndlessSeed() {
  // Added as unsigned because the sum may pass the largest int, and signed overflow is undefined.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(DailyChallengeSeed()) +
                                   static_cast<std::uint32_t>(kEndlessSeedStep));
}

float GameSettings::DailyTimeRemaining() {
  // At 18:00, 64800 seconds have passed and 21600 remain; exactly at midnight the result is a full
  // 86400, not 0.
  double intoDay = static_cast<double>(LocalNowTicks() % engine::kTicksPerDay) /
                   static_cast<double>(engine::kTicksPerSecond);
  return static_cast<float>(kSecondsPerDay - intoDay);
}

bool GameSettings::CanWatchCoins() {
  double hours =
      static_cast<double>(LocalNowTicks() - WatchVideoCoinRewardLastWatched()) / kTicksPerHour;
  // Reaching the delay exactly is enough: with 6.0, the reward opens at six hours.
  return static_cast<float>(hours) >= WatchVideoCoinRewardDelay();
}

bool GameSettings::DisableScoringAndProgress() {
  return !game_settings_detail::Hooks().screenManagerExists();
}

namespace {
struct GameSettingsHookState {
  GameSettingsHooks hooks;
};
}  // namespace

const GameSettingsHooks& game_settings_detail::Hooks() {
  return engine::Services().Get<GameSettingsHookState>().hooks;
}

void GameSettings::SetHooks(GameSettingsHooks hooks) {
  engine::Services().Get<GameSettingsHookState>().hooks = std::move(hooks);
}
