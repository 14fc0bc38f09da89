/*
 * Turns a sprite or texture, a rectangle and a colour into triangles. The setters store a value
 * and mark the vertices dirty; the base class's Mesh later calls BuildMesh, which picks one of
 * four shapes: a plain quad, nine slices, a cropped quad or a fan around the centre. The builders
 * read only the stored settings and the rectangle passed in, and each cuts positions and texture
 * coordinates in step, so a part of the picture stays where it would be in the whole.
 */
#include "engine/widgets/image.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine::ui {

glm::vec2 UISprite::PixelSize() const {
  if (!texture) return glm::vec2(0);
  // The absolute value keeps the size positive for a mirrored uv rectangle. A 256 by 256 texture
  // with uv 0, 0, 0.5, 0.25 gives 128 by 64.
  return glm::vec2(texture->Size()) * glm::abs(glm::vec2(uv.z - uv.x, uv.w - uv.y));
}

void Image::SetSprite(const UISprite& sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  SetVerticesDirty();
}
void Image::SetType(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  // Clamping before the comparison means that 1.5 on a full image counts as no change.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::BuildMesh(UIMesh& mesh, const UIRect& rect) {
  mesh.Use(sprite_.texture);
  // Sliced without a texture or a border, and Filled at 1, both end in the plain quad below.
  if (type_ == ImageType::Sliced && sprite_.texture && sprite_.border != glm::vec4(0)) {
    BuildSliced(mesh, rect);
  } else if (type_ == ImageType::Filled && fillAmount_ < 1) {
    // An empty fill adds no triangles, whatever its method.
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
      BuildRadialFill(mesh, rect);
    } else {
      BuildLinearFill(mesh, rect);
    }
  } else {
    mesh.AddQuad(rect.min, rect.max, sprite_.uv, Color());
  }
}

void Image::BuildSliced(UIMesh& mesh, const UIRect& rect) const {
  glm::vec2 pixels = sprite_.PixelSize();
  glm::vec4 b = sprite_.border;  // a canvas unit for each sprite pixel
  glm::vec2 size = rect.Size();
  // Borders wider than the rectangle shrink together, so the corners still meet.
  float fitX = (b.x + b.z) > size.x ? size.x / (b.x + b.z) : 1.0f;
  // With borders of 30 and 30 in a height of 40, the factor is 2/3: each takes 20 and the middle
  // row vanishes. The texture cuts below keep the full border, so the corners are squeezed, not
  // cropped.
  float fitY = (b.y + b.w) > size.y ? size.y / (b.y + b.w) : 1.0f;
  std::array<float, 4> xs = {rect.min.x, rect.min.x + b.x * fitX, rect.max.x - b.z * fitX,
                             rect.max.x};
  std::array<float, 4> ys = {rect.min.y, rect.min.y + b.y * fitY, rect.max.y - b.w * fitY,
                             rect.max.y};
  const glm::vec4& uv = sprite_.uv;
  // Texture coordinates for each sprite pixel: 64 pixels over a span of 0.5 make a 16 pixel border
  // 0.125 wide. The floor of 1 avoids dividing by zero when the sprite has no size.
  glm::vec2 perPixel = glm::vec2(uv.z - uv.x, uv.w - uv.y) / glm::max(pixels, glm::vec2(1));
  std::array<float, 4> us = {uv.x, uv.x + sprite_.border.x * perPixel.x,
                             uv.z - sprite_.border.z * perPixel.x, uv.z};
  std::array<float, 4> vs = {uv.y, uv.y + sprite_.border.y * perPixel.y,
                             uv.w - sprite_.border.w * perPixel.y, uv.w};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                   {us[column], vs[row], us[column + 1], vs[row + 1]}, Color());
    }
  }
}

void Image::BuildLinearFill(UIMesh& mesh, const UIRect& rect) const {
  glm::vec2 min = rect.min, max = rect.max;
  glm::vec4 uv = sprite_.uv;
  // Moves one edge of the quad and its uv by the same fraction, which crops the picture instead of
  // squeezing it. For x from 0 to 200, uv 0 to 1 and an amount of 0.25 from the end, x starts at
  // 150 and u at 0.75.
  auto cut = [&](int axis, bool fromEnd) {
    float span = max[axis] - min[axis];
    float uvSpan = (axis == 0 ? uv.z - uv.x : uv.w - uv.y);
    if (fromEnd) {
      min[axis] = max[axis] - span * fillAmount_;
      (axis == 0 ? uv.x : uv.y) = (axis == 0 ? uv.z : uv.w) - uvSpan * fillAmount_;
    } else {
      max[axis] = min[axis] + span * fillAmount_;
      (axis == 0 ? uv.z : uv.w) = (axis == 0 ? uv.x : uv.y) + uvSpan * fillAmount_;
    }
  };
  if (fillMethod_ == FillMethod::Horizontal) cut(0, fillOrigin_ == kOriginRight);
  if (fillMethod_ == FillMethod::Vertical) cut(1, fillOrigin_ == kOriginTop);
  mesh.AddQuad(min, max, uv, Color());
}

// The wedge of the rectangle seen from its centre between two angles, as a fan.
void Image::BuildRadialFill(UIMesh& mesh, const UIRect& rect) const {
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  // Bottom, right, top and left, as angles counterclockwise from the positive x axis, in the order
  // of the kRadial constants.
  constexpr std::array<float, 4> kOriginAngles = {-0.25f * kTurn, 0.0f, 0.25f * kTurn,
                                                  0.5f * kTurn};
  glm::vec2 centre = rect.Centre();
  glm::vec2 half = rect.Size() * 0.5f;
  float start = kOriginAngles[std::clamp(fillOrigin_, 0, 3)];
  float sweep = fillAmount_ * kTurn;
  // The fill grows clockwise, but the fan is built counterclockwise from its far end. From the top
  // (90 degrees) with an amount of 0.25, low is 0 and high is 90.
  float low = start - sweep;  // clockwise
  float high = low + sweep;

  // Follows a ray from the centre to whichever side it meets first. A direction almost parallel to
  // a pair of sides never reaches them, hence the huge distance instead of a division by nearly
  // zero.
  auto onEdge = [&](float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float reach = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
    return centre + d * reach;
  };
  std::vector<float> angles = {low};
  for (glm::vec2 corner :
       {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
    float angle = std::atan2(corner.y * half.y, corner.x * half.x);
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again to land
    // within one turn above low. With low at 0 and high at 90 in a square, the corner at -45
    // becomes 315 and is left out, while the one at 45 stays: the fan bends there and has two
    // triangles.
    angle = low + std::fmod(std::fmod(angle - low, kTurn) + kTurn, kTurn);
    if (angle < high) angles.push_back(angle);
  }
  std::sort(angles.begin() + 1, angles.end());
  angles.push_back(high);

  const glm::vec4& uv = sprite_.uv;
  auto uvAt = [&](glm::vec2 p) {
    glm::vec2 t = (p - rect.min) / glm::max(rect.Size(), glm::vec2(1e-6f));
    return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
  };
  std::uint32_t hub = mesh.AddVertex(centre, uvAt(centre), Color());
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    glm::vec2 p = onEdge(angles[i]);
    std::uint32_t at = mesh.AddVertex(p, uvAt(p), Color());
    // The first edge point has no neighbour yet, so it only starts the fan.
    if (i > 0) mesh.AddTriangle(hub, previous, at);
    previous = at;
  }
}

void RawImage::SetTexture(const Texture* texture) {
  texture_ = texture;
  SetVerticesDirty();
}

void RawImage::BuildMesh(UIMesh& mesh, const UIRect& rect) {
  mesh.Use(texture_);
  mesh.AddQuad(rect.min, rect.max, {0, 0, 1, 1}, Color());
}

}  // namespace engine::ui
