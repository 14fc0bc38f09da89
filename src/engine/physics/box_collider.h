// A rectangle centred on the offset: wall segments, trigger zones and the drawn line,
// whose object is scaled to the line's length and thickness every frame.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);

 protected:
  void BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const override;

 private:
  glm::vec2 size_{1, 1};
};

}  // namespace engine
