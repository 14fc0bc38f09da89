#include "services/gif/gif_preview_initializer.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void GifPreviewInitializer::Awake() {
  if (auto* own = Object().GetComponent<engine::ui::RectTransform>()) {
    own->SetAnchoredPosition({0, previewOffsetY});
  }
  if (!preview) return;
  engine::GameObject& panel = preview(Object());
  panel.SetParent(&Object(), false);
  panel.GetTransform().SetLocalScale({1, 1});
  auto* rect = panel.GetComponent<engine::ui::RectTransform>();
  if (rect) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});  // fills its parent
  }
  previewRect_ = rect;
  if (initialisePositionTween) initialisePositionTween(panel);
}

void GifPreviewInitializer::Start() {
  if (auto* rect = previewRect_.Get()) {
    const glm::ivec2 screen = engine::Engine::Current().GetPlatform().ScreenSize();
    const float height =
        rect->Width() * static_cast<float>(screen.y) / static_cast<float>(screen.x);
    rect->SetSizeDelta(
        {rect->SizeDelta().x, height - (rect->Rect().Size().y - rect->SizeDelta().y)});
  }
  SetEnabled(false);
}
