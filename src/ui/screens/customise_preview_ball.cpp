/*
 * Runs one ball's stay on the preview. SetBall adopts the ball, AnimateIn and AnimateOut start a
 * clip, and the clip's events allow the tail to grow and mark the bounce as over. Update reads the
 * flags these calls leave behind and sets the ball's angle, tail length and opacity each frame.
 * Turning and tail growth follow game time, while shrinking and fading follow UI time.
 */
#include "ui/screens/customise_preview_ball.h"

#include <glm/glm.hpp>

#include <cmath>

#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "gameplay/ball/ball.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTrailDepth = 10;

// A step of `rate` per second over `delta`, clamped so that a slow frame ends on the
// target instead of overshooting it.
float Approach(float current, float target, float delta, float rate) {
  // At rate 20, a 0.01 s frame covers a fifth of the gap; a 0.1 s frame gives 2, which clamps to 1
  // and lands on the target.
  return glm::mix(current, target, glm::clamp(delta * rate, 0.0f, 1.0f));
}

// `current` turned toward `target` by at most `step` degrees, the shorter way round.
float TurnToward(float current, float target, float step) {
  // From 170 to -170 the raw difference is -340, which folds to 20, so the turn crosses 180
  // instead of going back through 0.
  float delta = std::remainder(target - current, 360.0f);
  if (std::abs(delta) <= step) return current + delta;
  return current + std::copysign(step, delta);
}

}  // namespace

void CustomisePreviewBall::SetBall(Ball& made) {
  canExtendTrail = false;
  animatingOut = false;
  // The controller holds one ball at a time, so the old one must go before its handle is
  // overwritten.
  if (Ball* previous = ball.Get()) GetWorld().Destroy(previous->Object());
  ball = engine::Handle<Ball>(&made);
  engine::GameObject& object = made.Object();
  object.SetParent(&Object(), false);
  object.GetTransform().SetLocalPosition(offset);
  object.GetTransform().SetLocalScale(glm::vec2(scale));
  // The ball's own face keeps blinking while the world behind the menu stands still.
  if (auto* own = object.GetComponent<engine::Animator>()) own->SetUnscaledTime(true);
  if (engine::TrailRenderer* trail = made.Trail()) {
    trail->SetWidths(made.trailUISize, made.trailUISize);
    trail->Object().GetTransform().SetLocalPosition(glm::vec3(0, 0, kTrailDepth));
  }
  SetTrailTime(made, initialTrailTime);
  // Kinematic, so that gravity doesn't pull the ball away from the path the animator gives its
  // parent.
  if (engine::Rigidbody2D* body = made.BallRigidBody()) body->SetIsKinematic(true);
  // Taken after placement, or the first FaceTravel would read the jump into place as travel.
  lastPos = object.GetTransform().Position();
  sprites.clear();
  for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    sprites.emplace_back(sprite);
  }
}

void CustomisePreviewBall::AnimateIn() {
  if (Ball* shown = ball.Get()) {
    // Drops the points laid down before the show, which would otherwise draw a streak.
    if (engine::TrailRenderer* trail = shown->Trail()) trail->Clear();
    shown->isInUI = true;
  }
  isAnimating = true;
  animatingOut = false;
  if (engine::Animator* clips = animator.Get()) clips->Play(kBounceIn);
}

void CustomisePreviewBall::AnimateOut() {
  isAnimating = true;
  animatingOut = true;
  if (engine::Animator* clips = animator.Get()) clips->Play(kBounceOut);
}

void CustomisePreviewBall::OnCompelte() {
  // This is what lets CustomiseScreen::CanChangeCharacter accept the next choice.
  isAnimating = false;
  // The world behind the menu rests with the ball; the screen starts it again.
  Timers::SetGameTimeScale(0);
}

void CustomisePreviewBall::OnAnimationEvent(const std::string& name) {
  if (name == kFirstBounceEvent) {
    OnFirstbounce();
  } else if (name == kCompleteEvent) {
    OnCompelte();
  }
}

void CustomisePreviewBall::OnEnable() {
  transitioningOut = false;
  // Undoes the fade of an earlier TransitionOut; before the first SetBall the list is empty.
  for (auto& handle : sprites) {
    if (engine::SpriteRenderer* sprite = handle.Get()) {
      engine::Color colour = sprite->GetColor();
      colour.a = 1;
      sprite->SetColor(colour);
    }
  }
}

void CustomisePreviewBall::Update() {
  Ball* shown = ball.Get();
  if (!shown) return;
  // Skipped during the closing fade, since resetting or growing the tail here would work against
  // its shrinking below.
  if (!transitioningOut) {
    FaceTravel(*shown);
    if (canExtendTrail) {
      float time = TrailTime(*shown);
      SetTrailTime(*shown, Approach(time, trailTime, Timers::GameDT(), extendSpeed));
    } else if (!animatingOut) {
      // The ball's own trail reset, two frames after it was made, restores its
      // gameplay length: the preview keeps it short until the first bounce.
      SetTrailTime(*shown, initialTrailTime);
    }
  }
  if (animatingOut) {
    SetTrailTime(*shown, Approach(TrailTime(*shown), 0, Timers::UIDT(), outExtendSpeed));
  }
  if (transitioningOut) {
    for (auto& handle : sprites) {
      if (engine::SpriteRenderer* sprite = handle.Get()) {
        engine::Color colour = sprite->GetColor();
        colour.a = Approach(colour.a, 0, Timers::UIDT(), kFadeRate);
        sprite->SetColor(colour);
      }
    }
    SetTrailTime(*shown, Approach(TrailTime(*shown), 0, Timers::UIDT(), kFadeRate));
  }
}

void CustomisePreviewBall::FaceTravel(Ball& shown) {
  glm::vec3 now = shown.Object().GetTransform().Position();
  glm::vec3 d = now - lastPos;
  if (shown.rotateWithVelocity) {
    // The negated travel gives the angle of the trailing side: a ball moving straight up gets -90
    // degrees, plus its own offset.
    float target = std::atan2(-d.y, -d.x) * kDegreesPerRadian + shown.velocityRotateOffset;
    auto& transform = shown.Object().GetTransform();
    float angle =
        TurnToward(transform.LocalRotation(), target, Timers::GameDT() * kMaxTurnPerSecond);
    transform.SetLocalRotation(angle);
  }
  lastPos = now;
}

void CustomisePreviewBall::SetTrailTime(Ball& shown, float time) {
  if (engine::TrailRenderer* trail = shown.Trail()) trail->SetTime(time);
}

float CustomisePreviewBall::TrailTime(Ball& shown) const {
  engine::TrailRenderer* trail = shown.Trail();
  return trail ? trail->Time() : 0;
}
