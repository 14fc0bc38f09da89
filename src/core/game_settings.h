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

#include "core/pref_codec.h"
#include "engine/scene/log.h"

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
