// The game's font switch carried by every UI text component: the component follows the
// current language's font unless `autoFindFont` is off (labels that keep a font of their
// own). The text widget holds one, runs UpdateFontAsset when it wakes, and subscribes it so
// that a font change re-fonts it.
#pragma once

#include "text/font_asset.h"
#include "text/translated_text_registry.h"

#include <functional>
#include <memory>

class FontSwitch {
 public:
  using Reload = std::function<void(const std::shared_ptr<const FontAsset>& font)>;

  bool autoFindFont = true;

  const std::shared_ptr<const FontAsset>& Font() const { return font_; }

  // Sets the font field and nothing else: no reload, no redraw.
  void SetFontAsset(std::shared_ptr<const FontAsset> asset) { font_ = std::move(asset); }

  // Takes the current language's font when `autoFindFont` is set and the field differs,
  // then, in every case, hands the field to `reload` (the widget's own font load).
  void UpdateFontAsset(const Reload& reload);

  // Subscribes the widget's UpdateFontAsset to font changes while it is under the UI root.
  static TextSubscription Follow(std::function<bool()> isUnderUiRoot,
                                 std::function<void()> updateFontAsset);

 private:
  std::shared_ptr<const FontAsset> font_;
};
