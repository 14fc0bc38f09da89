// One segment of the switching ring. A safe segment is on the bouncy layer, a touch
// larger, and wears the bouncy look (a rounded bumper); a deadly one is on the wall
// layer and wears spikes. The level chooses which is which.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class Material;
class MeshRenderer;
}  // namespace engine

class SwitchingWall : public engine::Component {
 public:
  static constexpr glm::vec2 bcSafe{1.1f, 1.1f};
  static constexpr glm::vec2 bcUnsafe{1, 1};

  // Editor data.
  int wallIndex = 0;        // the side, 0 to 3
  int indexWithinWall = 0;  // the place on that side, 0 to 3
  int totalIndex = 0;       // the place around the ring
  // The two forms; the level shows one. Either may be absent.
  engine::Handle<engine::GameObject> safeForm;
  engine::Handle<engine::GameObject> deadlyForm;

  engine::MeshRenderer* mr() const { return mr_.Get(); }
  bool IsSafe() const { return safe_; }

  // Safe: the registry's bouncy-wall material and the safe layer; else the wall's.
  void SetColor(bool safe);
  void SetLayer(bool safe);

 protected:
  void Awake() override;
  // Puts `material` on the segment and on both of its forms.
  void SetMaterial(const std::shared_ptr<engine::Material>& material);

 private:
  engine::Handle<engine::MeshRenderer> mr_;
  engine::Handle<engine::BoxCollider> bc_;
  bool safe_ = false;
};
