// Aiming a bounce: which line to draw under the ball so that it leaves in a chosen
// direction and speed, and which velocity carries it to a chosen point after a
// chosen number of physics steps. Strategies of every mode aim with these.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "tools/lab/flight.h"

namespace lab {

// A line of `length` across `normal` (its side toward the ball), laid where the
// ball in state `at` has just come within its reach: met in the step that ends there.
DrawnLine LineUnder(const BallState& at, glm::vec2 normal, float length);

struct Aim {
  DrawnLine line;
  glm::vec2 velocity{0};   // what the ball will leave the line with
  float errorDegrees = 0;  // between that and the velocity asked for
};

// The line under the ball in state `at` that sends it off as near to `wanted` as a
// line can: the speed sets the length (4 to 15 units a second), and the normal is
// searched. None when the ball isn't moving.
std::optional<Aim> AimBounce(const BallState& at, glm::vec2 wanted);

// The velocity that carries a free ball from `from` to `target` in `steps` physics
// steps, as the physics integrates the flight.
glm::vec2 VelocityToReach(glm::vec2 from, glm::vec2 target, int steps);

}  // namespace lab
