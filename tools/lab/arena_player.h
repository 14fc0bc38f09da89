// The simulated player in the three arenas. Like the track player it reads the
// arena to plan and acts only through touches within a person's limits (one
// finger, both ends of each line on the screen, at least 0.1 s to draw a line and
// 0.3 s from the start of one line to the start of the next). Its aim differs: in
// survival it keeps the ball clear of the walls and of where the obstacles will
// be; in the rings it sends the ball onto the safe segments. It plans again after
// every bounce, and in the rings waits out the move of the safe stretch first.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/simulated_player.h"

namespace lab {

class ArenaWorld;

class ArenaPlayer {
 public:
  explicit ArenaPlayer(LabGame& lab) : lab_(lab) {}

  // Whether the running level is one of the three arenas.
  static bool InArena();

  // Plays the running arena until the ball dies or `seconds` have passed.
  SimulatedPlayer::Outcome Play(double seconds);
  int Lines() const { return lines_; }
  const std::vector<std::string>& Script() const { return script_; }
  // The run's score as the arena counts it: seconds alive in survival, points in
  // the rings. Read when the play ends.
  double Score() const { return score_; }

 private:
  struct Plan {
    int startFrame = 0;  // frames from the planning to the finger going down
    int contactFrame = 0;
    glm::vec2 from{0}, to{0};
    float score = 0;
    bool release = false;  // the first line, which only sets the ball going
  };
  struct BallState {
    glm::vec2 position, velocity;
  };

  std::optional<Plan> MakePlan();
  float Judge(const ArenaWorld& world, BallState state, int contactFrame) const;
  float JudgeSurvival(const ArenaWorld& world, BallState state, int contactFrame) const;
  float JudgeRing(const ArenaWorld& world, BallState state, int contactFrame) const;
  void DrawLine(const Plan& plan);
  void Step(int frames);
  void FlushWait();
  void ReadScore();

  LabGame& lab_;
  bool survival_ = false;
  std::vector<std::string> script_;
  int framesSinceTouch_ = 0;
  int frame_ = 0;
  int lastLineStart_ = -1000;
  int lines_ = 0;
  double score_ = 0;
};

}  // namespace lab
