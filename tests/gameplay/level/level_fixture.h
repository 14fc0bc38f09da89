// A headless game with the level kit installed from the shipped assets: physics,
// the game camera, menus that only record what they are told, and a way to step
// frames. Each test starts like a fresh launch over a data folder of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/assets.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/level_base.h"
#include "support/headless_game.h"

namespace level_test {

class LevelGame {
 public:
  // With menus, results are recorded; without, the level plays on its own.
  explicit LevelGame(const std::string& name, bool withMenus = true,
                     app::LaunchOptions options = {});
  ~LevelGame();

  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
  // Starts the run as the game screen does, plays out the intro and lets the ball go.
  void StartRun(bool fullReset = true);
  LevelCommon& Level();
  glm::vec3 BallPosition();
  // Sends the ball along at this velocity, without gravity: the tests' stand-in
  // for a player's lines.
  void Drive(glm::vec2 velocity);
  void PlaceBall(glm::vec2 position);
  // Moves the ball, still and weightless, onto the start of the piece `steps` pieces
  // on (back, when negative), a piece at a time, letting the window follow.
  void StepAlongTrack(int steps);
  // Sends the ball over the finish line of the end piece in the window.
  void CrossFinish();
  // Drops the ball far below the track, where the track lets it die.
  void DropOffTrack();
  LevelBase& Track();

  int gameEndSwitches = 0;
  bool onGameScreen = true;
  // The reward offers as the last return to the screens left them.
  bool reviveOffered = false;
  bool doubleCoinsOffered = false;

 private:
  test_support::TempFolder folder_;
  std::unique_ptr<app::Game> game_;
};

}  // namespace level_test
