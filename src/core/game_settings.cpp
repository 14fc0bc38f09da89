#include "core/game_settings.h"

#include "text/translation.h"  // the one call up to the language service

#include <map>

#include "core/encryptor.h"
#include "engine/platform/preferences.h"
#include "engine/scene/service_store.h"

namespace {

struct GameSettingsCache {
  std::map<std::string, std::any, std::less<>> cachedValues;
};

GameSettingsCache& CacheState() { return engine::Services().Get<GameSettingsCache>(); }
engine::Preferences& Store() { return engine::Services().Get<engine::Preferences>(); }

// After an erase the display language is chosen again from the system's language and
// stored. The language service lives above this folder, so the call is made from here.
void ChooseDisplayLanguageAfterErase() { DTranslation::SetLanguage(DTranslation::eLanguage::None); }

}  // namespace

namespace game_settings_detail {

const std::any* FindCached(std::string_view key) {
  auto& values = CacheState().cachedValues;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

void Cache(std::string_view key, std::any value) {
  CacheState().cachedValues.insert_or_assign(std::string(key), std::move(value));
}

bool HasStoredEntry(std::string_view key) { return Store().Has(key); }

StoredText ReadStored(std::string_view key) {
  engine::Preferences& store = Store();
  if (!store.Has(key)) return {StoredKind::Missing, {}};
  std::string entry = store.Get(key);
  if (entry.empty()) return {StoredKind::Empty, {}};
  std::optional<std::string> text = Encryptor::DecryptFromString(entry);
  if (!text) return {StoredKind::Unreadable, {}};
  return {StoredKind::Text, std::move(*text)};
}

void WriteStored(std::string_view key, std::string_view text, std::any value) {
  std::optional<std::string> entry = Encryptor::EncryptToString(text);
  if (!entry) return;  // logged by the cipher; the cache keeps what it had
  Store().Set(key, *entry);
  Cache(key, std::move(value));
}

}  // namespace game_settings_detail

void GameSettings::DeletePref(std::string_view key) {
  auto& values = CacheState().cachedValues;
  if (auto it = values.find(key); it != values.end()) values.erase(it);
  Store().Delete(key);
}

void GameSettings::DeleteAll() {
  Store().DeleteAll();
  CacheState().cachedValues.clear();
  ChooseDisplayLanguageAfterErase();
}
