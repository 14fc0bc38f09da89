// Where a widget stands and how big it is, relative to its parent widget's rectangle.
// The anchors pick a point (or a stretch) of the parent's rectangle, the pivot is the
// widget's own fixed point, and the anchored position and size delta place it from
// there. The object's Transform still holds its position: the rect transform writes
// the local position it computes into it, and scale and rotation stay the Transform's.
// Layout is lazy and versioned: a widget recomputes only when it or a widget above it
// changed. Until any widget changes or any object moves to another parent, a widget
// trusts what it last worked out, so an unchanged screen costs a comparison per widget
// rather than a walk up to the canvas.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;

// A rectangle in a widget's own space, the pivot at the origin.
struct UIRect {
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

class RectTransform : public Component {
 public:
  RectTransform();
  ~RectTransform() override;

  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size);
  // The corners' distances from their anchors (lower left and upper right).
  glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(glm::vec2 offset);
  glm::vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }
  void SetOffsetMax(glm::vec2 offset);
  // Places the widget so that its pivot lands on this point of the parent's space.
  void SetLocalPosition(glm::vec2 position);

  // The rectangle in the widget's own space (pivot at the origin), up to date.
  UIRect Rect() const;
  float Width() const { return Rect().Size().x; }
  float Height() const { return Rect().Size().y; }
  // Changes whenever the rectangle or the position computed for it changes.
  std::uint64_t Version() const;
  // Brings the layout and the Transform's local position up to date now.
  void Refresh() const { Version(); }

  RectTransform* ParentRect() const;
  // The canvas this widget is drawn on, or none.
  Canvas* GetCanvas() const;
  // Something that every widget's layout or canvas may hang on changed (a canvas came
  // or went): what they worked out is checked again.
  static void NoteTreeChange();
  // A screen point (pixels from the top left) in this widget's own space.
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;

 protected:
  void OnDestroy() override { NoteTreeChange(); }

 private:
  // Own changes reach the Transform at once; widgets below follow when next asked.
  void Invalidate() {
    dirty_ = true;
    NoteTreeChange();
    Refresh();
  }
  std::uint64_t Recompute() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};

  std::uint64_t serial_;
  mutable UIRect rect_;
  mutable std::uint64_t version_ = 1;
  mutable std::uint64_t seenParentSerial_ = 0;
  mutable std::uint64_t seenParentVersion_ = 0;
  mutable bool dirty_ = true;
  // The tree's stamp when the layout and the canvas were last worked out (0: never).
  mutable std::uint64_t checked_ = 0;
  mutable std::uint64_t canvasChecked_ = 0;
  mutable Canvas* canvas_ = nullptr;
};

}  // namespace engine::ui
