/*
 * Lays out one pill button per language in centred rows of up to four, then lets the screen look
 * up the labels it will rewrite. A click carries its language back to the screen through a handle.
 */
#include "app/scenes/languages.h"

#include "app/templates/ui_kit.h"
#include "text/language_names.h"
#include "ui/screens/languages_screen.h"

namespace app {

namespace {

constexpr int kColumns = 4;
constexpr glm::vec2 kButtonSize{250, 72};
constexpr glm::vec2 kStep{280, 100};
constexpr float kTopRowY = 150;
constexpr float kRimWidth = 6;
constexpr float kNameText = 30;

// A pill whose label is the language's stored name; the screen swaps in the language's
// own name and font, and colours the pill's face when it is the current language.
void LanguageButton(LanguageScreen& screen, eLanguage language, Place place) {
  const std::string id(LanguageName(language));
  kit_detail::ButtonLook look;
  look.size = kButtonSize;
  look.radius = kButtonSize.y / 2;
  look.addFeel = [](engine::GameObject& object) -> UIButton& {
    return object.AddComponent<TweenButton>();
  };
  // The lambda refers to this function's local id, so the decoration has to run before
  // LanguageButton returns.
  look.decorate = [&id](ButtonParts& parts) {
    Label(parts.face->Object(), "Name", id, Centre(0, 0), kButtonSize - 4 * kRimWidth, kNameText,
          Role::ui_icon)
        .SetRaycastTarget(false);
  };
  engine::Handle<LanguageScreen> target(&screen);
  // The click does nothing once the handle no longer yields a screen.
  kit_detail::BuildButton(screen.Object(), "Language_" + id, place, look, [target, language] {
    if (LanguageScreen* live = target.Get()) live->OnLanguageClick(language);
  });
}

}  // namespace

void BuildLanguagesScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<LanguageScreen>(ui, "Languages", UIMenus::Languages);
  for (int i = 0; i < kLanguageCount; ++i) {
    int row = i / kColumns;
    int column = i % kColumns;
    // A short last row is centred by its own count: with eleven languages the rows hold 4, 4 and
    // 3, at x from -420 to 420 and then from -280 to 280.
    int inRow = std::min(kColumns, kLanguageCount - row * kColumns);
    float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kStep.x;
    LanguageButton(screen, kAllLanguages[static_cast<size_t>(i)],
                   Centre(x, kTopRowY - static_cast<float>(row) * kStep.y));
  }
  screen.FindLanguageLabels();
}

}  // namespace app
