/*
 * Runs a real engine with an animation system on a headless platform and steps it frame by frame,
 * so clip timing can be checked without a window. Clips built by one helper stretch the object's x
 * scale over half a second. One test plays such a clip directly and listens for its event; the
 * other feeds a trigger and a bool into a state machine. The checks rest on counted frames of 1/60
 * s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/headless_platform.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;

struct Heard : engine::Component, engine::AnimationEventListener {
  std::vector<std::string> events;
  void OnAnimationEvent(const std::string& name) override { events.push_back(name); }
};

struct AnimationFixture : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  AnimationFixture() { engine.AddSystem<engine::AnimationSystem>(); }
  // The wait after a frame moves time on by 1/60 s, so 10 frames are about 0.17 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      engine.GetPlatform().WaitForNextFrame(1.0 / 60);
    }
  }
};

// Scale starts at 1 and reaches `to` at 0.5 s. The empty path targets the animated object itself.
AnimationClip Grow(const char* name, float to, bool loop) {
  return {
      name, 0.5f, loop, {{"", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.5f, to)}}};
}

using Animation = AnimationFixture;

TEST_F(Animation, AClipPoseAndItsEventsArriveOnTimeEvenWhilePausedIfUnscaled) {
  auto& object = engine.GetWorld().CreateObject("crown");
  auto& heard = object.AddComponent<Heard>();
  auto& player = object.AddComponent<engine::ClipPlayer>();
  AnimationClip reveal = Grow("DiamondToCrown", 3, false);
  reveal.events.push_back({0.25f, "PlayCrownSound"});
  player.AddClip(reveal);
  player.SetUnscaledTime(true);
  engine::Time::SetScale(0);
  ASSERT_TRUE(player.Play("DiamondToCrown"));
  // About 0.17 s, short of the event at 0.25 s; ten more frames pass it, and the last twenty pass
  // the clip's end.
  Frames(10);
  EXPECT_TRUE(heard.events.empty());
  Frames(10);
  EXPECT_EQ(heard.events, std::vector<std::string>{"PlayCrownSound"});
  Frames(20);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 3);
  EXPECT_FALSE(player.IsPlaying());
  // The scale is static and outlives this fixture, so it is put back for later tests.
  engine::Time::SetScale(1);
}

TEST_F(Animation, TriggersAndTruthValuesMoveTheStateMachine) {
  auto& ball = engine.GetWorld().CreateObject("ball");
  auto& animator = ball.AddComponent<Animator>();
  int blink = Animator::StringToHash("Blink"), win = Animator::StringToHash("Win");
  animator.AddState(Grow("Idle", 1, true));
  animator.AddState(Grow("Blink", 0.2f, false));
  animator.AddState(Grow("Win", 2, true));
  // An empty source name matches whichever state is current. A condition holds the parameter,
  // whether it is a trigger, and the value wanted.
  animator.AddTransition({"", "Win", {{win, false, true}}});
  animator.AddTransition({"Win", "Idle", {{win, false, false}}});
  animator.AddTransition({"Idle", "Blink", {{blink, true, true}}});
  // With no condition, this waits for the half-second clip to end; 40 frames are about 0.67 s.
  animator.AddTransition({"Blink", "Idle", {}});
  animator.SetDefaultState("Idle");
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  animator.SetTrigger(blink);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Blink");
  Frames(40);
  EXPECT_EQ(animator.CurrentState(), "Idle");  // back once the blink is over

  animator.SetBool(win, true);
  Frames(5);
  EXPECT_EQ(animator.CurrentState(), "Win");
  // Five frames give about 0.08 s; re-entering Win on every frame would keep this near one frame,
  // 0.017 s.
  EXPECT_GT(animator.StateTime(), 0.05f);  // held, not restarted every frame
  animator.SetBool(win, false);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
