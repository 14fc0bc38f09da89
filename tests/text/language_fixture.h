// A fresh launch of the engine, headless, with the language service bound to stand-ins: a
// device language, a font loader that counts its loads, a plain upper case and the copy
// table. Preferences are the game's own, kept in memory. Texts are built as the scenes
// will build them: a UI text component, and a translated element beside it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "text/font_asset.h"
#include "text/font_switch.h"
#include "text/language_host.h"
#include "text/language_names.h"
#include "text/sheet_copy.h"
#include "text/translatable_text.h"
#include "text/translation_element.h"
#include "text/ui_root.h"

// Stands for the game's UI text component: it follows the font and shows a text.
class FakeUiText : public engine::Component, public TranslatableText {
 public:
  FontSwitch font;
  std::string shown = "(never set)";
  std::vector<std::string> reloads;  // the font name at each reload

  void SetText(std::string text) override { shown = std::move(text); }
  void UpdateFontAsset() {
    font.UpdateFontAsset([this](const std::shared_ptr<const FontAsset>& asset) {
      reloads.push_back(asset ? asset->name : "");
    });
  }

 protected:
  void Awake() override {
    subscription_ = FontSwitch::Follow([this] { return IsUnderUiRoot(Object()); },
                                       [this] { UpdateFontAsset(); });
    UpdateFontAsset();
  }

 private:
  TextSubscription subscription_;
};

class LanguageTest : public ::testing::Test {
 protected:
  static constexpr const char* kShippedKey = "f766d7317436e2042e38e5d0ef8cd752";

  LanguageTest() {
    Encryptor::SetDefaultKey(kShippedKey);
    copy_.Init();
    logId_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    LanguageHost host;
    host.systemLanguage = [this] { return systemLanguage; };
    host.loadFont = [this](std::string_view path) -> std::shared_ptr<const FontAsset> {
      fontLoads.emplace_back(path);
      std::string name(path.substr(kFontResourceFolder.size()));
      if (missingFonts.count(name)) return nullptr;
      return std::make_shared<const FontAsset>(FontAsset{name, "/fonts/" + name, ""});
    };
    host.releaseUnusedAssets = [this] { ++releases; };
    // Enough for the texts the tests show; the device's culture rules are the engine's.
    host.upperCase = [](std::string_view text) {
      std::string upper(text);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return upper;
    };
    host.findCopy = [this](std::string_view key) -> const DTranslation* { return copy_.Item(key); };
    BindLanguageHost(std::move(host));
    uiRoot_ = &engine_.GetWorld().CreateObject(kUiRootName);
  }
  ~LanguageTest() override { engine::RemoveLogListener(logId_); }

  // The language as the preference store holds it.
  static eLanguage Stored() { return GameSettings::GetPrefs("language", eLanguage::None); }

  engine::GameObject& UiRoot() { return *uiRoot_; }
  engine::World& World() { return engine_.GetWorld(); }

  // A UI text under `parent` (the UI root unless given), woken with its fields set.
  FakeUiText& Text(engine::GameObject* parent = nullptr, bool autoFindFont = true) {
    FakeUiText* made = nullptr;
    World().Instantiate({"Text",
                         [&](engine::GameObject& root) {
                           made = &root.AddComponent<FakeUiText>();
                           made->font.autoFindFont = autoFindFont;
                         }},
                        parent ? parent : uiRoot_);
    return *made;
  }

  // A UI text with a translated element showing `key`.
  FakeUiText& Label(const char* key, engine::GameObject* parent = nullptr,
                    bool autoFindFont = true) {
    FakeUiText* made = nullptr;
    World().Instantiate({"Label",
                         [&](engine::GameObject& root) {
                           made = &root.AddComponent<FakeUiText>();
                           made->font.autoFindFont = autoFindFont;
                           root.AddComponent<TranslationElement>().translationID = key;
                         }},
                        parent ? parent : uiRoot_);
    return *made;
  }

  std::string systemLanguage = "English";
  std::map<std::string, bool> missingFonts;
  std::vector<std::string> fontLoads;
  std::vector<std::string> errors;
  int releases = 0;

 private:
  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
  DataTypes::SheetCopy copy_;
  engine::GameObject* uiRoot_ = nullptr;
  int logId_ = 0;
};
