#include "tools/lab/simulated_player.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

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
constexpr float kBallRadius = 0.5f;
constexpr int kLookAheadFrames = 90;     // how far the flight before a bounce is followed
constexpr int kAfterBounceFrames = 100;  // and the flight after one
constexpr int kContactStep = 2;          // frames between the bounce times tried
constexpr int kAngleStep = 10;           // degrees between the bounce directions tried
constexpr float kLengths[] = {3, 6, 9, PlayerLineDrawer::kMaxLength};
constexpr float kScreenMargin = 24;            // pixels kept clear at the screen's edges
constexpr float kRecoverableClearance = 1.1f;  // room left under the ball for the next line
constexpr float kClearanceWeight = 1.5f;
constexpr float kClearanceReach = 2.5f;
constexpr float kFinishScore = 1e6f;
constexpr float kVelocityJump = 0.5f;   // units a second no flight explains: a bounce
constexpr int kReplanFrames = 10;       // a ball with no plan is looked at again this often
constexpr int kMissedBounceFrames = 4;  // past the planned contact, the plan is dropped

struct BallState {
  glm::vec2 position, velocity;
};

BallState Advance(BallState state) {
  state.velocity += kGravity * kFrameSeconds;
  state.position += state.velocity * kFrameSeconds;
  return state;
}

bool HitsWall(const Course& course, glm::vec2 position) {
  return course.Clearance(position, kBallRadius) < kBallRadius;
}

// The flight as it stands: `held` frames still (a frozen ball waiting for its
// first line), then falling, until a wall or the finish or the look-ahead's end.
std::vector<BallState> Forecast(const Course& course, BallState start, int held, bool& ends) {
  std::vector<BallState> flight{start};
  ends = false;
  for (int frame = 1; frame <= kLookAheadFrames; ++frame) {
    BallState next = frame <= held ? flight.back() : Advance(flight.back());
    flight.push_back(next);
    if (HitsWall(course, next.position)) break;
    if (course.InFinish(next.position, kBallRadius)) {
      ends = true;
      break;
    }
  }
  return flight;
}

// How good a bounce off `line` is: the furthest along the route the ball gets, at a
// point with room for the next line, before it meets a wall. Negative when the
// bounce is not reached cleanly or the ball dies too soon after it.
float ScoreLine(const Course& course, const std::vector<BallState>& flight, glm::vec2 from,
                glm::vec2 to, int drawnFrame, int& contactFrame) {
  float length = glm::distance(from, to);
  float reach = kBallRadius + PlayerLineDrawer::ThicknessFor(length) / 2;
  contactFrame = -1;
  BallState state{};
  for (int frame = 1; frame < static_cast<int>(flight.size()); ++frame) {
    glm::vec2 nearest;
    if (DistanceToSegment(flight[static_cast<std::size_t>(frame)].position, from, to, &nearest) <
        reach) {
      if (frame <= drawnFrame) return -1;  // met while still being drawn
      contactFrame = frame;
      state = flight[static_cast<std::size_t>(frame)];
      glm::vec2 normal = state.position - nearest;
      if (glm::length(normal) < 1e-4f) return -1;
      normal = glm::normalize(normal);
      if (glm::dot(state.velocity, normal) >= 0) return -1;
      glm::vec2 reflected = state.velocity - 2 * glm::dot(state.velocity, normal) * normal;
      state.velocity =
          Ball::LineBounceVelocity(reflected, normal, PlayerLineDrawer::BouncinessFor(length));
      break;
    }
  }
  if (contactFrame < 0) return -1;
  float best = -1;
  for (int frame = 1; frame <= kAfterBounceFrames; ++frame) {
    state = Advance(state);
    if (course.InFinish(state.position, kBallRadius)) return kFinishScore - frame;
    float clearance = course.Clearance(state.position, kClearanceReach);
    if (clearance < kBallRadius) break;
    if (frame < SimulatedPlayer::kLineSpacingFrames || clearance < kRecoverableClearance) continue;
    best = std::max(best, course.Progress(state.position) + kClearanceWeight * clearance);
  }
  return best;
}

float Rounded(float pixels) { return std::round(pixels * 100) / 100; }

}  // namespace

const char* OutcomeName(SimulatedPlayer::Outcome outcome) {
  switch (outcome) {
    case SimulatedPlayer::Outcome::Won:
      return "won";
    case SimulatedPlayer::Outcome::Died:
      return "died";
    case SimulatedPlayer::Outcome::TimeUp:
      return "time";
    case SimulatedPlayer::Outcome::NoLevel:
      return "no level";
  }
  return "";
}

void SimulatedPlayer::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (auto* camera = engine::Camera::Main()) lastCamera_ = camera->GetTransform().Position();
    lab_.Frames(1);
    ++frame_;
    ++framesSinceTouch_;
  }
}

void SimulatedPlayer::FlushWait() {
  if (framesSinceTouch_ > 0)
    script_.push_back(fmt::format("wait {:.6f}", framesSinceTouch_ / 60.0));
  framesSinceTouch_ = 0;
}

SimulatedPlayer::Outcome SimulatedPlayer::Play(double seconds) {
  const int lastFrame = frame_ + static_cast<int>(seconds * 60 + 0.5);
  std::optional<Plan> plan;
  int planFrame = 0, waitUntil = frame_;
  bool sawLevel = false;
  while (frame_ < lastFrame) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level) {
      Step(1);  // the level is built a frame or two after the launch
      continue;
    }
    sawLevel = true;
    if (level->didWinLevel()) return Outcome::Won;
    if (level->didBallDie()) return Outcome::Died;
    Ball* ball = level->ball();
    PlayerLineDrawer* drawer = level->line();
    engine::Rigidbody2D* body = ball ? ball->BallRigidBody() : nullptr;
    bool ready = body && drawer && drawer->CanDraw() && drawer->LockedTime() <= 0 &&
                 !level->playingIntroAnimation() && !level->IsPaused() && engine::Camera::Main();
    if (!ready) {
      Step(1);
      continue;
    }
    if (plan && frame_ > planFrame + plan->contactFrame + kMissedBounceFrames) plan.reset();
    if (!plan && frame_ >= waitUntil) {
      plan = MakePlan(Course::Capture(*level));
      planFrame = frame_;
      if (!plan) waitUntil = frame_ + kReplanFrames;
    }
    if (plan && frame_ == planFrame + plan->startFrame) {
      DrawLine(*plan);
      continue;
    }
    glm::vec2 expected = body->Velocity() + kGravity * kFrameSeconds;
    Step(1);
    // A velocity that the flight does not explain is a bounce: plan afresh.
    if (LevelCommon::CurrentLevel() != level || level->ball() != ball) continue;
    if (!ball->Frozen() && glm::distance(body->Velocity(), expected) > kVelocityJump) {
      plan.reset();
      waitUntil = frame_;
    }
  }
  return sawLevel ? Outcome::TimeUp : Outcome::NoLevel;
}

std::optional<SimulatedPlayer::Plan> SimulatedPlayer::MakePlan(const Course& course) {
  LevelCommon* level = LevelCommon::CurrentLevel();
  Ball* ball = level->ball();
  engine::Rigidbody2D* body = ball->BallRigidBody();
  engine::Camera* camera = engine::Camera::Main();
  const bool frozen = ball->Frozen();
  BallState start{body->Position(), frozen ? glm::vec2(0) : body->Velocity()};
  const int firstStart = std::max(0, lastLineStart_ + kLineSpacingFrames - frame_);
  // A frozen ball falls once the line is finished, the frame the finger lifts.
  const int held = frozen ? firstStart + kDrawFrames + 1 : 0;
  bool reachesFinish = false;
  std::vector<BallState> flight = Forecast(course, start, held, reachesFinish);
  if (reachesFinish) return std::nullopt;

  glm::ivec2 screen = camera->PixelSize();
  auto onScreen = [&](glm::vec2 world) {
    glm::vec3 pixels = camera->WorldToScreenPoint(glm::vec3(world, 0));
    return pixels.x > kScreenMargin && pixels.y > kScreenMargin &&
           pixels.x < static_cast<float>(screen.x) - kScreenMargin &&
           pixels.y < static_cast<float>(screen.y) - kScreenMargin;
  };
  std::optional<Plan> best;
  const int lastContact = static_cast<int>(flight.size()) - 1;
  for (int contact = firstStart + kDrawFrames + 2; contact <= lastContact;
       contact += kContactStep) {
    const BallState& at = flight[static_cast<std::size_t>(contact)];
    if (glm::length(at.velocity) < 1e-3f) continue;
    int startFrame = contact - kDrawFrames - 2;
    for (int degrees = 0; degrees < 360; degrees += kAngleStep) {
      float radians = glm::radians(static_cast<float>(degrees));
      glm::vec2 normal{std::cos(radians), std::sin(radians)};
      if (glm::dot(normal, glm::normalize(at.velocity)) > -0.2f) continue;
      glm::vec2 along{-normal.y, normal.x};
      for (float length : kLengths) {
        float reach = kBallRadius + PlayerLineDrawer::ThicknessFor(length) / 2;
        glm::vec2 centre = at.position - normal * (reach - 0.05f);
        glm::vec2 from = centre - along * (length / 2), to = centre + along * (length / 2);
        if (!onScreen(from) || !onScreen(to)) continue;
        int contactFrame = 0;
        float score =
            ScoreLine(course, flight, from, to, startFrame + kDrawFrames + 1, contactFrame);
        if (score < 0 || (best && score <= best->score)) continue;
        best = Plan{startFrame, contactFrame, from, to, score};
      }
    }
  }
  return best;
}

// The drag as a drive script's `drag` makes it, so the recorded step replays it: the
// finger goes down, moves evenly for 0.1 s and lifts. The camera moves meanwhile, so
// the far end is aimed where the camera will be.
void SimulatedPlayer::DrawLine(const Plan& plan) {
  engine::Camera* camera = engine::Camera::Main();
  glm::vec2 cameraNow = camera->GetTransform().Position();
  glm::vec2 drift = (cameraNow - lastCamera_) * static_cast<float>(kDrawFrames);
  glm::vec3 fromPixels = camera->WorldToScreenPoint(glm::vec3(plan.from, 0));
  glm::vec3 toPixels = camera->WorldToScreenPoint(glm::vec3(plan.to - drift, 0));
  glm::vec2 from{Rounded(fromPixels.x), Rounded(fromPixels.y)};
  glm::vec2 to{Rounded(toPixels.x), Rounded(toPixels.y)};
  FlushWait();
  script_.push_back(
      fmt::format("drag {:.2f} {:.2f} {:.2f} {:.2f} 0.1", from.x, from.y, to.x, to.y));
  lastLineStart_ = frame_;
  ++lines_;
  lab_.Press(from);
  for (int i = 1; i <= kDrawFrames; ++i) {
    Step(1);
    lab_.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(kDrawFrames)));
  }
  lab_.Release(to);
  Step(1);
  framesSinceTouch_ = 0;
}

}  // namespace lab
