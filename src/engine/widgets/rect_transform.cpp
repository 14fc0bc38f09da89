/*
 * Works out a widget's rectangle and local position from its parent's rectangle, on demand. Two
 * checks avoid work: a stamp shared by all widgets tells whether anything in the tree changed, and
 * the parent's serial and version tell whether this widget is affected. Setters mark the widget
 * dirty, raise the stamp and refresh at once; widgets below notice the new version when next
 * asked.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/canvas.h"

namespace engine::ui {

namespace {
// Tells rect transforms apart even when one is made where another was freed.
std::uint64_t NextSerial() {
  // Serials start at 1, which leaves 0 to mean no parent.
  static std::uint64_t serial = 0;
  return ++serial;
}

// Part of TreeStamp, whose added 1 keeps a stamp from equalling 0, the mark for never checked.
std::uint64_t treeChanges = 0;

// Rises with every change that a widget's layout or canvas can hang on.
std::uint64_t TreeStamp() { return 1 + treeChanges + GameObject::Reparentings(); }
}  // namespace

RectTransform::RectTransform() : serial_(NextSerial()) { NoteTreeChange(); }

RectTransform::~RectTransform() { NoteTreeChange(); }

void RectTransform::NoteTreeChange() { ++treeChanges; }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}
void RectTransform::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Invalidate();
}
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  if (position == anchoredPosition_) return;
  anchoredPosition_ = position;
  Invalidate();
}
void RectTransform::SetSizeDelta(glm::vec2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  Invalidate();
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  // Moves the lower left corner and leaves the upper right one in place. With pivot 0.5, size 100
  // and position 0, going from -50 to -30 gives size 80 and position 10, so the upper offset stays
  // 50.
  glm::vec2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (glm::vec2(1) - pivot_);
  Invalidate();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  glm::vec2 change = offset - OffsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  Invalidate();
}

void RectTransform::SetLocalPosition(glm::vec2 position) {
  // The difference below is right only if the Transform already holds the current layout.
  Refresh();
  glm::vec2 current(Object().GetTransform().LocalPosition());
  SetAnchoredPosition(anchoredPosition_ + (position - current));
}

RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = Object().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
  const std::uint64_t stamp = TreeStamp();
  // A missing canvas is remembered too, until the stamp changes.
  if (canvasChecked_ != stamp) {
    canvas_ = Object().GetComponentInParent<Canvas>();
    canvasChecked_ = stamp;
  }
  return canvas_;
}

UIRect RectTransform::Rect() const {
  Version();
  return rect_;
}

std::uint64_t RectTransform::Version() const {
  const std::uint64_t stamp = TreeStamp();
  if (checked_ == stamp) return version_;
  // Working it out changes no stamp: it moves only this widget's Transform.
  Recompute();
  checked_ = stamp;
  return version_;
}

std::uint64_t RectTransform::Recompute() const {
  const RectTransform* parent = ParentRect();
  std::uint64_t parentSerial = parent ? parent->serial_ : 0;
  // Climbs the chain first, so the parent's rect_ is current when read directly below.
  std::uint64_t parentVersion = parent ? parent->Version() : 0;
  // The serial is compared as well because a new parent may happen to have the same version as the
  // old one.
  if (!dirty_ && parentSerial == seenParentSerial_ && parentVersion == seenParentVersion_) {
    return version_;
  }
  // Without a parent rectangle the anchors all fall on the origin, and the size is just the size
  // delta.
  UIRect parentRect = parent ? parent->rect_ : UIRect{};
  glm::vec2 parentSize = parentRect.Size();
  // For a parent from -100 to 100 with anchors 0.25 and 0.75, the anchors fall at -50 and 50. A
  // size delta of -20 makes the size 80, and with pivot 0.5 the rectangle runs from -40 to 40.
  glm::vec2 lowAnchor = parentRect.min + parentSize * anchorMin_;
  glm::vec2 highAnchor = parentRect.min + parentSize * anchorMax_;
  glm::vec2 size = highAnchor - lowAnchor + sizeDelta_;
  glm::vec2 position = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
  UIRect rect{-pivot_ * size, (glm::vec2(1) - pivot_) * size};

  Transform& transform = Object().GetTransform();
  glm::vec3 local = transform.LocalPosition();
  bool moved = local.x != position.x || local.y != position.y;
  if (moved) transform.SetLocalPosition(position);
  // An unchanged result keeps the version, which spares the widgets below from recomputing.
  if (moved || rect.min != rect_.min || rect.max != rect_.max) ++version_;
  rect_ = rect;
  seenParentSerial_ = parentSerial;
  seenParentVersion_ = parentVersion;
  dirty_ = false;
  return version_;
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  Canvas* canvas = GetCanvas();
  glm::vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
  // The inverse below uses the Transform, so pending layout must be written to it first.
  Refresh();
  return Object().GetTransform().InverseTransformPoint(world);
}

}  // namespace engine::ui
