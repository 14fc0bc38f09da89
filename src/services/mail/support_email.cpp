/*
 * Gathers device, game and progress details into one mail link and hands it to the platform.
 * SendSupportEmail asks SupportEmailLink for the link, which joins the stored address with the
 * escaped Subject and Body. Body places the FiguresLine figures among the device details, and that
 * line draws on the three public list builders. The address is kept in the engine's service store
 * and has to be set before a link is built.
 */
#include "services/mail/support_email.h"

#include <fmt/format.h>

#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_characters.h"
#include "content/sheet_set_levels.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/platform/locale.h"
#include "engine/platform/trusted_clock.h"
#include "engine/platform/web.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/games/play_services_manager.h"
#include "services/server/korv_ad_server.h"
#include "text/language_names.h"
#include "text/translation.h"

namespace {

struct SupportMailState {
  std::string address;
};

SupportMailState& State() { return engine::Services().Get<SupportMailState>(); }

// Capitalised words; fmt would print a bool as "true" or "false".
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string OperatingSystem() {
  return engine::Engine::Current().GetPlatform().Device().operatingSystem;
}

// Seconds since local midnight on the clock that a change of the device clock doesn't move.
float SecondsIntoDay() {
  auto* clock = engine::Services().Find<engine::TrustedClock>();
  // Without the clock the figure is 0, which reads the same as midnight.
  if (!clock) return 0;
  std::int64_t ticks = clock->NowLocalTicks() % engine::kTicksPerDay;
  // The remainder takes the sign of the ticks, so a negative count is moved up by a day: -1
  // becomes the day's last tick.
  if (ticks < 0) ticks += engine::kTicksPerDay;
  // The whole-number division drops the part below a second; the highest result, 86399, fits a
  // float exactly.
  return static_cast<float>(ticks / engine::kTicksPerSecond);
}

// Letters and arguments are matched by position alone, so a new figure needs its letter and its
// argument at the same place. The lists H, L and M end in a comma and a space of their own, ahead
// of the separator.
std::string FiguresLine() {
  const DCharacter& character = DCharacter::Current();
  const DTheme& theme = DTheme::Current();
  return fmt::format(
      "A: {} | B: {} | C: {} | D: {} | E: {} | F: {} | G: {} | H: {} | I: {} | J: {} | K: {} | "
      "L: {} | M: {}",
      GameSettings::DeviceID(), ScoreManager::TotalDistance(), ScoreManager::TotalTime(),
      ScoreManager::TotalDeaths(), GameSettings::CoinsCollected(), character.id, theme.id,
      SupportEmail::GenerateLevelProgressString(), ScoreManager::GetFurthestCheckpointForMarathon(),
      TrueFalse(PlayServicesManager::IsConnected()),
      StringHelpers::FormatTimeHHMMSS(SecondsIntoDay()),
      SupportEmail::GenerateCharactersUnlockedString(),
      SupportEmail::GenerateThemesUnlockedString());
}

}  // namespace

void SupportEmail::SetSupportAddress(std::string address) { State().address = std::move(address); }
const std::string& SupportEmail::SupportAddress() { return State().address; }

std::string SupportEmail::MyEscapeURL(std::string_view text) {
  std::string escaped = engine::EscapeUrl(text);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // In form encoding a plus in the text itself has already become "%2B", so each one left stands
    // for a space: "a+b c" goes through "a%2Bb+c" to "a%2Bb%20c".
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

// One number for each level in the order of the data, where -1 marks a level not completed and 0
// one completed without pickups: "3, -1, 0, ".
std::string SupportEmail::GenerateLevelProgressString() {
  std::string out;
  for (const auto& level : Data::SetLevels()) {
    int pickups = ScoreManager::IsSetLevelComplete(level.id)
                      ? ScoreManager::GetCollectedCountForSetLevel(level.id)
                      : -1;
    out += fmt::format("{}, ", pickups);
  }
  return out;
}

// The entries carry no ids, so a reader needs the same order of characters as Data::Characters()
// to tell which is which. "1, 0, " means the first is unlocked and the second isn't.
std::string SupportEmail::GenerateCharactersUnlockedString() {
  std::string out;
  for (const auto& character : Data::Characters()) {
    out += GameSettings::CheckCharacterUnlocked(&character) ? "1, " : "0, ";
  }
  return out;
}

std::string SupportEmail::GenerateThemesUnlockedString() {
  std::string out;
  for (const auto& theme : Data::Themes()) {
    out += GameSettings::CheckThemeUnlocked(&theme) ? "1, " : "0, ";
  }
  return out;
}

std::string SupportEmail::Subject() {
  // The subject has just the first six characters of the id, or all of a shorter one; the full id
  // is figure A in the body.
  return "Quibbly support | " + OperatingSystem() + " | " +
         GameSettings::DeviceID().substr(0, kDeviceIdShortLength);
}

std::string SupportEmail::Body() {
  engine::Platform& platform = engine::Engine::Current().GetPlatform();
  engine::DeviceInfo device = platform.Device();
  std::string body = "[Quibbly Technical Support Info. Do not remove]\n";
  body += fmt::format("Build: {}\nOS: {}", kBuild, device.operatingSystem);
  body += "\nModel: " + device.model;
  body += fmt::format("\nGraphics: {} {} {} {}", device.graphicsVendor, device.graphicsName,
                      device.graphicsVersion, device.graphicsType);
  // The device's language first, then the one the game is shown in; the two can differ.
  body += fmt::format("\nLang: {}/{}", engine::LanguageNameOfCulture(platform.SystemLanguage()),
                      LanguageName(DTranslation::Language()));
  // Tells whether the ad server's data arrived, not whether the device is online now.
  body += fmt::format("\nNetwork: {}", TrueFalse(KorvAdServer::DataGotFromServer()));
  body += "\nStats: [" + FiguresLine() + "]";
  body += "\n-----------------------\n";
  body += "Put your message here";
  return body;
}

// Subject and body are escaped one by one, so that a line break or "&" inside them can't break up
// the link, while the separators between the fields stay as they are.
std::string SupportEmail::SupportEmailLink() {
  return "mailto:" + SupportAddress() + "?subject=" + MyEscapeURL(Subject()) +
         "&body=" + MyEscapeURL(Body());
}

void SupportEmail::SendSupportEmail() {
  std::string link = SupportEmailLink();
  if (!engine::Engine::Current().GetPlatform().OpenUrl(link)) {
    engine::LogWarning("No mail client could take the support mail");
  }
}
