#include "services/gif/gif_preview_initializer.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void GifPreviewInitializer::Awake() {
  if (auto* own = Object().GetComponent<engine::ui::RectTransform>()) {
    own->SetAnchoredPosition({0, previewOffsetY});
  }
  engine::GameObject* made = preview(Object());
  if (!made) return;
  engine::GameObject& panel = *made;
  panel.SetParent(&Object(), false);
  panel.GetTransform().SetLocalScale({1, 1});
  auto* rect = panel.GetComponent<engine::ui::RectTransform>();
  if (rect) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});  // fills its parent
  }
  previewRect_ = rect;
  initialisePositionTween(panel);
}

void GifPreviewInitializer::Start() {
  auto* rect = previewRect_.Get();
  const glm::ivec2 screen = engine::Engine::Current().GetPlatform().ScreenSize();
  if (rect && screen.x > 0 && screen.y > 0) {
    const float tall = static_cast<float>(screen.y) / static_cast<float>(screen.x);
    glm::vec2 size(rect->Width(), rect->Width() * tall);
    // On a screen narrower than the panel the clip would stand out of it above and
    // below: it keeps the panel's height and narrows instead.
    auto* own = Object().GetComponent<engine::ui::RectTransform>();
    const float room = own ? own->Rect().Size().y : size.y;
    if (size.y > room) size = {room / tall, room};
    // The panel is anchored to fill this rectangle; its size delta is what differs.
    const glm::vec2 anchored = rect->Rect().Size() - rect->SizeDelta();
    rect->SetSizeDelta(size - anchored);
    if (auto* around = frame.Get(); around && own) {
      around->SetSizeDelta(around->SizeDelta() - (own->Rect().Size() - size));
    }
  }
  SetEnabled(false);
}
