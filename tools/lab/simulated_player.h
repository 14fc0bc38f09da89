// The simulated player. It reads the level to plan but acts only through touches,
// within a person's limits: one finger, both ends of each line on the screen, at
// least 0.1 s to draw a line and 0.3 s from the start of one line to the start of
// the next. Each time the ball needs a bounce it predicts the flight, tries lines
// under it and keeps the one whose bounce carries the ball furthest along the
// route without touching a wall; after every bounce it plans again. It is
// deterministic, and every touch it makes is kept as a drive script that replays
// the run.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/lab_game.h"

namespace lab {

class Course;

class SimulatedPlayer {
 public:
  enum class Outcome { Won, Died, TimeUp, NoLevel };

  static constexpr int kDrawFrames = 6;          // 0.1 s at 60 frames a second
  static constexpr int kLineSpacingFrames = 18;  // 0.3 s between line starts

  explicit SimulatedPlayer(LabGame& lab) : lab_(lab) {}

  // Plays the running level until it is won or lost or `seconds` have passed.
  Outcome Play(double seconds);
  // The touches made so far as drive steps (waits and drags), one a line.
  const std::vector<std::string>& Script() const { return script_; }
  int Lines() const { return lines_; }

  struct Plan {
    int startFrame = 0;  // frames from now to the finger going down
    int contactFrame = 0;
    glm::vec2 from{0}, to{0};  // the line's ends, world units
    float score = 0;
  };

 private:
  std::optional<Plan> MakePlan(const Course& course);
  void DrawLine(const Plan& plan);
  void Step(int frames);
  void FlushWait();

  LabGame& lab_;
  std::vector<std::string> script_;
  int framesSinceTouch_ = 0;
  int frame_ = 0;
  int lastLineStart_ = -1000;
  int lines_ = 0;
  glm::vec2 lastCamera_{0};
};

const char* OutcomeName(SimulatedPlayer::Outcome outcome);

}  // namespace lab
