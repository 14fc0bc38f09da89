// The language screen, reached from settings: a button for each of the eleven display
// languages, each labelled with the language's own name in its own font, the current
// one highlighted. A choice switches every text of the game and returns to settings.
#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "text/translation.h"
#include "ui/framework/ui_screen_base.h"

class UIText;

class LanguageScreen : public UIScreenBase {
 public:
  static constexpr int kLanguageCount = static_cast<int>(DTranslation::eLanguage::LENGTH);

  // Indexed by language; a slot stays empty when no label names that language.
  std::array<engine::Handle<UIText>, kLanguageCount> languageLabels;

  UIMenus GetBackScreen() override { return UIMenus::Settings; }

  void OnLanguageClick(DTranslation::eLanguage language);
  void RefreshLanguageButtons();
  // Takes every label below the screen whose text is a language's stored name ("ja")
  // into that language's slot and shows the language's own name on it. Labels built
  // after the screen registered are taken in by calling it again.
  void FindLanguageLabels();

 protected:
  void Init() override;
  void ScreenOpening() override;
  void ScreenClosed() override;
};
