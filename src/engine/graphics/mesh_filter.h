// Holds the mesh that a mesh renderer on the same object draws. The mesh is shared:
// several filters may show one mesh, and it lives while any of them holds it.
#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
