#include "tools/lab/arena_player.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/score_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/arena_world.h"
#include "tools/lab/course.h"
#include "tools/lab/hand.h"

namespace lab {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr glm::vec2 kGravity{0, LevelCommon::kGravity};
constexpr float kBallRadius = 0.5f;
constexpr int kLookAheadFrames = 80;  // the flight before a bounce that is followed
constexpr int kSurvivalFrames = 75;   // and the flight after one, in survival
constexpr int kRingFrames = 150;      // and in the rings, long enough to reach a side
constexpr int kAfterSafeFrames = 45;  // the flight followed past a safe bounce
constexpr int kWorldFrames = kLookAheadFrames + kRingFrames + kAfterSafeFrames;
constexpr int kContactStep = 2;
constexpr int kAngleStep = 10;  // degrees
constexpr float kLengths[] = {1.5f, 3, 5, 8, PlayerLineDrawer::kMaxLength};
constexpr float kScreenMargin = 24;     // pixels
constexpr float kDeadlyMargin = 0.15f;  // units kept from anything deadly
constexpr float kClearanceCap = 2.5f;
constexpr int kReplanFrames = 6;  // a ball with no plan is looked at again this often
constexpr int kMissedBounceFrames = 4;
constexpr float kVelocityJump = 0.5f;
constexpr float kLineTooClose = 0.25f;  // units between the ball at a line and any wall
constexpr float kLineRoom = 0.6f;       // and the room that is wanted there
constexpr float kCrampedCost = 300;
constexpr glm::vec2 kReleaseCorner{-0.7f, 0.6f};  // of the room's half size
constexpr float kReleaseLength = 1.5f;
// The rings: how soon after a safe bounce the ball may meet the ring again and
// still be caught by the next line.
constexpr int kCatchableFrames = 32;
constexpr float kSafeHit = 1000;        // a point that leaves the ball catchable
constexpr float kRiskyPointBonus = 20;  // frames a point is worth when it may not be

float Rounded(float pixels) { return std::round(pixels * 100) / 100; }

}  // namespace

bool ArenaPlayer::InArena() {
  GameType type = LevelCommon::CurrentGameType();
  return LevelCommon::CurrentLevel() &&
         (type == GameType::Survival || type == GameType::Switching ||
          type == GameType::ColorMatch);
}

void ArenaPlayer::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    lab_.Frames(1);
    ++frame_;
    ++framesSinceTouch_;
  }
}

void ArenaPlayer::FlushWait() {
  if (framesSinceTouch_ > 0)
    script_.push_back(fmt::format("wait {:.6f}", framesSinceTouch_ / 60.0));
  framesSinceTouch_ = 0;
}

void ArenaPlayer::ReadScore() {
  score_ = survival_ ? ScoreManager::CurrentTime() : SwitchingLevel::Bounces();
}

SimulatedPlayer::Outcome ArenaPlayer::Play(double seconds) {
  const int lastFrame = frame_ + static_cast<int>(seconds * 60 + 0.5);
  std::optional<Plan> plan;
  int planFrame = 0, waitUntil = frame_;
  bool sawLevel = false;
  while (frame_ < lastFrame) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level || !InArena()) {
      Step(1);
      continue;
    }
    sawLevel = true;
    survival_ = level->GetGameType() == GameType::Survival;
    if (level->didBallDie()) {
      ReadScore();
      return SimulatedPlayer::Outcome::Died;
    }
    ReadScore();
    Ball* ball = level->ball();
    PlayerLineDrawer* drawer = level->line();
    engine::Rigidbody2D* body = ball ? ball->BallRigidBody() : nullptr;
    bool ready = body && drawer && drawer->CanDraw() && drawer->LockedTime() <= 0 &&
                 !level->playingIntroAnimation() && !level->IsPaused() && engine::Camera::Main();
    if (!ready) {
      plan.reset();
      Step(1);
      continue;
    }
    if (plan && frame_ > planFrame + plan->contactFrame + kMissedBounceFrames) plan.reset();
    // While the ring's safe stretch moves, what looks safe is about to change.
    auto* ring = dynamic_cast<SwitchingLevel*>(level);
    bool settling = ring && ring->inWallTransition();
    if (!plan && frame_ >= waitUntil && !settling) {
      plan = MakePlan();
      planFrame = frame_;
      if (!plan) waitUntil = frame_ + kReplanFrames;
    }
    if (plan && frame_ == planFrame + plan->startFrame) {
      DrawLine(*plan);
      if (plan->release) plan.reset();
      continue;
    }
    glm::vec2 expected = body->Velocity() + kGravity * kFrameSeconds;
    Step(1);
    if (LevelCommon::CurrentLevel() != level || level->ball() != ball) continue;
    // A velocity that the flight does not explain is a bounce: plan afresh.
    if (!ball->Frozen() && glm::distance(body->Velocity(), expected) > kVelocityJump) plan.reset();
  }
  ReadScore();
  return sawLevel ? SimulatedPlayer::Outcome::TimeUp : SimulatedPlayer::Outcome::NoLevel;
}

std::optional<ArenaPlayer::Plan> ArenaPlayer::MakePlan() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  Ball* ball = level->ball();
  engine::Rigidbody2D* body = ball->BallRigidBody();
  engine::Camera* camera = engine::Camera::Main();
  const ArenaWorld world = ArenaWorld::Capture(*level, kWorldFrames);
  const int firstStart = std::max(0, lastLineStart_ + Hand::kLineSpacingFrames - frame_);
  if (ball->Frozen()) {
    // The first line only lets the ball fall: a short one high in a corner, clear of
    // it, so the next can be aimed at a ball on the move.
    glm::vec2 from = world.RoomCentre() + world.RoomHalfSize() * kReleaseCorner;
    return Plan{firstStart, firstStart + Hand::kDrawFrames + 1,
                from,       from + glm::vec2(kReleaseLength, 0),
                0,          true};
  }

  // The flight as it stands, until the ball meets anything.
  std::vector<BallState> flight{{body->Position(), body->Velocity()}};
  for (int frame = 1; frame <= kLookAheadFrames; ++frame) {
    BallState next = flight.back();
    next.velocity += kGravity * kFrameSeconds;
    next.position += next.velocity * kFrameSeconds;
    flight.push_back(next);
    if (world.Touching(frame, next.position, kBallRadius)) break;
  }

  glm::ivec2 screen = camera->PixelSize();
  auto onScreen = [&](glm::vec2 point) {
    glm::vec3 pixels = camera->WorldToScreenPoint(glm::vec3(point, 0));
    return pixels.x > kScreenMargin && pixels.y > kScreenMargin &&
           pixels.x < static_cast<float>(screen.x) - kScreenMargin &&
           pixels.y < static_cast<float>(screen.y) - kScreenMargin;
  };
  std::optional<Plan> best;
  const int lastContact = static_cast<int>(flight.size()) - 1;
  for (int contact = firstStart + Hand::kDrawFrames + 2; contact <= lastContact;
       contact += kContactStep) {
    const BallState& at = flight[static_cast<std::size_t>(contact)];
    glm::vec2 heading =
        glm::length(at.velocity) > 1e-3f ? glm::normalize(at.velocity) : glm::vec2(0, -1);
    int startFrame = contact - Hand::kDrawFrames - 2;
    int drawnFrame = startFrame + Hand::kDrawFrames + 1;
    for (int degrees = 0; degrees < 360; degrees += kAngleStep) {
      float radians = glm::radians(static_cast<float>(degrees));
      glm::vec2 normal{std::cos(radians), std::sin(radians)};
      if (glm::dot(normal, heading) > -0.2f) continue;
      glm::vec2 along{-normal.y, normal.x};
      for (float length : kLengths) {
        float reach = kBallRadius + PlayerLineDrawer::ThicknessFor(length) / 2;
        glm::vec2 centre = at.position - normal * (reach - 0.05f);
        glm::vec2 from = centre - along * (length / 2), to = centre + along * (length / 2);
        if (!onScreen(from) || !onScreen(to)) continue;
        // Where the flight first meets the finished line.
        int met = -1;
        glm::vec2 nearest{0};
        for (int frame = 1; frame <= contact; ++frame) {
          if (DistanceToSegment(flight[static_cast<std::size_t>(frame)].position, from, to,
                                &nearest) < reach) {
            met = frame;
            break;
          }
        }
        if (met <= drawnFrame) continue;
        BallState state = flight[static_cast<std::size_t>(met)];
        // A bounce against a wall as well as the line goes where no one can tell, and
        // one close by is not much surer.
        if (world.Touching(met, state.position, kBallRadius + kLineTooClose)) continue;
        bool cramped = world.Touching(met, state.position, kBallRadius + kLineRoom).has_value();
        glm::vec2 facing = state.position - nearest;
        if (glm::length(facing) < 1e-4f) continue;
        facing = glm::normalize(facing);
        if (glm::dot(state.velocity, facing) >= 0) continue;
        glm::vec2 reflected = state.velocity - 2 * glm::dot(state.velocity, facing) * facing;
        state.velocity =
            Ball::LineBounceVelocity(reflected, facing, PlayerLineDrawer::BouncinessFor(length));
        float score = Judge(world, state, met) - (cramped ? kCrampedCost : 0);
        if (best && score <= best->score) continue;
        best = Plan{startFrame, met, from, to, score};
      }
    }
  }
  return best;
}

float ArenaPlayer::Judge(const ArenaWorld& world, BallState state, int contactFrame) const {
  return survival_ ? JudgeSurvival(world, state, contactFrame)
                   : JudgeRing(world, state, contactFrame);
}

// Survival: the longer the ball stays clear, and the more room it keeps, the better;
// a ball near the middle of the room, not rushing, is the easiest to save again.
float ArenaPlayer::JudgeSurvival(const ArenaWorld& world, BallState state, int contactFrame) const {
  float room = 0;
  int alive = 0;
  for (int frame = 1; frame <= kSurvivalFrames; ++frame) {
    state.velocity += kGravity * kFrameSeconds;
    state.position += state.velocity * kFrameSeconds;
    float clearance =
        world.DeadlyClearance(contactFrame + frame, state.position, kClearanceCap + kBallRadius) -
        kBallRadius;
    if (clearance < kDeadlyMargin) break;
    alive = frame;
    room += std::min(clearance, kClearanceCap);
  }
  glm::vec2 fromCentre =
      (state.position - world.RoomCentre()) / glm::max(world.RoomHalfSize(), glm::vec2(1));
  float offCentre = alive == kSurvivalFrames ? glm::length(fromCentre) : 1;
  return static_cast<float>(alive) * 4 + room - 20 * offCentre;
}

// The rings: the ball should meet a safe segment before anything deadly, and come
// back off it with time left to catch it again once the stretch has moved. Failing
// that, the flight that keeps the ball out of trouble longest.
float ArenaPlayer::JudgeRing(const ArenaWorld& world, BallState state, int contactFrame) const {
  for (int frame = 1; frame <= kRingFrames; ++frame) {
    state.velocity += kGravity * kFrameSeconds;
    state.position += state.velocity * kFrameSeconds;
    int now = contactFrame + frame;
    if (world.DeadlyClearance(now, state.position, 1) < kBallRadius + kDeadlyMargin)
      return static_cast<float>(frame);
    std::optional<ArenaWorld::Touch> touch = world.Touching(now, state.position, kBallRadius);
    if (!touch) continue;
    glm::vec2 n = touch->normal;
    if (glm::dot(state.velocity, n) < 0) state.velocity -= 2 * glm::dot(state.velocity, n) * n;
    if (touch->kind != ArenaWorld::Kind::Safe) continue;
    // Past the safe bounce the stretch moves, so any later touch may be deadly.
    int free = 0;
    BallState after = state;
    for (; free < kAfterSafeFrames; ++free) {
      after.velocity += kGravity * kFrameSeconds;
      after.position += after.velocity * kFrameSeconds;
      if (free > 3 && world.Touching(now + free, after.position, kBallRadius + 0.3f)) break;
    }
    if (free < kCatchableFrames) return static_cast<float>(frame + free + kRiskyPointBonus);
    return kSafeHit + static_cast<float>(free) - static_cast<float>(frame) * 0.5f -
           glm::length(state.velocity);
  }
  return kRingFrames;
}

// The drag as a drive script's `drag` makes it, so the recorded steps replay it.
void ArenaPlayer::DrawLine(const Plan& plan) {
  engine::Camera* camera = engine::Camera::Main();
  glm::vec3 fromPixels = camera->WorldToScreenPoint(glm::vec3(plan.from, 0));
  glm::vec3 toPixels = camera->WorldToScreenPoint(glm::vec3(plan.to, 0));
  glm::vec2 from{Rounded(fromPixels.x), Rounded(fromPixels.y)};
  glm::vec2 to{Rounded(toPixels.x), Rounded(toPixels.y)};
  FlushWait();
  script_.push_back(
      fmt::format("drag {:.2f} {:.2f} {:.2f} {:.2f} 0.1", from.x, from.y, to.x, to.y));
  lastLineStart_ = frame_;
  ++lines_;
  lab_.Press(from);
  for (int i = 1; i <= Hand::kDrawFrames; ++i) {
    Step(1);
    lab_.MoveTo(from +
                (to - from) * (static_cast<float>(i) / static_cast<float>(Hand::kDrawFrames)));
  }
  lab_.Release(to);
  Step(1);
  framesSinceTouch_ = 0;
}

}  // namespace lab
