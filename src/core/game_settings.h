// Every value the game keeps between launches, typed, enciphered and cached: the
// generic store (GetPrefs/SetPrefs/HasPref/DeletePref/DeleteAll) over the engine's
// preferences, and the named settings built on it (tunables, daily values, coins and
// unlocks). A value read or written once is served from the cache for the rest of
// the launch.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pref_codec.h"
#include "engine/scene/hook.h"
#include "engine/scene/log.h"

class DTheme;
class DCharacter;

// The numbers and switches of the game's balance and of its advert and reward rules:
// TUNABLE(type, property, key, default). Each reads its key with the default and
// writes it; the ad server's settings reply is their one writer.
#define QUIBBLY_TUNABLES(TUNABLE)                                                      \
  TUNABLE(float, CoinFrequency, "coinFreq", 0.05f)                                     \
  TUNABLE(std::int32_t, MaxCoinsPerPiece, "coinsPerPiece", 2)                          \
  TUNABLE(std::int32_t, HitsToSmashWall, "smashHits", 2)                               \
  TUNABLE(bool, CheckpointsInDaily, "DailyCheckpoints", true)                          \
  TUNABLE(bool, CheckpointsInSetLevels, "SetLevelCheckpoints", true)                   \
  TUNABLE(std::int32_t, LevelsToUnlockMarathon, "marathonUnlock", 10)                  \
  TUNABLE(std::int32_t, LevelsToUnlockDaily, "dailyUnlock", 10)                        \
  TUNABLE(std::int32_t, LevelsToUnlockDailyEndless, "dailyEndlessUnlock", 10)          \
  TUNABLE(std::int32_t, LevelsToUnlockMinimal, "minimalModeUnlock", 10)                \
  TUNABLE(std::int64_t, GlobalDeaths, "GlobalDeaths", 0)                               \
  TUNABLE(std::int64_t, GlobalBounces, "GlobalBounces", 0)                             \
  TUNABLE(std::int64_t, GlobalDistance, "GlobalDist", 0)                               \
  TUNABLE(std::int64_t, GlobalPickups, "GlobalPickups", 0)                             \
  TUNABLE(std::int32_t, MinDeathsBetweenInterstitials, "Ads_MinDeaths", 3)             \
  TUNABLE(float, MinSecondsBetweenInterstitials, "Ads_MinSecs", 30.0f)                 \
  TUNABLE(float, MinDistanceforInterstitials, "Ads_MinDist", 3.0f)                     \
  TUNABLE(std::int32_t, MinSurvivalPointsForInterstitials, "Ads_MinSurvivalPoints", 5) \
  TUNABLE(std::int32_t, MinCoinsForDoubleCoinsReward, "Ads_MinCoins", 2147483647)      \
  TUNABLE(float, MinDistanceFromCheckpointForReviveReward, "Ads_MinDistCp", 1.5f)      \
  TUNABLE(std::int32_t, WatchVideoCoinReward, "Ads_WatchCoins", 3)                     \
  TUNABLE(float, WatchVideoCoinRewardDelay, "Ads_WatchCoinsDelay", 6.0f)               \
  TUNABLE(bool, TopScoreIsFriends, "TopScoreFriends", false)                           \
  TUNABLE(float, RateUsMinimumHours, "rateUsMinHours", 24.0f)                          \
  /* settings that the game keeps for itself */                                        \
  TUNABLE(bool, GifRecording, "GifsOn", true)                                          \
  TUNABLE(std::int32_t, LastDailyChallengeSeed, "LastDailySeed", 0)                    \
  TUNABLE(std::int32_t, LastDailyEndlessSeed, "LastDailyEndlessSeed", 0)               \
  TUNABLE(std::int64_t, WatchVideoCoinRewardLastWatched, "Ads_WatchCoinsLast", 6)

// Calls into the menus, which live above this folder; the app wires them at start-up.
struct GameSettingsHooks {
  // Whether the menus' screen manager exists (scoring is off without it).
  engine::Hook<bool()> screenManagerExists{"GameSettingsHooks.screenManagerExists"};
  // Shows the store-review prompt; true when it was shown.
  engine::Hook<bool()> tryShowRateUsPopup{"GameSettingsHooks.tryShowRateUsPopup"};

  // Every call above, for the check that start-up binds them all.
  std::vector<engine::HookState> Calls() const {
    return {screenManagerExists.State(), tryShowRateUsPopup.State()};
  }
};

namespace game_settings_detail {
const GameSettingsHooks& Hooks();
}

namespace game_settings_detail {

enum class StoredKind { Missing, Empty, Text, Unreadable };
struct StoredText {
  StoredKind kind = StoredKind::Missing;
  std::string text;
};

const std::any* FindCached(std::string_view key);
void Cache(std::string_view key, std::any value);
StoredText ReadStored(std::string_view key);
void WriteStored(std::string_view key, std::string_view text, std::any value);
bool HasStoredEntry(std::string_view key);

}  // namespace game_settings_detail

class GameSettings {
 public:
  template <typename T>
  static void SetPrefs(std::string_view key, const T& value) {
    game_settings_detail::WriteStored(key, PrefCodec<T>::ToText(value), std::any(value));
  }
  static void SetPrefs(std::string_view key, const char* value) {
    SetPrefs(key, std::string(value));
  }

  template <typename T>
  static T GetPrefs(std::string_view key, const T& valueDefault) {
    if (const std::any* cached = game_settings_detail::FindCached(key)) {
      if (const T* value = std::any_cast<T>(cached)) return *value;
      engine::LogError("Preference \"{}\" is kept as another type than {}", key,
                       PrefCodec<T>::kTypeName);
      return valueDefault;
    }
    T value = ReadValue<T>(key, valueDefault);
    game_settings_detail::Cache(key, std::any(value));
    return value;
  }
  static std::string GetPrefs(std::string_view key, const char* valueDefault) {
    return GetPrefs(key, std::string(valueDefault));
  }

  // Whether the key is cached or stored. A stored entry is read into the cache; one
  // that can't be read is logged and still counts as present.
  template <typename T>
  static bool HasPref(std::string_view key) {
    if (game_settings_detail::FindCached(key)) return true;
    if (!game_settings_detail::HasStoredEntry(key)) return false;
    std::optional<T> value = ReadValue<T>(key, std::nullopt);
    if (value) game_settings_detail::Cache(key, std::any(*value));
    return true;
  }

  static void DeletePref(std::string_view key);
  // Erases every stored entry (also those kept there without this store) and the
  // cache, then chooses the display language anew.
  static void DeleteAll();

  // Named settings.
#define QUIBBLY_TUNABLE_ACCESSORS(type, name, key, fallback) \
  static type name();                                        \
  static void Set##name(type value);
  QUIBBLY_TUNABLES(QUIBBLY_TUNABLE_ACCESSORS)
#undef QUIBBLY_TUNABLE_ACCESSORS

  // Checkpoints go on piece indexes divisible by it; a stored value below 1 reads as
  // the default.
  static std::int32_t CheckpointFrequency();
  static void SetCheckpointFrequency(std::int32_t value);

  // Made and stored on first read: the MD5 of a random name.
  static std::string DeviceID();
  // From the clock that a change of the device clock doesn't move.
  static std::int32_t DailyChallengeSeed();
  static std::int32_t DailyEndlessSeed();
  static float DailyTimeRemaining();  // seconds to the next local midnight
  static bool CanWatchCoins();
  // True while there are no menus (a level played on its own): nothing is recorded.
  static bool DisableScoringAndProgress();
  static void SetHooks(GameSettingsHooks hooks);

  // Coins and unlock points.
  static std::int32_t CoinsCollected();
  // Stores the total; a write that moves the next threshold earns one unlock point.
  static void SetCoinsCollected(std::int32_t value);
  // Adds coins to the total, which stays at the largest int rather than overflow.
  static void AddCoinsCollected(std::int32_t coins);
  static std::int32_t UnlockPoints();
  static void SetUnlockPoints(std::int32_t value);
  static std::int32_t NextUnlockAmount();      // -1 when no threshold is left
  static std::int32_t PreviousUnlockAmount();  // 0 below the first and beyond the last
  static bool CheckThemeUnlocked(const DTheme* theme);
  static bool CheckCharacterUnlocked(const DCharacter* character);
  // Open the item and spend a point; callers check the points and the lock first.
  static void SetThemeUnlocked(const DTheme& theme);
  static void SetCharacterUnlocked(const DCharacter& character);
  static void CheckFirstUnlock();

  // Game constants.
  static constexpr std::int32_t MarathonSeed = -314159265;
  static constexpr std::int32_t MarathonStartDifficulty = 5;
  static constexpr std::int32_t MarathonDifficultyVariation = 1;
  static constexpr float MarathonStepDecay = 0.5f;
  static constexpr float MarathonCycleOffset = 10.0f;
  static constexpr float GravityScale = 10.0f;
  static constexpr float MinLineLength = 0.1f;
  static constexpr float MaxLineLength = 12.5f;
  static constexpr float MinLineThickness = 0.15f;
  static constexpr float MaxLineThickness = 0.4f;
  static constexpr float MinBounce = 4.0f;
  static constexpr float MaxBounce = 15.0f;
  static constexpr float DistanceDisplayMultiplyer = 10.0f;

 private:
  // The stored value, the type's zero for an empty entry, or the fallback when the key
  // is missing or its entry can't be read (logged).
  template <typename T, typename Fallback>
  static auto ReadValue(std::string_view key, const Fallback& fallback) {
    using Result =
        std::conditional_t<std::is_same_v<Fallback, std::nullopt_t>, std::optional<T>, T>;
    game_settings_detail::StoredText stored = game_settings_detail::ReadStored(key);
    switch (stored.kind) {
      case game_settings_detail::StoredKind::Missing:
      case game_settings_detail::StoredKind::Unreadable:
        return Result(fallback);
      case game_settings_detail::StoredKind::Empty:
        return Result(PrefCodec<T>::Zero());
      case game_settings_detail::StoredKind::Text:
        break;
    }
    if (stored.text.empty()) return Result(PrefCodec<T>::Zero());
    if (std::optional<T> value = PrefCodec<T>::FromText(stored.text)) return Result(*value);
    engine::LogError("Preference \"{}\" holds no readable {}; using the default", key,
                     PrefCodec<T>::kTypeName);
    return Result(fallback);
  }
};
