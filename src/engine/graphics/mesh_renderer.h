// Draws the mesh of the MeshFilter on its object with a material, placed by the
// object's transform (mirroring included), its edges feathered unless told not to.
#pragma once

#include <memory>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/scene/handle.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Drawable {
 public:
  // The material shared with other renderers (none: plain white).
  const std::shared_ptr<Material>& SharedMaterial() const { return shared_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its material, made on first use; changing it
  // changes only this renderer.
  Material& OwnMaterial();

  bool Feathered() const { return feather_; }
  void SetFeathered(bool feather) { feather_ = feather; }

  void Draw(Renderer& renderer, const OrthographicView& view) override;

 private:
  std::shared_ptr<Material> shared_;
  bool own_ = false;
  bool feather_ = true;
  Handle<MeshFilter> filter_;
};

}  // namespace engine
