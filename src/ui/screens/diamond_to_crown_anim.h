// The moment a level's third diamond is won: on the game-end screen the diamond
// turns into a crown, with its sound, while the screen's content waits hidden.
// When the clip is over the object hides and the content tweens back in.
#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

class DiamondToCrownAnim : public engine::Component, public engine::AnimationEventListener {
 public:
  static constexpr const char* kClipName = "DiamondToCrown";
  static constexpr const char* kCrownSoundEvent = "PlayCrownSound";

  // Shows the object and plays the clip from its start.
  void PlayAnim();
  // The crown's sound; the clip calls it through its event.
  void PlayCrownSound();
  void OnAnimationEvent(const std::string& name) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::ClipPlayer* anim_ = nullptr;
};
