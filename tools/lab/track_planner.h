// How the simulated player chooses its next line on a track: it foresees the
// ball's flight (walls, bouncy and smashable ones, and the obstacles where they
// will be), tries lines across it at each moment it could meet one, follows each
// bounce on, and scores where the ball could be caught next: further along the
// route, with room around it, pickups taken and smashable walls hit, the finish
// best of all unless a pickup that could still be had is left behind. The most
// promising bounces are checked one bounce deeper, so that it doesn't send the
// ball where no next line can save it. Where the level counts the bounces, it
// spends each for the most ground instead (track_planner.cpp).
#pragma once

#include <functional>
#include <optional>

#include "tools/lab/course.h"
#include "tools/lab/flight.h"

namespace lab {

struct LinePlan {
  int startFrame = 0;   // frames from now until the finger goes down
  int contactStep = 0;  // physics steps from now until the bounce
  DrawnLine line;
  float score = 0;
  glm::vec2 expectedAtStart{0};  // where the ball should be when the finger goes down
};

struct PlanRequest {
  BallState ball;
  bool frozen = false;  // waiting for the first line: it falls once that one is drawn
  int firstStart = 0;   // frames until a line may start
  // How strongly a pickup not yet taken draws the ball (see track_planner.cpp).
  float pickupPull = 0.6f;
  // The bounces off lines that the level still allows; -1 where it doesn't count them.
  int bouncesLeft = -1;
  // Where it counts them: how near its best bounce must be before a line is drawn for
  // it, and how wide a berth the foreseen flight after a bounce gives what kills.
  int commitSteps = 8;
  float sparingMargin = 0.12f;
  // Whether a world point will be on the screen that many frames from now.
  std::function<bool(glm::vec2 world, int framesAhead)> onScreen;
};

// None when no line helps now: the ball is about to finish on its own, or every
// line tried ends badly (look again a little later).
std::optional<LinePlan> PlanLine(const Course& course, const PlanRequest& request);

// Whether the ball, left alone, reaches the finish.
bool CoastsHome(const Course& course, const BallState& ball);

}  // namespace lab
