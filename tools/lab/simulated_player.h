// The simulated player of the track modes. It reads the level to plan but acts only
// through its hand (touches within a person's limits, hand.h). Whenever the ball
// needs a bounce it captures the course, plans a line (track_planner.h), and draws
// it at the planned moment, once the ball is where the plan expects; after every
// bounce, or whenever the ball strays from the plan, it plans again. It is
// deterministic, and its touches replay the run as a drive script.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/lab/hand.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/track_planner.h"

namespace lab {

// How it plays: the same touches every time for the same style.
struct PlayStyle {
  float pickupPull = 0.6f;  // how hard it goes after the pickups; 0: only those on its way
  // Where the level counts bounces (track_planner.h): how long it holds off drawing,
  // and how much room it leaves the ball.
  int commitSteps = 8;
  float sparingMargin = 0.12f;
  // An unsteady hand, for rating how forgiving a level is: each end of each line
  // lands off the plan by a normal error of this many units on each axis, and each
  // line starts off its moment by a normal error of this many seconds. Zero: exact.
  float lineErrorUnits = 0;
  double timingErrorSeconds = 0;
  unsigned unsteadySeed = 1;
};

class SimulatedPlayer {
 public:
  enum class Outcome { Won, Died, TimeUp, Stopped, NoLevel };

  using Style = PlayStyle;

  explicit SimulatedPlayer(LabGame& lab, Style style = {})
      : hand_(lab), style_(style), shake_(style.unsteadySeed) {}

  // Plays the running level until it is won or lost or `seconds` of game have passed.
  Outcome Play(double seconds);
  // Ends a Play early, as Stopped, once this says so; it is asked before every frame.
  void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
  Hand& GetHand() { return hand_; }
  std::vector<std::string> Script() const { return hand_.Script(); }
  int Lines() const { return hand_.Lines(); }
  int Plans() const { return plans_; }

 private:
  std::optional<LinePlan> MakePlan();
  bool Unsteady() const { return style_.lineErrorUnits > 0 || style_.timingErrorSeconds > 0; }
  int TimingSlipFrames();
  glm::vec2 Slip();

  Hand hand_;
  Style style_;
  int plans_ = 0;
  std::mt19937 shake_;
  std::function<bool()> stop_;
};

const char* OutcomeName(SimulatedPlayer::Outcome outcome);

}  // namespace lab
