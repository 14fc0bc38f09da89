// The real game, headless, as the lab runs it: a headless platform whose clock
// moves one frame per step, an offscreen window for pictures, and touches put in
// as a player's finger would.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/platform/headless_platform.h"

namespace lab {

struct LabOptions {
  app::LaunchOptions game;
  std::string now;  // "2026-03-01T12:00:00", local time; empty for the machine's clock
  std::optional<long long> seed;
  bool pictures = true;  // draw into an offscreen window, so shots can be taken
};

class LabGame {
 public:
  static std::unique_ptr<LabGame> Start(const LabOptions& options, std::string& error);

  app::Game& Game() { return *game_; }
  engine::HeadlessPlatform& Platform() { return *platform_; }
  engine::Engine& Engine() { return game_->GetEngine(); }

  void Frames(int count);
  // What the last frame cost the game: its wall time and heap allocations, and whether
  // a finger touched the screen in it. With the driver's time counted (DriverTime), also
  // this thread's processor time and the part of it spent inside the driver's drawing calls.
  struct FrameCost {
    double seconds = 0;
    std::int64_t allocations = 0;
    bool touched = false;
    double processorSeconds = 0;
    double driverSeconds = 0;
  };
  const FrameCost& LastFrame() const { return lastFrame_; }
  // Runs after every frame from now on (none: no longer), whoever steps the game.
  void WatchFrames(std::function<void()> watch) { watch_ = std::move(watch); }
  // Shows each drawn frame in the offscreen window, as the game shows it in its own.
  void SetPresenting(bool on) { presenting_ = on; }
  void Seconds(double seconds);
  // A finger at `pixels` (from the top left): down, held, and up.
  void Press(glm::vec2 pixels);
  void Release(glm::vec2 pixels);
  void MoveTo(glm::vec2 pixels);
  // A drag as a person makes it, over `frames` frames (at least two): the finger goes
  // down at `from`, moves evenly to reach `to` a frame before it lifts there, so the
  // game sees the line at its full length. `everyFrame` runs after each frame.
  template <typename EveryFrame>
  void Drag(glm::vec2 from, glm::vec2 to, int frames, EveryFrame everyFrame);
  void Drag(glm::vec2 from, glm::vec2 to, int frames) {
    Drag(from, to, frames, [] {});
  }
  void Back();
  // Focus lost for `seconds` of wall time, then regained.
  void Away(double seconds);

 private:
  // The lab's one finger, as a player's would be.
  void Finger(engine::InputEvent::Type type, glm::vec2 pixels);

  std::unique_ptr<app::Game> game_;
  FrameCost lastFrame_;
  bool touched_ = false;
  engine::HeadlessPlatform* platform_ = nullptr;
  engine::Window* offscreen_ = nullptr;  // owned by the game
  bool presenting_ = false;
  std::function<void()> watch_;
};

template <typename EveryFrame>
void LabGame::Drag(glm::vec2 from, glm::vec2 to, int frames, EveryFrame everyFrame) {
  frames = frames < 2 ? 2 : frames;
  Press(from);
  for (int i = 1; i < frames; ++i) {
    Frames(1);
    everyFrame();
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames - 1)));
  }
  Frames(1);
  everyFrame();
  Release(to);
  Frames(1);
  everyFrame();
}

// "2026-03-01T12:00:00" as microseconds since 1970 (UTC) and the local offset.
bool ParseLocalTime(const std::string& text, std::int64_t& micros, int& offsetMinutes);

}  // namespace lab
