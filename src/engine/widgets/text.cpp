/*
 * Setters that go through Changed drop the finished layout and mark the mesh dirty; Layout makes a
 * new one when it is next needed, so several changes in a row cost one layout. The box and the
 * canvas scale change without a setter here, so Layout compares them with the values it last used.
 * BuildMesh then turns the glyphs into quads.
 */
#include "engine/widgets/text.h"

#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/ui_text_store.h"

namespace engine::ui {

namespace {
// Layout returns a reference, so it needs a lasting empty layout for when there is no font or
// text.
const TextLayout kNothingLaidOut{};
}  // namespace

void Text::Awake() {
  Graphic::Awake();
  UpdateFontAsset();
}

void Text::UpdateFontAsset() {
  if (autoFindFont_) {
    auto& source = Services().Get<UITextStore>().currentFont;
    // With no source set, the text keeps the font it has.
    if (source && (!font_ || font_ != source())) font_ = source();
  }
  Changed();
}

void Text::SetText(std::string text) {
  // Setting the same text again keeps the layout, so repeating it costs only a comparison.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFontSize(float size) {
  fontSize_ = size;
  Changed();
}
void Text::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Changed();
}
void Text::SetFontSizeRange(SizeRange range) {
  sizeRange_ = range;
  Changed();
}
void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  Changed();
}
void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
}

float Text::PixelsPerUnit() const {
  Canvas* canvas = GetRectTransform().GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextRequest Text::Request(glm::vec2 box) const {
  TextRequest request;
  request.text = text_;
  request.font = font_;
  request.size = fontSize_;
  request.box = box;
  request.pixelsPerUnit = PixelsPerUnit();
  request.horizontal = horizontal_;
  request.vertical = vertical_;
  request.wrap = wrap_;
  if (autoSize_) request.shrinkToFit = sizeRange_;
  return request;
}

const TextLayout& Text::Layout() {
  glm::vec2 box = GetRectTransform().Rect().Size();
  float pixelsPerUnit = PixelsPerUnit();
  if (!layout_ || box != laidOutBox_ || pixelsPerUnit != laidOutPixelsPerUnit_) {
    if (!font_ || text_.empty()) return kNothingLaidOut;
    layout_ = Services().Get<UITextStore>().layouts.LayOut(Request(box));
    laidOutBox_ = box;
    laidOutPixelsPerUnit_ = pixelsPerUnit;
  }
  return *layout_;
}

float Text::PreferredWidth() {
  if (!font_ || text_.empty()) return 0;
  TextRequest request = Request(glm::vec2(0));
  // Dropped even with auto size on, so that the width is measured at fontSize_ and not at a
  // shrunken size.
  request.shrinkToFit.reset();
  return Services().Get<UITextStore>().layouts.LayOut(request)->size.x;
}

// A new canvas scale makes the layout out of date though no setter ran. With no layout yet, there
// is nothing to compare.
bool Text::ContentChanged() { return layout_ && PixelsPerUnit() != laidOutPixelsPerUnit_; }

void Text::BuildMesh(UIMesh& mesh, const UIRect& rect) {
  const TextLayout& layout = Layout();
  for (const GlyphQuad& quad : layout.quads) {
    mesh.Use(nullptr, quad.page);
    // Glyph quads count y down from the top of the box, the mesh counts it up. With the top at 50,
    // a quad from 10 to 30 lands at 20 to 40.
    glm::vec2 min(rect.min.x + quad.min.x, rect.max.y - quad.max.y);
    glm::vec2 max(rect.min.x + quad.max.x, rect.max.y - quad.min.y);
    // The atlas counts rows from the top; textures count v from the bottom.
    glm::vec4 uv(quad.uv.x, 1 - quad.uv.w, quad.uv.z, 1 - quad.uv.y);
    mesh.AddQuad(min, max, uv, quad.colour * Color());
  }
}

}  // namespace engine::ui
