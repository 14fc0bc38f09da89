// Aiming a bounce, as the strategies of every mode do: the line chosen for a wanted
// velocity sends the ball through the chosen point at the chosen step.
#include <gtest/gtest.h>

#include "tools/lab/aim.h"
#include "tools/lab/course.h"
#include "tools/lab/flight.h"

namespace {

struct AimCase {
  lab::BallState at;  // as the ball meets the line
  glm::vec2 target;
  int steps;
};

TEST(AimBounce, SendsTheBallThroughThePointAskedForAtTheStepAskedFor) {
  const lab::Course open;  // nothing in the way
  const AimCase cases[] = {
      {{{0, 0}, {0, -8}}, {6, 2}, 40},      // falling: up and to the right
      {{{0, 0}, {5, -3}}, {-4, 4}, 50},     // back against the way it came
      {{{2, 1}, {-2, -12}}, {10, -1}, 45},  // fast, sent far and low
  };
  for (const AimCase& c : cases) {
    glm::vec2 wanted = lab::VelocityToReach(c.at.position, c.target, c.steps);
    auto aim = lab::AimBounce(c.at, wanted);
    ASSERT_TRUE(aim);
    EXPECT_LT(aim->errorDegrees, 1.0f);
    // One step before it meets the line, and on from there.
    lab::Flight flight({c.at.position - c.at.velocity * lab::Flight::kStepSeconds, c.at.velocity},
                       0);
    ASSERT_EQ(lab::StepFlight(open, flight, &aim->line), lab::FlightEvent::LineBounce);
    for (int step = 1; step < c.steps; ++step) lab::StepFlight(open, flight);
    EXPECT_LT(glm::distance(flight.ball.position, c.target), 0.5f)
        << c.target.x << ", " << c.target.y;
  }
}

}  // namespace
