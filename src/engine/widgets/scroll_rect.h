// A scroll view: its content moves inside the viewport under a dragging finger or the
// mouse wheel. Let go while moving and the content glides on, slowing down; pulled
// past an end it stretches like rubber and springs back. Every change of position is
// announced with the normalised position (0 to 1 on each axis), so a long list can
// show only the part in view.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_event.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  static constexpr float kDefaultElasticity = 0.1f;          // seconds to spring back
  static constexpr float kDefaultDecelerationRate = 0.135f;  // speed kept after a second
  static constexpr float kDefaultWheelUnits = 60.0f;         // canvas units per wheel line
  static constexpr float kStoppedSpeed = 1.0f;               // units per second

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // None: the scroll view's own rectangle.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType movement) { movement_ = movement; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  bool Dragging() const { return dragging_; }
  // 0 shows the start (left, bottom) of the content, 1 its end.
  glm::vec2 NormalizedPosition() const;
  UIEvent<glm::vec2>& OnValueChanged() { return onValueChanged_; }

  // Public so that a widget inside the list can pass its events on.
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // One frame of gliding and springing back; LateUpdate runs it on real time.
  void Step(float delta);

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 Size() const { return max - min; }
  };
  Bounds ContentBounds() const;
  UIRect ViewRect() const;
  // How far the content must move (by `shift` first) to stop leaving a gap at an end.
  glm::vec2 Overshoot(glm::vec2 shift) const;
  void MoveContent(glm::vec2 anchoredPosition);
  void AnnounceIfMoved();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = kDefaultElasticity;
  bool inertia_ = true;
  float decelerationRate_ = kDefaultDecelerationRate;
  float scrollSensitivity_ = kDefaultWheelUnits;

  glm::vec2 velocity_{0};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 lastPosition_{0};
  glm::vec2 announcedPosition_{0};
  Bounds announcedBounds_;
  bool announced_ = false;
  UIEvent<glm::vec2> onValueChanged_;
};

}  // namespace engine::ui
