#include "tools/lab/lab_game.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/graphics/graphics_registry.h"
#include "engine/platform/driver_time.h"
#include "engine/platform/window.h"
#include "engine/scene/random.h"
#include "tools/lab/allocations.h"

namespace lab {
namespace {
// The lab's finger; a second one is never needed by the player it plays as.
constexpr int kFinger = 1;
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

bool ParseLocalTime(const std::string& text, std::int64_t& micros, int& offsetMinutes) {
  std::tm local{};
  if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local)) return false;
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  if (seconds == -1) return false;
  micros = static_cast<std::int64_t>(seconds) * 1000000;
  offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return true;
}

std::unique_ptr<LabGame> LabGame::Start(const LabOptions& options, std::string& error) {
  auto lab = std::make_unique<LabGame>();
  auto platform = std::make_unique<engine::HeadlessPlatform>(options.game.windowSize);
  if (!options.now.empty()) {
    std::int64_t micros = 0;
    int offset = 0;
    if (!ParseLocalTime(options.now, micros, offset)) {
      error = "--now takes a local time such as 2026-03-01T12:00:00, not " + options.now;
      return nullptr;
    }
    platform->SetWallClock(micros, offset);
  }
  lab->platform_ = platform.get();

  // Like the game, the lab opens its window only once the settings pass.
  auto open = [&](app::Game::Setup& setup, std::string& error) {
    setup.platform = std::move(platform);
    if (!options.pictures) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.size = options.game.windowSize;
    window.paceFrames = false;
    window.vsync = false;
    setup.offscreen = engine::Window::Open(window, error);
    lab->offscreen_ = setup.offscreen.get();
    return setup.offscreen != nullptr;
  };
  lab->game_ = app::Game::Launch(options.game, open, error);
  if (!lab->game_) return nullptr;
  if (options.seed) engine::Random::SetSeed(static_cast<std::int32_t>(*options.seed));
  // With nothing drawn there is no drawing pass to tell the cameras the window's size,
  // and they would take the default; the game's layout and touches need the real one.
  if (!options.pictures) engine::Graphics().screenSize = options.game.windowSize;
  return lab;
}

void LabGame::Frames(int count) {
  for (int i = 0; i < count && !Engine().QuitRequested(); ++i) {
    std::int64_t allocations = HeapAllocations();
    const double processor = engine::ThreadSeconds();
    const double driver = engine::DriverTime::Seconds();
    auto start = std::chrono::steady_clock::now();
    game_->Step();
    if (presenting_ && offscreen_) offscreen_->Present();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    lastFrame_ = {took.count(), HeapAllocations() - allocations, touched_,
                  engine::ThreadSeconds() - processor, engine::DriverTime::Seconds() - driver};
    touched_ = false;
    if (watch_) watch_();
  }
}

void LabGame::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

void LabGame::Finger(engine::InputEvent::Type type, glm::vec2 pixels) {
  engine::InputEvent event;
  event.type = type;
  event.pointer = kFinger;
  event.position = pixels;
  platform_->Push(event);
  touched_ = true;
}

void LabGame::Press(glm::vec2 pixels) { Finger(engine::InputEvent::Type::PointerDown, pixels); }
void LabGame::Release(glm::vec2 pixels) { Finger(engine::InputEvent::Type::PointerUp, pixels); }
void LabGame::MoveTo(glm::vec2 pixels) { Finger(engine::InputEvent::Type::PointerMove, pixels); }

void LabGame::Back() {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Back;
  platform_->Push(event);
}

void LabGame::Away(double seconds) {
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Focus;
  event.focused = false;
  platform_->Push(event);
  Frames(1);
  // Away from the game, its clock still runs: the wall clock moves on without frames.
  platform_->WaitForNextFrame(seconds);
  event.focused = true;
  platform_->Push(event);
  Frames(1);
}

}  // namespace lab
