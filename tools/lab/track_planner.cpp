#include "tools/lab/track_planner.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "tools/lab/aim.h"
#include "tools/lab/hand.h"

namespace lab {
namespace {

constexpr int kForecastSteps = 150;  // how far the flight before a bounce is followed
constexpr int kAfterSteps = 110;     // and the flight after one
// A bounce is met at least this many steps after the one before it: 0.3 s between
// line starts, less the time from a line's start to its bounce.
constexpr int kCatchAfter = Hand::kLineSpacingFrames - Hand::kLineReadySteps + 6;
constexpr float kDeadlyMargin = 0.12f;   // kept between the ball and what kills it
constexpr float kCatchClearance = 1.1f;  // room the ball needs to be caught by a line
constexpr float kClearanceWeight = 1.5f;
constexpr float kClearanceReach = 2.5f;
constexpr float kSmashBonus = 6;    // units of progress a hit on a smashable wall is worth
constexpr float kPickupBonus = 20;  // and a pickup
// A pickup not yet taken pulls the catch point toward it (the request says how
// strongly, in units of progress a unit of distance), out to this far.
constexpr float kPickupReach = 16;
constexpr float kFinishScore = 1e6f;
constexpr float kNoCatch = -1e30f;  // no place to catch the ball: the bounce is no good
constexpr float kFacing = -0.2f;    // a line must face the ball at least this squarely
constexpr int kDeeperChecks = 6;

// Where the level counts bounces, each is spent for the most ground: pickups count for
// nothing, the flight after a bounce is followed much further (bouncy walls carry the
// ball a long way for free), the last bounce allowed must finish, and no line is
// drawn while the best bounce in sight is still to come.
constexpr int kSparingAfterSteps = 330;
constexpr int kSparingDeeperChecks = 12;

struct SearchGrid {
  int contactStep;  // steps between the bounce moments tried
  int degreesStep;  // between the normals tried
  std::vector<float> lengths;
  int window;  // steps of bounce moments tried
};
const SearchGrid kFirstGrid{2, 10, {3, 6, 9, 12.5f}, 70};
const SearchGrid kDeeperGrid{3, 20, {4, 8.5f, 12.5f}, 50};

// How a bounce is scored: what the catch points after it are worth.
struct Scoring {
  float pull = 0;         // of the pickups not yet taken
  float pickupBonus = 0;  // for each pickup taken on the way
  int afterSteps = kAfterSteps;
  float deadlyMargin = kDeadlyMargin;
  bool mustFinish = false;  // the last bounce allowed: only a finish will do

  static Scoring For(const PlanRequest& request, int bouncesLeft) {
    if (bouncesLeft < 0) return {request.pickupPull, kPickupBonus, kAfterSteps, kDeadlyMargin};
    return {0, 0, kSparingAfterSteps, request.sparingMargin, bouncesLeft == 1};
  }
};

struct Candidate {
  int start = 0, contact = 0;
  DrawnLine line;
  Flight after;  // just after the bounce
  float score = 0;
  glm::vec2 atStart{0};
};

std::vector<Flight> Forecast(const Course& course, const Flight& start, int held, int steps,
                             FlightEvent& ends) {
  std::vector<Flight> flight{start};
  ends = FlightEvent::None;
  for (int i = 1; i <= steps; ++i) {
    Flight next = flight.back();
    if (i <= held) {
      ++next.step;  // a waiting ball stays put while the world goes on
      flight.push_back(next);
      continue;
    }
    FlightEvent event = StepFlight(course, next, nullptr, kDeadlyMargin);
    flight.push_back(next);
    if (event == FlightEvent::Died || event == FlightEvent::Won) {
      ends = event;
      break;
    }
  }
  return flight;
}

float Bonus(const Flight& flight, const Flight& base, const Scoring& scoring) {
  return scoring.pickupBonus * static_cast<float>(std::popcount(flight.pickups & ~base.pickups)) +
         kSmashBonus * static_cast<float>(flight.smashHits - base.smashHits);
}

// How far the nearest pickup still to take is from `at`, among those not yet passed;
// each one passed and left behind counts as far away as a pickup can pull from, so
// that carrying the ball past a pickup never looks better than going for it.
float PickupPull(const Course& course, const Flight& flight, glm::vec2 at, float progress,
                 float pull) {
  float nearest = kPickupReach, behind = 0;
  const auto& pickups = course.Pickups();
  for (std::size_t i = 0; i < pickups.size() && i < 32; ++i) {
    if (flight.pickups >> i & 1u) continue;
    if (course.Progress(pickups[i]) < progress - kPickupReach / 2) {
      behind += kPickupReach;
      continue;
    }
    nearest = std::min(nearest, glm::distance(at, pickups[i]));
  }
  return pull * (nearest + behind);
}

// Whether a flight has passed a pickup, not taking it, that was still ahead when it
// began at `base`.
bool LeavesPickup(const Course& course, const Flight& flight, const Flight& base) {
  float from = course.Progress(base.ball.position) - kPickupReach / 2;
  const auto& pickups = course.Pickups();
  for (std::size_t i = 0; i < pickups.size() && i < 32; ++i) {
    if (!(flight.pickups >> i & 1u) && course.Progress(pickups[i]) >= from) return true;
  }
  return false;
}

// What a flight that wins is worth: more than anything else, unless it leaves a
// pickup behind that could still be had by a player who goes after them; then only
// what the finish's place on the route is, so that a catch which goes for the
// pickup first can beat it.
float FinishScore(const Course& course, const Flight& flight, const Flight& base,
                  const Scoring& scoring) {
  if (scoring.pull <= 0 || !LeavesPickup(course, flight, base))
    return kFinishScore - static_cast<float>(flight.step) + Bonus(flight, base, scoring);
  float end = course.RouteLength();
  return end + Bonus(flight, base, scoring) -
         PickupPull(course, flight, flight.ball.position, end, scoring.pull);
}

// The best place to catch the ball after a bounce; kNoCatch when there is none.
float ScoreAfter(const Course& course, Flight flight, const Flight& base, const Scoring& scoring) {
  float best = kNoCatch;
  for (int j = 1; j <= scoring.afterSteps; ++j) {
    FlightEvent event = StepFlight(course, flight, nullptr, scoring.deadlyMargin);
    if (event == FlightEvent::Won)
      return std::max(best, FinishScore(course, flight, base, scoring));
    if (event == FlightEvent::Died) break;
    if (scoring.mustFinish || j < kCatchAfter) continue;
    glm::vec2 at = flight.ball.position;
    float clearance = course.Clearance(at, kClearanceReach, flight.step, flight.broken);
    if (clearance < kCatchClearance) continue;
    float progress = course.Progress(at);
    best = std::max(best, progress + kClearanceWeight * clearance + Bonus(flight, base, scoring) -
                              PickupPull(course, flight, at, progress, scoring.pull));
  }
  return best;
}

bool TouchedEarly(const std::vector<Flight>& forecast, int from, int to, const DrawnLine& line) {
  float reach = line.Reach();
  for (int k = std::max(from, 1); k < to; ++k) {
    if (DistanceToSegment(forecast[static_cast<std::size_t>(k)].ball.position, line.from, line.to) <
        reach) {
      return true;
    }
  }
  return false;
}

void Search(const Course& course, const std::vector<Flight>& forecast, const PlanRequest& request,
            const Scoring& scoring, int firstStart, bool frozen, int frameOffset,
            const SearchGrid& grid, std::vector<Candidate>& out) {
  const int held = frozen ? firstStart + Hand::kLineReadySteps : 0;
  const int first = frozen ? held + 1 : firstStart + Hand::kLineReadySteps;
  const int last = std::min(static_cast<int>(forecast.size()) - 1, first + grid.window);
  for (int c = first; c <= last; c += grid.contactStep) {
    const int start = frozen ? firstStart : c - Hand::kLineReadySteps;
    const BallState& at = forecast[static_cast<std::size_t>(c)].ball;
    if (glm::length(at.velocity) < 1e-3f) continue;
    glm::vec2 heading = glm::normalize(at.velocity);
    for (int degrees = 0; degrees < 360; degrees += grid.degreesStep) {
      float r = glm::radians(static_cast<float>(degrees));
      glm::vec2 normal{std::cos(r), std::sin(r)};
      if (glm::dot(normal, heading) > kFacing) continue;
      for (float length : grid.lengths) {
        DrawnLine line = LineUnder(at, normal, length);
        if (!request.onScreen(line.from, frameOffset + start) ||
            !request.onScreen(line.to, frameOffset + start)) {
          continue;
        }
        if (TouchedEarly(forecast, start + 2, c, line)) continue;
        Flight flight = forecast[static_cast<std::size_t>(c - 1)];
        if (StepFlight(course, flight, &line, kDeadlyMargin) != FlightEvent::LineBounce) continue;
        float score = ScoreAfter(course, flight, forecast.front(), scoring);
        if (score <= kNoCatch) continue;
        out.push_back({start, c, line, flight, score,
                       forecast[static_cast<std::size_t>(start)].ball.position});
      }
    }
  }
}

// How well the ball can go on after this bounce: the best next bounce's score.
float Deeper(const Course& course, const PlanRequest& request, const Scoring& scoring,
             const Candidate& candidate) {
  FlightEvent ends;
  std::vector<Flight> forecast = Forecast(course, candidate.after, 0, kForecastSteps, ends);
  if (ends == FlightEvent::Won)
    return FinishScore(course, forecast.back(), forecast.front(), scoring);
  int firstStart = std::max(0, candidate.start + Hand::kLineSpacingFrames - candidate.contact);
  std::vector<Candidate> next;
  Search(course, forecast, request, scoring, firstStart, false, candidate.contact, kDeeperGrid,
         next);
  float best = kNoCatch;
  for (const Candidate& c : next) best = std::max(best, c.score);
  return best;
}

}  // namespace

bool CoastsHome(const Course& course, const BallState& ball) {
  FlightEvent ends;
  Forecast(course, Flight(ball, 0), 0, kForecastSteps, ends);
  return ends == FlightEvent::Won;
}

std::optional<LinePlan> PlanLine(const Course& course, const PlanRequest& request) {
  Flight now(request.ball, 0);
  if (request.frozen) now.ball.velocity = glm::vec2(0);
  const int held = request.frozen ? request.firstStart + Hand::kLineReadySteps : 0;
  FlightEvent ends;
  std::vector<Flight> forecast = Forecast(course, now, held, kForecastSteps + held, ends);
  const bool sparing = request.bouncesLeft >= 0;
  const Scoring scoring = Scoring::For(request, request.bouncesLeft);
  // A ball on its way home is left alone, unless a line could still win a pickup.
  const bool coasts = !request.frozen && ends == FlightEvent::Won;
  const float coastScore = coasts ? FinishScore(course, forecast.back(), now, scoring) : kNoCatch;
  if (coasts && coastScore >= kFinishScore / 2) return std::nullopt;
  std::vector<Candidate> candidates;
  Search(course, forecast, request, scoring, request.firstStart, request.frozen, 0, kFirstGrid,
         candidates);
  // The last bounce the level allows must finish it.
  if (scoring.mustFinish)
    std::erase_if(candidates, [](const Candidate& c) { return c.score < kFinishScore / 2; });
  if (candidates.empty()) return std::nullopt;
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  if (candidates.front().score <= coastScore) return std::nullopt;
  const Candidate* chosen = &candidates.front();
  if (chosen->score < kFinishScore / 2) {
    const Scoring next = sparing ? Scoring::For(request, request.bouncesLeft - 1) : scoring;
    float bestDeeper = kNoCatch;
    int checks = std::min(sparing ? kSparingDeeperChecks : kDeeperChecks,
                          static_cast<int>(candidates.size()));
    for (int i = 0; i < checks; ++i) {
      float deeper = Deeper(course, request, next, candidates[static_cast<std::size_t>(i)]);
      if (deeper > bestDeeper) {
        bestDeeper = deeper;
        chosen = &candidates[static_cast<std::size_t>(i)];
      }
    }
  }
  // Sparing lines, the ball is left to fly while its best bounce is still to come.
  if (sparing && !request.frozen &&
      chosen->contact > request.firstStart + Hand::kLineReadySteps + request.commitSteps) {
    return std::nullopt;
  }
  return LinePlan{chosen->start, chosen->contact, chosen->line, chosen->score, chosen->atStart};
}

}  // namespace lab
