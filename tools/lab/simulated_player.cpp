#include "tools/lab/simulated_player.h"

#include <algorithm>
#include <cmath>

#include "core/score_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/course.h"

namespace lab {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr glm::vec2 kGravity{0, LevelCommon::kGravity};
constexpr float kVelocityJump = 0.5f;   // units a second no flight explains: a bounce
constexpr float kStray = 0.08f;         // units off the plan at the finger's start: plan again
constexpr int kReplanFrames = 6;        // a ball with no plan is looked at again this often
constexpr int kMissedBounceFrames = 4;  // past the planned bounce, the plan is dropped

}  // namespace

const char* OutcomeName(SimulatedPlayer::Outcome outcome) {
  switch (outcome) {
    case SimulatedPlayer::Outcome::Won:
      return "won";
    case SimulatedPlayer::Outcome::Died:
      return "died";
    case SimulatedPlayer::Outcome::TimeUp:
      return "time";
    case SimulatedPlayer::Outcome::Stopped:
      return "stopped";
    case SimulatedPlayer::Outcome::NoLevel:
      return "no level";
  }
  return "";
}

int SimulatedPlayer::TimingSlipFrames() {
  if (style_.timingErrorSeconds <= 0) return 0;
  std::normal_distribution<double> slip(0.0, style_.timingErrorSeconds * 60);
  return static_cast<int>(std::lround(slip(shake_)));
}

glm::vec2 SimulatedPlayer::Slip() {
  if (style_.lineErrorUnits <= 0) return glm::vec2(0);
  std::normal_distribution<float> slip(0.0f, style_.lineErrorUnits);
  float x = slip(shake_);
  return {x, slip(shake_)};
}

std::optional<LinePlan> SimulatedPlayer::MakePlan() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  Ball* ball = level->ball();
  engine::Rigidbody2D* body = ball->BallRigidBody();
  ++plans_;
  PlanRequest request;
  request.ball = {body->Position(), body->Velocity()};
  request.frozen = ball->Frozen();
  request.firstStart = hand_.FramesUntilFree();
  request.pickupPull = style_.pickupPull;
  // The counter on the screen: what a bounce costs where the level counts them.
  if (level->GetGameType() == GameType::MinimumBounces)
    request.bouncesLeft = ScoreManager::BouncesRemaining(level->LevelName());
  request.commitSteps = style_.commitSteps;
  request.sparingMargin = style_.sparingMargin;
  request.onScreen = [this](glm::vec2 world, int framesAhead) {
    return hand_.OnScreen(world, framesAhead);
  };
  return PlanLine(Course::Capture(*level), request);
}

SimulatedPlayer::Outcome SimulatedPlayer::Play(double seconds) {
  const int lastFrame = hand_.Frame() + static_cast<int>(seconds * 60 + 0.5);
  std::optional<LinePlan> plan;
  int planFrame = 0, waitUntil = hand_.Frame(), slipFrames = 0;
  bool sawLevel = false;
  while (hand_.Frame() < lastFrame) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level) {
      hand_.Wait(1);  // the level is built a frame or two after the launch
      continue;
    }
    sawLevel = true;
    if (level->didWinLevel()) return Outcome::Won;
    if (level->didBallDie()) return Outcome::Died;
    if (stop_ && stop_()) return Outcome::Stopped;
    Ball* ball = level->ball();
    PlayerLineDrawer* drawer = level->line();
    engine::Rigidbody2D* body = ball ? ball->BallRigidBody() : nullptr;
    bool ready = body && drawer && drawer->CanDraw() && drawer->LockedTime() <= 0 &&
                 !level->playingIntroAnimation() && !level->IsPaused() && engine::Camera::Main();
    if (!ready) {
      hand_.Wait(1);
      continue;
    }
    const int now = hand_.Frame();
    if (plan && now > planFrame + plan->contactStep + kMissedBounceFrames + std::max(0, slipFrames))
      plan.reset();
    if (!plan && now >= waitUntil) {
      plan = MakePlan();
      planFrame = now;
      if (!plan) waitUntil = now + kReplanFrames;
      // An unsteady hand is early or late; it can't start before now.
      if (plan && Unsteady()) slipFrames = std::max(TimingSlipFrames(), -plan->startFrame);
    }
    if (plan && now == planFrame + plan->startFrame + slipFrames) {
      // A steady hand draws only on the plan; an unsteady one draws as it meant to.
      bool onPlan = Unsteady() || glm::distance(body->Position(), plan->expectedAtStart) <= kStray;
      if (onPlan && hand_.Draw(plan->line.from + Slip(), plan->line.to + Slip())) continue;
      plan.reset();  // the ball strayed, or the line can't be drawn: look again
      waitUntil = now;
      continue;
    }
    glm::vec2 expected = body->Velocity() + kGravity * kFrameSeconds;
    hand_.Wait(1);
    // A velocity that the flight does not explain is a bounce: plan afresh.
    if (LevelCommon::CurrentLevel() != level || level->ball() != ball) continue;
    if (!ball->Frozen() && glm::distance(body->Velocity(), expected) > kVelocityJump) {
      plan.reset();
      waitUntil = hand_.Frame();
    }
  }
  return sawLevel ? Outcome::TimeUp : Outcome::NoLevel;
}

}  // namespace lab
