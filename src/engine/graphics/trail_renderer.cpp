/*
 * Keeps the path in the trail and rebuilds the ribbon from it at each draw, in two buffers that
 * are reused.
 */
#include "engine/graphics/trail_renderer.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  // The namespace is spelled out because the member Time() hides the clock class here.
  trail_.Update(glm::vec2(GetTransform().Position()), static_cast<float>(engine::Time::Now()));
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  trail_.Clear();
}

void TrailRenderer::Draw(Renderer& renderer, const OrthographicView&) {
  // Build appends, so without this the previous ribbon would be drawn again.
  vertices_.clear();
  indices_.clear();
  trail_.Build(vertices_, indices_);
  renderer.DrawTriangles(vertices_, indices_,
                         {.material = material_.get(),
                          .layer = SortingLayer(),
                          .order = SortingOrder(),
                          .depth = GetTransform().Position().z});
}

}  // namespace engine
