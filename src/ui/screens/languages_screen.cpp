#include "ui/screens/languages_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "content/d_theme.h"
#include "content/sheet_languages.h"
#include "core/data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/image.h"
#include "services/analytics/sheet_analytics.h"
#include "text/font_asset.h"
#include "text/language_host.h"
#include "text/language_names.h"
#include "text/sheet_copy.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/ui_text.h"

namespace {

using Role = DTheme::ThemeElement;

// The nearest image above a label: the face of the button it sits on.
UIThemedElement* BackgroundOf(UIText& label) {
  for (engine::GameObject* at = label.Object().Parent(); at; at = at->Parent()) {
    if (at->GetComponent<engine::ui::Image>()) return at->GetComponent<UIThemedElement>();
  }
  return nullptr;
}

// The language whose stored name the text is; none for "None", "LENGTH" and the rest.
std::optional<eLanguage> LanguageNamed(std::string_view text) {
  for (eLanguage language : kAllLanguages) {
    if (LanguageName(language) == text) return language;
  }
  return std::nullopt;
}

void ShowEveryLabelIn(std::array<engine::Handle<UIText>, LanguageScreen::kLanguageCount>& labels,
                      const std::shared_ptr<const FontAsset>* fonts) {
  for (int i = 0; i < LanguageScreen::kLanguageCount; ++i) {
    UIText* label = labels[static_cast<size_t>(i)].Get();
    if (!label) continue;
    label->SetFontAsset(fonts ? fonts[i] : nullptr);
    label->UpdateFontAsset();
  }
}

}  // namespace

void LanguageScreen::Init() {
  UIScreenBase::Init();
  FindLanguageLabels();
}

void LanguageScreen::FindLanguageLabels() {
  for (UIText* text : Object().GetComponentsInChildren<UIText>(true)) {
    std::optional<eLanguage> language = LanguageNamed(text->GetText());
    if (!language) continue;
    int slot = static_cast<int>(*language);
    // The label keeps its own language's font whatever the game's language is.
    text->SetAutoFindFont(false);
    languageLabels[static_cast<size_t>(slot)] = engine::Handle<UIText>(text);
    text->SetText(Data::Copy().languages_languageNames().GetCopy(*language));
  }
}

void LanguageScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  std::array<std::shared_ptr<const FontAsset>, kLanguageCount> fonts;
  for (int i = 0; i < kLanguageCount; ++i) {
    if (!languageLabels[static_cast<size_t>(i)]) continue;
    const std::string path = std::string(kFontResourceFolder) + Data::Languages().Item(i).fontName;
    fonts[static_cast<size_t>(i)] = CurrentLanguageHost().loadFont(path);
  }
  ShowEveryLabelIn(languageLabels, fonts.data());
  RefreshLanguageButtons();
}

void LanguageScreen::ScreenClosed() {
  UIScreenBase::ScreenClosed();
  // Eleven fonts, several of them large, are held only while the screen shows.
  ShowEveryLabelIn(languageLabels, nullptr);
  engine::Resources::UnloadUnused();
}

// Some themes give the highlighted button the plain button's colour; there the current
// language's pill shows its label's colour and its label the face's, so it still stands out.
void LanguageScreen::RefreshLanguageButtons() {
  const int current = static_cast<int>(DTranslation::Language());
  const DTheme& theme = DTheme::Current();
  const bool highlightShows =
      theme.GetColorForTheme(Role::ui_superButton) != theme.GetColorForTheme(Role::ui_button);
  for (int i = 0; i < kLanguageCount; ++i) {
    UIText* label = languageLabels[static_cast<size_t>(i)].Get();
    if (!label) continue;
    const bool chosen = i == current;
    const bool inverted = chosen && !highlightShows;
    if (UIThemedElement* background = BackgroundOf(*label)) {
      background->element =
          inverted ? Role::ui_icon : (chosen ? Role::ui_superButton : Role::ui_button);
      background->RefreshTheme();
    }
    if (auto* text = label->Object().GetComponent<UIThemedElement>()) {
      text->element = inverted ? Role::ui_button : Role::ui_icon;
      text->RefreshTheme();
    }
  }
}

void LanguageScreen::OnLanguageClick(eLanguage language) {
  DTranslation::SetLanguage(language);
  Data::Analytics().Language_Changed().LogEvent(1, {}, LanguageName(DTranslation::Language()));
  UIScreenManager::SwitchScreen(UIMenus::Settings, UIScreenManager::kSwitchTimer);
  if (FooterBar::IsInstantiated()) FooterBar::Instance().RefreshCoinCount(true);
}
