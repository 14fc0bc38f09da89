// The game's label: the engine's text widget with the game's font switch. It takes the
// current language's font when it wakes and again whenever the font changes while it
// is under the UI root, unless AutoFindFont is off; and a translated element can fill
// it with a row of the copy table.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/widgets/text.h"
#include "text/font_switch.h"
#include "text/translatable_text.h"

class UIText : public engine::ui::Text, public TranslatableText {
 public:
  void SetText(std::string text) override { engine::ui::Text::SetText(std::move(text)); }

  bool AutoFindFont() const { return fontSwitch_.autoFindFont; }
  void SetAutoFindFont(bool follow) { fontSwitch_.autoFindFont = follow; }
  // Sets the font field only; shown from the next UpdateFontAsset.
  void SetFontAsset(std::shared_ptr<const ::FontAsset> asset) {
    fontSwitch_.SetFontAsset(std::move(asset));
  }
  // Takes the current language's font (when following it) and lays the text out anew.
  void UpdateFontAsset();
  // The face the label shows, held for as long as it shows it.
  const std::shared_ptr<engine::Font>& ShownFont() const { return shownFont_; }

 protected:
  void Awake() override;

 private:
  FontSwitch fontSwitch_;
  std::shared_ptr<engine::Font> shownFont_;
  TextSubscription subscription_;
};
