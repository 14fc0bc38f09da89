/*
 * Maps between pixels and world units through one box, the centre plus and minus the half extents.
 * Screen y runs down and world y runs up, so both conversions flip y and must stay inverses of
 * each other.
 */
#include "engine/graphics/orthographic_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

float OrthographicView::Aspect() const {
  if (viewport_.x <= 0 || viewport_.y <= 0) return 1.0f;
  return static_cast<float>(viewport_.x) / static_cast<float>(viewport_.y);
}

float OrthographicView::WorldUnitsPerPixel() const {
  // The view is twice the size tall: size 5 on 1000 pixels gives 0.01 units a pixel.
  return viewport_.y > 0 ? 2.0f * size_ / static_cast<float>(viewport_.y) : 0.0f;
}

glm::mat4 OrthographicView::ViewProjection() const {
  const glm::vec2 half = HalfExtents();
  return glm::ortho(position_.x - half.x, position_.x + half.x, position_.y - half.y,
                    position_.y + half.y, -1.0f, 1.0f);
}

glm::vec2 OrthographicView::ScreenToWorld(glm::vec2 pixels) const {
  if (viewport_.x <= 0 || viewport_.y <= 0) return position_;  // a minimised window
  const glm::vec2 half = HalfExtents();
  // With size 5 at the origin on 200 by 100 pixels, half is (10, 5); pixel (0, 0) becomes unit (0,
  // 1) and lands at (-10, 5).
  const glm::vec2 unit(pixels.x / static_cast<float>(viewport_.x),
                       1.0f - pixels.y / static_cast<float>(viewport_.y));
  return position_ - half + unit * 2.0f * half;
}

glm::vec2 OrthographicView::WorldToScreen(glm::vec2 world) const {
  const glm::vec2 half = HalfExtents();
  const glm::vec2 unit = (world - position_ + half) / (2.0f * half);
  return {unit.x * static_cast<float>(viewport_.x),
          (1.0f - unit.y) * static_cast<float>(viewport_.y)};
}

}  // namespace engine
