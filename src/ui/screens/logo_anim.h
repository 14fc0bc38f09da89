// The home screen's title logo: each time the home screen opens it shows the
// player's current ball inside the logo and plays the logo's intro clip from its
// start, and the backdrop rushes forward. The ball is made again only after the
// player chose another character. The clip drives the reveal of the ball's trail
// through the alpha it animates on the logo's own object.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class ClipPlayer;
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

class MainMenuLogoAnim : public engine::Component, public engine::AlphaAnimatable {
 public:
  static constexpr const char* kIntroClip = "LogoIntro";
  static constexpr float kBallScale = 0.65f;

  // Set when the logo is built.
  engine::Handle<engine::ui::Image> trail;  // revealed along its length by the clip
  engine::Handle<engine::ui::RectTransform> ballTransform;

  // The share of the trail the clip shows now, and the share last given to the trail.
  float targetTrailAlpha = 0;
  float actualTrailAlpha = -1;

  void PlayAnim();

  engine::GameObject* AvatarBall() const { return avatarBall_.Get(); }

  void SetAnimatedAlpha(float alpha) override { targetTrailAlpha = alpha; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ShowCurrentBall();
  void Replay();

  engine::Handle<engine::ClipPlayer> anim_;
  engine::Handle<engine::GameObject> avatarBall_;
};
