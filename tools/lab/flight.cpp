/*
 * Advances a foreseen ball by one fixed step per call, changing the caller's Flight in place.
 * StepFlight applies gravity, then tries the drawn line, and only if that is not touched does it
 * ask the course for the nearest surface. Each bounce winds the ball back to the touch and spends
 * the rest of the step at the reflected speed. Smash hits, pickups and finish steps build up in
 * the Flight, so one Flight must be stepped in order.
 */
#include "tools/lab/flight.h"

#include <algorithm>
#include <cmath>

#include "core/game_settings.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "gameplay/props/smashable_wall.h"

namespace lab {
namespace {

constexpr glm::vec2 kGravity{0, LevelCommon::kGravity};
constexpr float kCoinRadius = 0.55f;  // the coins' trigger
// Adding 0.999 before the cast rounds a part step up: 6.6 steps become 7.
constexpr int kSameHitSteps = static_cast<int>(SmashableWall::kSameHitSeconds * 60 + 0.999);
constexpr int kSearchRounds = 8;  // halvings that find where in a step a line is touched

glm::vec2 Normalized(glm::vec2 v) {
  float length = glm::length(v);
  // Too short a vector gives exactly zero, which callers test for before choosing another normal.
  return length > 1e-5f ? v / length : glm::vec2(0);
}

// Where on the way from `a` to `b` the ball first comes within `reach` of the line.
float TouchFraction(glm::vec2 a, glm::vec2 b, const DrawnLine& line, float reach) {
  if (DistanceToSegment(a, line.from, line.to) <= reach) return 0;
  float low = 0, high = 1;
  for (int i = 0; i < kSearchRounds; ++i) {
    float mid = (low + high) / 2;
    if (DistanceToSegment(a + (b - a) * mid, line.from, line.to) <= reach) {
      high = mid;
    } else {
      low = mid;
    }
  }
  // `high` is the touching side of the bracket, given that `b` is within reach, which the caller
  // has checked. Eight halvings narrow it to 1/256 of the step.
  return high;
}

bool BounceOffLine(Flight& flight, glm::vec2 from, glm::vec2 moved, const DrawnLine& line) {
  float reach = line.Reach();
  if (DistanceToSegment(moved, line.from, line.to) >= reach) return false;
  float fraction = TouchFraction(from, moved, line, reach);
  glm::vec2 touch = from + (moved - from) * fraction;
  glm::vec2 closest;
  DistanceToSegment(touch, line.from, line.to, &closest);
  glm::vec2 normal = Normalized(touch - closest);
  // With the centre on the line there is no side to push toward, so the ball is sent back against
  // its motion.
  if (normal == glm::vec2(0)) normal = Normalized(-flight.ball.velocity);
  glm::vec2 v = flight.ball.velocity;
  glm::vec2 reflected = glm::dot(v, normal) < 0 ? v - 2 * glm::dot(v, normal) * normal : v;
  // The physics stops the ball where it touches and lets it run the rest of the step
  // with the reflected speed; the game then gives it the line's bounce.
  flight.ball.position = touch + reflected * ((1 - fraction) * Flight::kStepSeconds);
  // Takes the incoming `v`, not `reflected`, because LineBounce does its own reflecting.
  flight.ball.velocity = LineBounce(v, normal, line.Bounciness());
  return true;
}

void CountSmashHit(Flight& flight, int wall, int hitsLeft) {
  if (wall < 0 || wall >= Flight::kMaxWalls) return;
  std::size_t w = static_cast<std::size_t>(wall);
  // A hit ignored here leaves lastHitStep alone, so the window runs from the last counted hit.
  if (flight.step - flight.lastHitStep[w] < kSameHitSteps) return;
  flight.lastHitStep[w] = flight.step;
  ++flight.hits[w];
  ++flight.smashHits;
  if (flight.hits[w] >= hitsLeft) flight.broken |= 1u << wall;
}

}  // namespace

float DrawnLine::Reach() const {
  return Flight::kBallRadius + Flight::kSkin + PlayerLineDrawer::ThicknessFor(Length()) / 2;
}

float DrawnLine::Bounciness() const { return PlayerLineDrawer::BouncinessFor(Length()); }

glm::vec2 LineBounce(glm::vec2 incoming, glm::vec2 normal, float bounciness) {
  glm::vec2 reflected = incoming - 2 * glm::dot(incoming, normal) * normal;
  // A ball already leaving the line must not be turned back into it.
  if (glm::dot(incoming, normal) >= 0) reflected = incoming;
  return Ball::LineBounceVelocity(reflected, normal, bounciness);
}

FlightEvent StepFlight(const Course& course, Flight& flight, const DrawnLine* line,
                       float deadlyMargin) {
  const float r = Flight::kBallRadius + Flight::kSkin;
  glm::vec2 from = flight.ball.position;
  flight.ball.velocity += kGravity * Flight::kStepSeconds;
  glm::vec2 moved = from + flight.ball.velocity * Flight::kStepSeconds;
  ++flight.step;
  if (line && BounceOffLine(flight, from, moved, *line)) return FlightEvent::LineBounce;

  FlightEvent event = FlightEvent::None;
  // The search radius covers the wider deadly test below as well as the plain touch.
  Contact contact = course.Nearest(moved, r + deadlyMargin + 0.01f, flight.step, flight.broken);
  if (contact.surface == Surface::Deadly) {
    if (contact.distance < r + deadlyMargin) return FlightEvent::Died;
  } else if (contact.distance < r) {
    glm::vec2 normal = Normalized(moved - contact.closest);
    // A negative distance means the centre is inside the shape, where the difference points
    // inward.
    if (contact.distance < 0) normal = -normal;
    if (normal == glm::vec2(0)) normal = Normalized(-flight.ball.velocity);
    glm::vec2 relative = flight.ball.velocity - contact.surfaceVelocity;
    float approach = glm::dot(relative, normal);
    if (approach < 0) {
      // Back to where it touched, then on with the reflected speed.
      float depth = r - contact.distance;
      // Time since the touch: a depth of 0.05 at approach -6 gives about 0.0083 s, half a step.
      float back = std::clamp(depth / -approach, 0.0f, Flight::kStepSeconds);
      glm::vec2 touch = moved - flight.ball.velocity * back;
      // Restitution 1 turns an approach of -6 into +6 along the normal, and 0.5 into +3.
      flight.ball.velocity -= (1 + contact.restitution) * approach * normal;
      moved = touch + flight.ball.velocity * back;
      event = FlightEvent::Bounced;
      if (contact.surface == Surface::Smashy) {
        const auto& walls = course.SmashWalls();
        int left = contact.wall >= 0 && contact.wall < static_cast<int>(walls.size())
                       ? walls[static_cast<std::size_t>(contact.wall)].hitsLeft
                       : GameSettings::HitsToSmashWall();
        CountSmashHit(flight, contact.wall, left);
      }
    }
  }
  flight.ball.position = moved;
  flight.pickups |= course.PickupsAt(moved, r + kCoinRadius);
  // One step outside resets the count, so only unbroken overlap wins.
  flight.inFinish = course.InFinish(moved, r) ? flight.inFinish + 1 : 0;
  if (flight.inFinish >= Flight::kTriggerLagSteps) return FlightEvent::Won;
  return event;
}

}  // namespace lab
