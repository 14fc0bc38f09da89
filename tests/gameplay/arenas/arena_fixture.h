// A headless game with the arenas installed beside the level kit, and the moves the
// arena tests make: drive the ball at a point and wait until the run ends.
#pragma once

#include <string>

#include "../level/level_fixture.h"
#include "app/templates/arena_templates.h"

namespace arena_test {

class ArenaGame : public level_test::LevelGame {
 public:
  explicit ArenaGame(const std::string& name) : LevelGame(name) {
    app::InstallArenaAssets(Assets::Instance());
  }

  // Sends the ball from where it is towards `target` at `speed`, without gravity.
  void DriveAt(glm::vec2 target, float speed = 20) {
    glm::vec2 from = BallPosition();
    Drive(glm::normalize(target - from) * speed);
  }
  // Steps until the ball has died, at most `seconds`.
  bool UntilDeath(float seconds = 3) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (Level().didBallDie()) return true;
      Frames(1);
    }
    return Level().didBallDie();
  }
};

}  // namespace arena_test
