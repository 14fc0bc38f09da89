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
  // a finger touched the screen in it.
  struct FrameCost {
    double seconds = 0;
    std::int64_t allocations = 0;
    bool touched = false;
  };
  const FrameCost& LastFrame() const { return lastFrame_; }
  // Called after every frame, as the frame's changes have been saved; none to stop.
  void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
  void Seconds(double seconds);
  // A finger at `pixels` (from the top left): down, held, and up.
  void Press(glm::vec2 pixels);
  void Release(glm::vec2 pixels);
  void MoveTo(glm::vec2 pixels);
  void Back();
  // Focus lost for `seconds` of wall time, then regained.
  void Away(double seconds);

 private:
  // The lab's one finger, as a player's would be.
  void Finger(engine::InputEvent::Type type, glm::vec2 pixels);

  std::unique_ptr<app::Game> game_;
  std::function<void()> afterFrame_;
  FrameCost lastFrame_;
  bool touched_ = false;
  engine::HeadlessPlatform* platform_ = nullptr;
};

// "2026-03-01T12:00:00" as microseconds since 1970 (UTC) and the local offset.
bool ParseLocalTime(const std::string& text, std::int64_t& micros, int& offsetMinutes);

}  // namespace lab
