#include "text/font_switch.h"

#include "text/translation.h"

#include <utility>

void FontSwitch::UpdateFontAsset(const Reload& reload) {
  // The first read may choose the language and load its font; the second takes the result.
  if (autoFindFont && (!font_ || font_ != DTranslation::FontAsset())) {
    font_ = DTranslation::FontAsset();
  }
  if (reload) reload(font_);
}

TextSubscription FontSwitch::Follow(std::function<bool()> isUnderUiRoot,
                                    std::function<void()> updateFontAsset) {
  return TranslatedTextRegistry::Current().Subscribe(
      {TranslatedTextRegistry::Kind::Font, std::move(isUnderUiRoot), std::move(updateFontAsset)});
}
