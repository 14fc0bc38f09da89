// The ball's flight as the simulated player foresees it, one physics step at a
// time: gravity, then the move, with the first touch inside the step found and
// answered as the physics answers it (a deadly edge ends the flight, a bouncy one
// reflects the ball whole, a smashable one reflects it more softly and counts a hit
// until it breaks). A drawn line can be laid in its path; the ball then leaves it
// by the game's own line bounce. Pickups passed and the finish are noted.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "tools/lab/course.h"

namespace lab {

struct BallState {
  glm::vec2 position{0}, velocity{0};
};

// A drawn line as the physics sees it.
struct DrawnLine {
  glm::vec2 from{0}, to{0};
  float Length() const { return glm::distance(from, to); }
  // How near the ball's centre comes before it touches.
  float Reach() const;
  float Bounciness() const;
};

enum class FlightEvent { None, Died, Won, Bounced, LineBounce };

struct Flight {
  static constexpr float kBallRadius = 0.5f;
  static constexpr float kStepSeconds = 1.0f / 60.0f;
  static constexpr int kMaxWalls = 16;
  // The physics keeps a thin skin around every edge: the ball touches this much sooner.
  static constexpr float kSkin = 0.01f;
  // A trigger is seen to be entered a step after the ball first overlaps it.
  static constexpr int kTriggerLagSteps = 2;

  BallState ball;
  int step = 0;                              // physics steps since the course was captured
  unsigned broken = 0;                       // smashable walls broken, by bit
  unsigned pickups = 0;                      // pickups passed, by bit of Course::Pickups()
  int smashHits = 0;                         // hits counted on smashable walls
  int inFinish = 0;                          // steps in a row overlapping the finish
  std::array<int, kMaxWalls> hits{};         // per smashable wall
  std::array<int, kMaxWalls> lastHitStep{};  // when it was last counted

  Flight() { lastHitStep.fill(-1000); }
  Flight(BallState start, int atStep) : Flight() {
    ball = start;
    step = atStep;
  }
};

// One physics step. With `line` the ball may bounce off it (the event says so);
// `deadlyMargin` keeps the ball that much further from what kills it.
FlightEvent StepFlight(const Course& course, Flight& flight, const DrawnLine* line = nullptr,
                       float deadlyMargin = 0);

// The game's line bounce: what the ball leaves a line with, having met it at
// `incoming` where the line's normal toward the ball is `normal`.
glm::vec2 LineBounce(glm::vec2 incoming, glm::vec2 normal, float bounciness);

}  // namespace lab
