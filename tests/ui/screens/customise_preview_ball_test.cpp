// The preview ball's show: its events, the trail that grows only after the first
// bounce, the world that stands still once it rests, and the fade on the UI clock.
#include "ui/screens/customise_preview_ball.h"

#include <gtest/gtest.h>

#include "app/templates/ball_templates.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/ball.h"
#include "my_screens_fixture.h"

namespace {

constexpr float kClipSeconds = 1;
constexpr float kBounceAt = 0.4f;

engine::AnimationClip Clip(const char* name, bool withBounce) {
  engine::AnimationClip clip{name, kClipSeconds, false, {}, {}};
  if (withBounce) clip.events.push_back({kBounceAt, CustomisePreviewBall::kFirstBounceEvent});
  clip.events.push_back({kClipSeconds, CustomisePreviewBall::kCompleteEvent});
  return clip;
}

struct PreviewBallTest : screens_test::ScreensTest {
  CustomisePreviewBall* preview = nullptr;
  PreviewBallTest() {
    engine::GameObject& controller = world.CreateObject("PREVIEW BALL 0");
    auto& animator = controller.AddComponent<engine::Animator>();
    animator.AddState(Clip(CustomisePreviewBall::kBounceIn, true));
    animator.AddState(Clip(CustomisePreviewBall::kBounceOut, false));
    preview = &controller.AddComponent<CustomisePreviewBall>();
    preview->animator = &animator;
    Frames(1);
  }
  // Made from the game's own template, so that the preview works on a ball with its real trail,
  // body and sprites.
  Ball& MakeBall() {
    return *world.Instantiate(app::BallTemplate("Player_Smiley")).GetComponent<Ball>();
  }
  float TrailTime() { return preview->ball.Get()->Trail()->Time(); }
};

TEST_F(PreviewBallTest, AnExitWithoutABallStillAnimatesUntilItsCompletion) {
  // No ball has been set here, so the animation and its completion event have to work without one.
  preview->AnimateOut();
  EXPECT_TRUE(preview->isAnimating);
  Seconds(kClipSeconds / 2);
  EXPECT_TRUE(preview->isAnimating);
  // 1.5 s have now passed in all, well beyond the completion event at 1 s.
  Seconds(kClipSeconds);
  EXPECT_FALSE(preview->isAnimating);
  EXPECT_EQ(Timers::GameTimeScale(), 0) << "the world rests with the ball";
  // The completion stopped the game's clock, which is shared through static calls, so it is set
  // running again for whatever comes next.
  Timers::SetGameTimeScale(1);
}

TEST_F(PreviewBallTest, TheTrailStartsShortAndGrowsOnlyAfterTheFirstBounce) {
  preview->SetBall(MakeBall());
  Frames(1);
  ASSERT_NE(preview->ball.Get()->Trail(), nullptr);
  EXPECT_FLOAT_EQ(TrailTime(), 0.01f);
  preview->AnimateIn();
  // 0.32 s, just short of the bounce at 0.4 s, so the trail must not have grown yet.
  Seconds(kBounceAt * 0.8f);
  EXPECT_FLOAT_EQ(TrailTime(), 0.01f);
  // Now at 0.72 s, which is after the bounce but before the completion would stop the world.
  Seconds(0.4);
  EXPECT_GT(TrailTime(), 0.05f);
  // The clip moves the ball, so its body must be kinematic, or gravity would pull against the
  // animation.
  EXPECT_TRUE(preview->ball.Get()->BallRigidBody()->IsKinematic());
  Timers::SetGameTimeScale(1);
}

TEST_F(PreviewBallTest, ClosingFadesTheBallOnTheUiClockWhileTheWorldStandsStill) {
  preview->SetBall(MakeBall());
  preview->AnimateIn();
  Seconds(kClipSeconds + 0.2);
  // A precondition of the test: with the game's clock still running, a fade tied to the wrong
  // clock would pass too.
  ASSERT_EQ(Timers::GameTimeScale(), 0);
  preview->TransitionOut();
  Seconds(0.5);
  for (auto& sprite : preview->sprites) EXPECT_LT(sprite.Get()->GetColor().a, 0.01f);
  Timers::SetGameTimeScale(1);
}

// Seven frames a second: an unclamped fade would swing the alpha past 0 and back,
// further each frame.
TEST_F(PreviewBallTest, AFadeOverSlowFramesEndsClearWithoutSwingingPastIt) {
  preview->SetBall(MakeBall());
  preview->AnimateIn();
  Seconds(kClipSeconds + 0.2);
  // With no sprites the loops below would check nothing and the test would pass.
  ASSERT_FALSE(preview->sprites.empty());
  preview->TransitionOut();
  for (int frame = 0; frame < 4; ++frame) {
    // Four frames of 0.15 s make 0.6 s. The alpha is checked after each one, since a swing past 0
    // could be over by the last.
    Frames(1, 0.15);
    for (auto& sprite : preview->sprites) {
      float alpha = sprite.Get()->GetColor().a;
      EXPECT_GE(alpha, 0) << frame;
      EXPECT_LE(alpha, 1) << frame;
    }
  }
  for (auto& sprite : preview->sprites) EXPECT_LT(sprite.Get()->GetColor().a, 0.01f);
  Timers::SetGameTimeScale(1);
}

}  // namespace
