// A coloured rim around a graphic (the highlight of the last level played): the
// graphic's own shape drawn four times beneath it, shifted by the effect distance
// diagonally, in the effect colour.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine::ui {

struct UIMesh;

class Outline : public Component {
 public:
  glm::vec4 EffectColor() const { return colour_; }
  void SetEffectColor(glm::vec4 colour);
  glm::vec2 EffectDistance() const { return distance_; }
  void SetEffectDistance(glm::vec2 distance);

  // Puts the four shifted copies in front of the mesh's own triangles.
  void Surround(UIMesh& mesh) const;

 protected:
  void OnEnable() override { Touch(); }
  void OnDisable() override { Touch(); }

 private:
  void Touch();
  glm::vec4 colour_{0, 0, 0, 0.5f};
  glm::vec2 distance_{1, -1};
};

}  // namespace engine::ui
