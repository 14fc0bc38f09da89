// The host as the running game has it before start-up binds the tables: the device and its
// culture rules from the engine, the fonts from the game's catalogue.
#include "text/language_host.h"

#include "engine/platform/locale.h"
#include "engine/scene/engine.h"

std::string DeviceSystemLanguage() {
  // The platform reports a culture ("ja_JP"); the language service speaks in names.
  if (engine::Engine::Running()) {
    return engine::LanguageNameOfCulture(engine::Engine::Current().GetPlatform().SystemLanguage());
  }
  return engine::SystemLanguage();
}

std::string DeviceUpperCase(std::string_view text) {
  return engine::ToUpper(text, engine::SystemCulture());
}
