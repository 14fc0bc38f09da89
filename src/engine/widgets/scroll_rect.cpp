/*
 * Dragging, the wheel and gliding all work by choosing a new anchored position for the content and
 * passing it to MoveContent, which holds a locked axis still. The limits come from Overshoot,
 * which compares the content's box with the view in the viewport's own space. The handlers move
 * the content at once but announce nothing; Step runs later in the frame and ends with
 * AnnounceIfMoved, so several moves give one event. Step also measures velocity_ while a drag
 * lasts and spends it once the finger is up.
 */
#include "engine/widgets/scroll_rect.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/smooth_damp.h"

namespace engine::ui {

namespace {
// How fast the measured drag velocity follows the finger (per second).
constexpr float kVelocityFollowRate = 10.0f;
// The rubber band: how far content pulled `overshoot` past an end actually goes.
float RubberDelta(float overshoot, float viewSize) {
  constexpr float kStretch = 0.55f;
  float sign = overshoot < 0 ? -1.0f : 1.0f;
  // The result nears viewSize but never reaches it, however far the pull. With an overshoot of 100
  // in a view of 500: 100 * 0.55 / 500 = 0.11, and (1 - 1 / 1.11) * 500 is about 49.5.
  return (1 - 1 / (std::abs(overshoot) * kStretch / viewSize + 1)) * viewSize * sign;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return Object().GetComponent<RectTransform>();
}

UIRect ScrollRect::ViewRect() const {
  RectTransform* viewport = Viewport();
  return viewport ? viewport->Rect() : UIRect{};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform* viewport = Viewport();
  if (!content || !viewport) return {};
  UIRect rect = content->Rect();
  // Content space to world to viewport space, so the box can be compared directly with ViewRect
  // even when the content is scaled or turned.
  glm::mat3 toView = viewport->Object().GetTransform().WorldToLocal() *
                     content->Object().GetTransform().LocalToWorld();
  // Starts inside out, so the first corner replaces both ends.
  Bounds bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (glm::vec2 corner :
       {rect.min, rect.max, glm::vec2(rect.min.x, rect.max.y), glm::vec2(rect.max.x, rect.min.y)}) {
    glm::vec2 p(toView * glm::vec3(corner, 1));
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

glm::vec2 ScrollRect::Overshoot(glm::vec2 shift) const {
  if (movement_ == MovementType::Unrestricted) return glm::vec2(0);
  RectTransform* content = content_.Get();
  if (!content) return glm::vec2(0);
  UIRect view = ViewRect();
  Bounds bounds = ContentBounds();
  bounds.min += shift;
  bounds.max += shift;
  glm::vec2 offset(0);
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) continue;
    float min = bounds.min[axis], max = bounds.max[axis];
    // Spare room is added to the box so that short content counts as filling the view. In a view
    // from 0 to 100, content from 60 to 100 with pivot 1 has 60 to spare, all of it below: the box
    // becomes 0 to 100 and the offset is 0.
    float room = view.Size()[axis] - (max - min);
    // Content shorter than the view stays put at its pivot's side.
    if (room > 0) {
      float pivot = content->Pivot()[axis];
      min -= room * pivot;
      max += room * (1 - pivot);
    }
    // The box is now at least as long as the view, so a gap can open at one end only. A view from
    // 0 to 100 with content from 10 to 210 gives -10.
    if (min > view.min[axis]) offset[axis] = view.min[axis] - min;
    if (max < view.max[axis]) offset[axis] = view.max[axis] - max;
  }
  return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  UIRect view = ViewRect();
  Bounds bounds = ContentBounds();
  glm::vec2 result(0);
  for (int axis = 0; axis < 2; ++axis) {
    float travel = bounds.Size()[axis] - view.Size()[axis];
    // Nothing to scroll, and no division by zero: the answer is just one end or the other.
    if (travel <= 0) {
      result[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
      continue;
    }
    // A view from 0 to 100 over content from -50 to 250 has 200 of travel and gives 0.25. The
    // result is not clamped, so it leaves the range 0 to 1 while the content is stretched past an
    // end.
    result[axis] = (view.min[axis] - bounds.min[axis]) / travel;
  }
  return result;
}

void ScrollRect::MoveContent(glm::vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  glm::vec2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  content->SetAnchoredPosition(position);
  content->Refresh();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
  velocity_ = glm::vec2(0);  // a finger on a gliding list stops it
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!content || !IsActiveAndEnabled()) return;
  dragging_ = true;
  // From where the finger went down, so the content stays under it from the start.
  pointerStart_ = Viewport()->ScreenToLocal(data.pressPosition);
  // Both starting points stay fixed for the whole drag. OnDrag works from them and not from the
  // last position, so the rubber band's shortening doesn't add up from event to event.
  contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !content) return;
  glm::vec2 pointer = Viewport()->ScreenToLocal(data.position);
  glm::vec2 position = contentStart_ + (pointer - pointerStart_);
  // ContentBounds measures the content where it is now, so the shift is the wanted position less
  // the current one.
  glm::vec2 offset = Overshoot(position - content->AnchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    glm::vec2 view = ViewRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
      // The full offset has already put the content exactly at the end; this gives back the
      // stretched part. Pulled 100 past the end in a view of 500, it comes to rest about 49.5 past
      // it.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
  }
  MoveContent(position);
}

// velocity_ keeps its last measured value, and the next Step glides on from there.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!content || !IsActiveAndEnabled()) return;
  // The wheel turned toward the player moves on through the list, as a page would.
  glm::vec2 delta(data.scrollDelta.x, -data.scrollDelta.y);
  // With one axis open, the stronger wheel direction drives it, so a sideways wheel also moves a
  // vertical list.
  if (vertical_ && !horizontal_) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    // The minus undoes the flip above: a wheel y of 1 became -1 and moves the content by +1 along
    // x, before the sensitivity.
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
  // The whole offset is applied even when Elastic, so unlike a drag the wheel stops at the end
  // without stretching.
  position += Overshoot(position - content->AnchoredPosition());
  MoveContent(position);
}

void ScrollRect::LateUpdate() { Step(Time::UnscaledDelta()); }

void ScrollRect::Step(float delta) {
  RectTransform* content = content_.Get();
  // A frame of no length must stop here, because the measured velocity below is divided by delta.
  if (!content || delta <= 0) return;
  content->Refresh();
  glm::vec2 offset = Overshoot(glm::vec2(0));
  if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::Elastic && offset[axis] != 0) {
        // The spring takes over the glide's velocity, so content that runs past an end can go on a
        // little before it turns back.
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, delta);
        velocity_[axis] = std::abs(speed) < kStoppedSpeed ? 0 : speed;
      } else if (inertia_) {
        // The power makes the slowing independent of the frame rate: at 0.135, a speed of 100 is
        // 13.5 after one second, in one step or in many. Decay alone never reaches zero, hence the
        // cut at kStoppedSpeed.
        velocity_[axis] *= std::pow(decelerationRate_, delta);
        if (std::abs(velocity_[axis]) < kStoppedSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * delta;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      position += Overshoot(position - content->AnchoredPosition());
    }
    MoveContent(position);
  }
  if (dragging_ && inertia_) {
    glm::vec2 measured = (content->AnchoredPosition() - lastPosition_) / delta;
    // Moves part of the way to the measured speed, which evens out jerky input. A frame of 0.02 s
    // takes 0.2 of the difference, so from 0 toward 500 it gives 100. The min stops frames longer
    // than 0.1 s from going beyond the measurement.
    velocity_ += (measured - velocity_) * std::min(1.0f, delta * kVelocityFollowRate);
  }
  // Stored with or without a drag, so that the first measurement of a new drag doesn't include
  // older movement.
  lastPosition_ = content->AnchoredPosition();
  AnnounceIfMoved();
}

void ScrollRect::AnnounceIfMoved() {
  RectTransform* content = content_.Get();
  // The box is compared as well as the position, since content that grows in place also changes
  // the normalised position. Content must be set here; Step has checked it.
  Bounds bounds = ContentBounds();
  glm::vec2 position = content->AnchoredPosition();
  if (announced_ && position == announcedPosition_ && bounds.min == announcedBounds_.min &&
      bounds.max == announcedBounds_.max) {
    return;
  }
  announced_ = true;
  // Saved before the listeners run, so content moved by a listener differs from the saved place
  // and is announced by the next Step.
  announcedPosition_ = position;
  announcedBounds_ = bounds;
  onValueChanged_.Invoke(NormalizedPosition());
}

}  // namespace engine::ui
