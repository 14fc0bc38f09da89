// A label: UTF-8 text shaped in a font, wrapped inside its rectangle at the
// language's break points, aligned, and, when asked, shrunk until it fits. Laying out
// goes through the shared cache, and happens only when the text, font, size or
// rectangle changed. A text that follows the language (AutoFindFont, on by default)
// takes the game's current UI font when it wakes and whenever UpdateFontAsset runs.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Font;
}  // namespace engine

namespace engine::ui {

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  const Font* FontAsset() const { return font_; }
  // Sets the font and nothing else: the text is laid out again only when it next
  // changes, or by UpdateFontAsset.
  void SetFontAsset(const Font* font) { font_ = font; }
  bool AutoFindFont() const { return autoFindFont_; }
  void SetAutoFindFont(bool follow) { autoFindFont_ = follow; }
  // Takes the current UI font when following it, then lays the text out again.
  void UpdateFontAsset();

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // Shrink to fit: the largest size in the range at which the text fits its box.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  SizeRange FontSizeRange() const { return sizeRange_; }
  void SetFontSizeRange(SizeRange range);
  HorizontalAlign Horizontal() const { return horizontal_; }
  VerticalAlign Vertical() const { return vertical_; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);

  // Laid out now for the current rectangle.
  const TextLayout& Layout();
  // The size the text is shown at (the chosen one when shrinking to fit).
  float UsedFontSize() { return Layout().fontSize; }
  // The width of the text on one line at its font size: what it needs at least.
  float PreferredWidth();

 protected:
  void Awake() override;
  void BuildMesh(UIMesh& mesh, const UIRect& rect) override;
  bool ContentChanged() override;

 private:
  TextRequest Request(glm::vec2 box) const;
  float PixelsPerUnit() const;
  void Changed() {
    layout_.reset();
    SetVerticesDirty();
  }

  std::string text_;
  const Font* font_ = nullptr;
  bool autoFindFont_ = true;
  float fontSize_ = 36;
  bool autoSize_ = false;
  SizeRange sizeRange_{18, 72};
  HorizontalAlign horizontal_ = HorizontalAlign::Centre;
  VerticalAlign vertical_ = VerticalAlign::Middle;
  bool wrap_ = true;
  std::shared_ptr<const TextLayout> layout_;
  glm::vec2 laidOutBox_{0};
  float laidOutPixelsPerUnit_ = 0;
};

}  // namespace engine::ui
