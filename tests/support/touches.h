// Touches for tests, put in through the headless platform as a player's finger would
// make them, in pixels from the top left: a single event for fixtures that step the
// engine themselves, and a player who taps the buttons of the whole game by name.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "app/game.h"
#include "app/inspection.h"
#include "engine/platform/headless_platform.h"

namespace test_support {

engine::HeadlessPlatform& PlatformOf(app::Game& game);
// Queues one finger event for the next frame.
void Touch(engine::HeadlessPlatform& platform, engine::InputEvent::Type type, glm::vec2 pixels,
           int finger = 1);
void PressBack(engine::HeadlessPlatform& platform);

// One finger on a running game, and the back key. Waits step the game at 60 frames a
// second of its own clock, by `step` where the game runs inside something that keeps
// count of its frames (the lab).
class Player {
 public:
  static constexpr double kTapSeconds = 0.1;    // how long a tap holds the button
  static constexpr double kLiftSeconds = 0.05;  // the frames after the finger lifts
  static constexpr int kDragFrames = 8;

  explicit Player(app::Game& game, std::function<void()> step = {});

  void Frames(int count);
  void Wait(double seconds);
  // Holds the finger on the visible button of that name for `heldSeconds`, lifts it
  // and waits `thenSeconds`; false when no such button shows.
  bool Hold(const std::string& name, double heldSeconds, double thenSeconds = kLiftSeconds);
  bool Tap(const std::string& name, double thenSeconds = kLiftSeconds) {
    return Hold(name, kTapSeconds, thenSeconds);
  }
  // From the home screen through mode select and the level list into the level of
  // that tile, waiting for each screen and for the level to settle; false when a
  // button on the way does not show.
  bool OpenLevelFromHome(const std::string& tile);
  // A line drawn from `from` to `to`, a step of it each frame, lifted a frame later.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = kDragFrames);
  void Back(double thenSeconds);

  void Down(glm::vec2 pixels) { Touch(platform_, engine::InputEvent::Type::PointerDown, pixels); }
  void MoveTo(glm::vec2 pixels) { Touch(platform_, engine::InputEvent::Type::PointerMove, pixels); }
  void Up(glm::vec2 pixels) { Touch(platform_, engine::InputEvent::Type::PointerUp, pixels); }

  app::Inspection State() { return app::Inspect(game_); }
  std::string Screen() { return State().screen; }
  // The names of the buttons that show, for a failure's message.
  std::string Buttons();
  bool ShowsButton(const std::string& button);

  app::Game& Game() { return game_; }
  engine::HeadlessPlatform& Platform() { return platform_; }

 private:
  app::Game& game_;
  engine::HeadlessPlatform& platform_;
  std::function<void()> step_;
};

}  // namespace test_support
