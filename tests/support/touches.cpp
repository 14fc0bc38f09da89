/*
 * Turns a test's gestures into input events queued on the headless platform, then steps the game
 * so that it reads them. Player finds buttons by name in a fresh inspection of the game and
 * touches them at the pixels given there. Queued events have no effect until a frame runs, so each
 * gesture mixes events with waits.
 */
#include "support/touches.h"

#include <cmath>
#include <utility>

namespace test_support {

namespace {
constexpr double kFramesPerSecond = 60;
}

// The cast is valid only for a game started over a HeadlessPlatform, as StartHeadlessGame does.
engine::HeadlessPlatform& PlatformOf(app::Game& game) {
  return static_cast<engine::HeadlessPlatform&>(game.GetEngine().GetPlatform());
}

void Touch(engine::HeadlessPlatform& platform, engine::InputEvent::Type type, glm::vec2 pixels,
           int finger) {
  engine::InputEvent event;
  event.type = type;
  event.pointer = finger;
  event.position = pixels;
  platform.Push(event);
}

void PressBack(engine::HeadlessPlatform& platform) {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Back;
  platform.Push(event);
}

Player::Player(app::Game& game, std::function<void()> step)
    : game_(game), platform_(PlatformOf(game)), step_(std::move(step)) {
  // Tests the member, since the parameter has been moved from. The lambda holds a reference, so
  // the game must outlive the player.
  if (!step_) step_ = [&game] { game.Step(); };
}

void Player::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) step_();
}

void Player::Wait(double seconds) {
  // Rounds to the nearest frame: 0.1 seconds is 6 frames, and anything under half a frame is none.
  Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Player::OpenLevelFromHome(const std::string& tile) {
  const std::pair<std::string, double> steps[] = {
      {"OnClickPlay", 1.5}, {"OnClickSetLevels", 1.5}, {tile, 2.5}};
  for (const auto& [button, settle] : steps) {
    if (!Tap(button)) return false;
    Wait(settle);
  }
  return true;
}

bool Player::Hold(const std::string& name, double heldSeconds, double thenSeconds) {
  for (const auto& button : State().buttons) {
    if (button.name != name) continue;
    Down(button.pixels);
    Wait(heldSeconds);
    // Lifts where the finger went down, even if the button has moved since.
    Up(button.pixels);
    Wait(thenSeconds);
    return true;
  }
  return false;
}

void Player::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  Down(from);
  for (int i = 1; i <= frames; ++i) {
    // The step comes first, so the game sees the press before any movement. The last move and the
    // lift fall in the same frame.
    Frames(1);
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  Up(to);
  Frames(1);
}

void Player::Back(double thenSeconds) {
  PressBack(platform_);
  Wait(thenSeconds);
}

std::string Player::Buttons() {
  std::string names;
  for (const auto& button : State().buttons) names += button.name + " ";
  return names;
}

bool Player::ShowsButton(const std::string& button) {
  for (const auto& shown : State().buttons) {
    if (shown.name == button) return true;
  }
  return false;
}

}  // namespace test_support
