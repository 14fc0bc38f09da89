// One show of the chosen character on the customise screen: a real ball that bounces
// into view with a growing tail, rests, and bounces out when another is chosen. The
// controller's animator moves it ("bounceIn", "bounceOut") and calls back through the
// events "OnFirstbounce" and "OnCompelte"; this owns the ball and does the rest.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class Ball;

class CustomisePreviewBall : public engine::Component, public engine::AnimationEventListener {
 public:
  static constexpr const char* kBounceIn = "bounceIn";
  static constexpr const char* kBounceOut = "bounceOut";
  static constexpr const char* kFirstBounceEvent = "OnFirstbounce";
  static constexpr const char* kCompleteEvent = "OnCompelte";
  static constexpr float kMaxTurnPerSecond = 750;  // degrees
  static constexpr float kFadeRate = 20;           // per UI second

  engine::Handle<engine::Animator> animator;
  bool isAnimating = false;
  bool animatingOut = true;
  engine::Handle<Ball> ball;
  glm::vec3 lastPos{0};
  float scale = 1.5f;
  glm::vec3 offset{0, 3, 1};
  float initialTrailTime = 0.01f;
  float trailTime = 0.3f;
  float extendSpeed = 2;
  float outExtendSpeed = 20;
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
  bool transitioningOut = false;
  bool canExtendTrail = false;

  // Takes over a ball made from the current character's template.
  void SetBall(Ball& made);
  void AnimateIn();
  void AnimateOut();
  void TransitionOut() { transitioningOut = true; }
  void OnFirstbounce() { canExtendTrail = true; }
  void OnCompelte();

  void OnAnimationEvent(const std::string& name) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FaceTravel(Ball& shown);
  void SetTrailTime(Ball& shown, float time);
  float TrailTime(Ball& shown) const;
};
