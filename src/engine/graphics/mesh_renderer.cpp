/*
 * Passes the mesh of the neighbouring filter to the renderer on each Draw, and keeps track of
 * whether the material is shared or a private copy.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  own_ = false;
}

Material& MeshRenderer::OwnMaterial() {
  if (!own_) {
    // Copied once: until SetSharedMaterial clears the flag, later calls return this same copy, so
    // references to it stay good.
    shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    own_ = true;
  }
  return *shared_;
}

void MeshRenderer::Draw(Renderer& renderer, const OrthographicView&) {
  // Looked up again while the handle is empty, so a filter added later is still found.
  if (!filter_) filter_ = Object().GetComponent<MeshFilter>();
  if (!filter_ || !filter_->SharedMesh()) return;
  const Transform& transform = GetTransform();
  renderer.DrawMesh(*filter_->SharedMesh(), transform.LocalToWorld(),
                    {.material = shared_.get(),
                     .layer = SortingLayer(),
                     .order = SortingOrder(),
                     .depth = transform.Position().z,
                     .feather = feather_});
}

}  // namespace engine
