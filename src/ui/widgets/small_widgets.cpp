/*
 * Most of these components hook themselves up in Awake or Start and then only react to events from
 * the engine's widgets. Their listeners capture a handle to the component and look it up at each
 * call, so an event that arrives after the component is gone does nothing. Widgets that aren't
 * assigned or found are skipped quietly, except by the frame-rate readout, which logs the lack.
 */
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>

#include "content/sheet_audio_set.h"
#include "core/data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"

namespace {

// The arrows show while the list is more than a tenth away from that end.
constexpr float kArrowEdge = 0.1f;

}  // namespace

void ScrollRectCanScrollArrows::Awake() {
  if (auto* scroll = scrollRect.Get()) {
    engine::Handle<ScrollRectCanScrollArrows> self(this);
    scroll->OnValueChanged().AddListener([self](glm::vec2 position) {
      if (auto* arrows = self.Get()) arrows->ScrollRectChanged(position);
    });
  }
}

void ScrollRectCanScrollArrows::ScrollRectChanged(glm::vec2 position) {
  // At 0.05 only the right arrow shows, at 0.5 both, at 0.95 only the left.
  if (auto* left = leftArrow.Get()) left->SetEnabled(position.x > kArrowEdge);
  if (auto* right = rightArrow.Get()) right->SetEnabled(position.x < 1 - kArrowEdge);
}

void SwitchPerPlatform::Awake() {
  if (auto* image = Object().GetComponent<engine::ui::Image>()) image->SetSprite(droidSprite);
}

void ButtonSoundElement::Awake() {
  if (auto* button = Object().GetComponent<engine::ui::Button>()) {
    engine::Handle<ButtonSoundElement> self(this);
    button->OnClick().AddListener([self] {
      if (auto* sound = self.Get()) sound->PlaySound();
    });
  }
}

void ButtonSoundElement::PlaySound() {
  if (soundID.empty()) return;
  // An ID for which the table gives no set stays silent as well.
  if (auto* set = Data::AudioSet().Item(soundID)) set->PlayRandomSound();
}

engine::ui::ScrollRect* FixScrollRect::Find() {
  // The list found among the parents is remembered; while none has been found, each event searches
  // again.
  if (!scrollRect_) {
    scrollRect_ = engine::Handle<engine::ui::ScrollRect>(
        Object().GetComponentInParent<engine::ui::ScrollRect>());
  }
  return scrollRect_.Get();
}

void FixScrollRect::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (auto* scroll = Find()) scroll->OnBeginDrag(data);
}
void FixScrollRect::OnDrag(engine::ui::PointerEventData& data) {
  if (auto* scroll = Find()) scroll->OnDrag(data);
}
void FixScrollRect::OnEndDrag(engine::ui::PointerEventData& data) {
  if (auto* scroll = Find()) scroll->OnEndDrag(data);
}
void FixScrollRect::OnScroll(engine::ui::PointerEventData& data) {
  if (auto* scroll = Find()) scroll->OnScroll(data);
}

void FpsCounter::Start() {
  auto* label = Object().GetComponent<engine::ui::Text>();
  if (!label) {
    engine::LogError("FPS counter needs a UILabel component!");
    SetEnabled(false);
    return;
  }
  // With a label present, the label is hidden and this component removes itself, while the object
  // stays.
  label->SetEnabled(false);
  GetWorld().Destroy(*this);
}

void ValueDisplaySlider::Awake() {
  // The base slider sets itself up before the listener is added.
  Slider::Awake();
  engine::Handle<ValueDisplaySlider> self(this);
  OnValueChanged().AddListener([self](float value) {
    if (auto* slider = self.Get()) slider->DisplayValueChanged(value);
  });
}

void ValueDisplaySlider::DisplayValueChanged(float value) {
  engine::ui::Text* display = valueDisplay.Get();
  if (!display) return;
  // A whole-number slider shows 3 as "3"; otherwise 0.5 shows as "0.50".
  display->SetText(WholeNumbers() ? fmt::format("{:.0f}", value) : fmt::format("{:.2f}", value));
}
