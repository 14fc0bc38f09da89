// Moves every playing clip player and animator on, once a frame after the routines.
#pragma once

#include <vector>

#include "engine/scene/engine.h"

namespace engine {

class ClipPlayer;
class Animator;

class AnimationSystem : public System {
 public:
  void Animate(float gameDelta) override;

  // Players join while enabled.
  static void Join(ClipPlayer& player);
  static void Leave(ClipPlayer& player);
  static void Join(Animator& animator);
  static void Leave(Animator& animator);

 private:
  static AnimationSystem* Find();
  std::vector<Handle<ClipPlayer>> players_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
