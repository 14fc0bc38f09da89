/*
 * Gives the publisher immediate-style buttons made of ordinary widgets. In each LateUpdate the
 * publisher draws through Button, and each call takes the next slot of a pool that grows on
 * demand. A widget's click is kept in its slot until a Button call takes that slot again and
 * returns it. Slots are matched by call order alone, so a click reaches the right button only if
 * the order holds between frames.
 */
#include "app/immediate_overlay.h"

#include <string>

#include "app/templates/ui_kit.h"
#include "content/d_theme.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "services/publisher/mumbril.h"
#include "ui/widgets/ui_text.h"

namespace app {
namespace {
constexpr float kLabelSize = 40;
}

glm::vec2 ImmediateOverlay::ScreenSize() const {
  auto* canvas = Object().GetComponentInParent<engine::ui::Canvas>();
  // Canvas units times scale give pixels: 960 units at scale 2 are 1920 pixels. Zero without a
  // canvas.
  return canvas ? canvas->Size() * canvas->ScaleFactor() : glm::vec2(0);
}

// The reference holds only until the next call, which may grow the vector.
ImmediateOverlay::Slot& ImmediateOverlay::NextSlot() {
  if (used_ < slots_.size()) return slots_[used_++];
  engine::GameObject& object = Object().CreateChild("ImmediateButton" + std::to_string(used_));
  object.AddComponent<engine::ui::RectTransform>();
  object.AddComponent<engine::ui::Image>().SetColor(
      DTheme::Current().GetColorForTheme(DTheme::ThemeElement::ui_panel2));
  auto& button = object.AddComponent<engine::ui::Button>();
  // The listener keeps an index, since a reference into slots_ would dangle once the vector grows.
  std::size_t index = slots_.size();
  button.OnClick().AddListener([this, index] { slots_[index].clicked = true; });
  Label(object, "Label", "", Centre(0, 0), {600, 200}, kLabelSize);
  slots_.push_back({object.GetHandle(), false});
  return slots_[used_++];
}

bool ImmediateOverlay::Button(const ImmediateRect& rect, std::string_view label) {
  Slot& slot = NextSlot();
  engine::GameObject& object = *slot.object;
  object.SetActive(true);
  auto* canvas = Object().GetComponentInParent<engine::ui::Canvas>();
  float scale = canvas ? canvas->ScaleFactor() : 1;
  // On a 1280x720 screen at scale 2, a 200x100 rect at (100, 50) gets its centre at (-220, 130).
  // The y is turned over because pixels count downwards and canvas units upwards.
  glm::vec2 screen = ScreenSize();
  // Pixels from the top left to canvas units from the centre.
  glm::vec2 centre{(rect.x + rect.width / 2 - screen.x / 2) / scale,
                   (screen.y / 2 - rect.y - rect.height / 2) / scale};
  auto* place = object.GetComponent<engine::ui::RectTransform>();
  place->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  place->SetAnchoredPosition(centre);
  place->SetSizeDelta({rect.width / scale, rect.height / scale});
  if (auto* text = object.Find("Label")->GetComponent<UIText>()) text->SetText(std::string(label));
  // Read and cleared together, so one click is reported once.
  bool clicked = slot.clicked;
  slot.clicked = false;
  return clicked;
}

void ImmediateOverlay::LateUpdate() {
  used_ = 0;
  Mumbril::DrawImmediateUi(*this);
  // With three slots and one taken this frame, slots 1 and 2 are hidden and kept for reuse.
  for (std::size_t i = used_; i < slots_.size(); ++i) {
    if (engine::GameObject* object = slots_[i].object.Get()) object->SetActive(false);
  }
}

void BuildImmediateOverlay(engine::GameObject& ui) {
  engine::GameObject& overlay = ui.CreateChild("ImmediateUi");
  Stretch(overlay.AddComponent<engine::ui::RectTransform>());
  overlay.AddComponent<ImmediateOverlay>();
}

}  // namespace app
