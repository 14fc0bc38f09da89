#include "engine/scene/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/log.h"

namespace engine {
namespace {
// Rounding must never cost a physics step: 1/60 added sixty times is not quite 1.
constexpr double kStepSlack = 1e-7;
}  // namespace

Engine::Engine(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
  if (current_) {
    std::fprintf(stderr, "fatal: a second engine was started while one runs\n");
    std::abort();
  }
  current_ = this;
  Time::Install(&clocks_);
  Input::Install(&input_);
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  world_.reset();  // components hear OnDestroy while the systems still stand
  systems_.clear();
  services_.Store().Clear();
  Input::Install(nullptr);
  Time::Install(nullptr);
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) {
    std::fprintf(stderr, "fatal: the engine was used before it was started\n");
    std::abort();
  }
  return *current_;
}

void Engine::HandleEvents() {
  events_.clear();
  platform_->PollEvents(events_);
  for (const InputEvent& event : events_) {
    if (event.type == InputEvent::Type::Quit) Quit(0);
    if (event.type == InputEvent::Type::Resize) {
      for (auto& system : systems_) system->Resized(event.size);
    }
    if (event.type == InputEvent::Type::Focus && event.focused != focused_) {
      focused_ = event.focused;
      world_->BroadcastFocus(focused_);
    }
  }
  input_.BeginFrame(events_);
}

void Engine::RunFrame() {
  double now = platform_->Seconds();
  double elapsed = lastFrameSeconds_ < 0 ? 1.0 / targetFrameRate_ : now - lastFrameSeconds_;
  lastFrameSeconds_ = now;
  clocks_.unscaledDelta =
      static_cast<float>(std::clamp(elapsed, 0.0, double(clocks_.maximumDelta)));
  clocks_.delta = clocks_.unscaledDelta * clocks_.scale;
  clocks_.unscaledNow += clocks_.unscaledDelta;
  clocks_.now += clocks_.delta;
  ++clocks_.frameCount;

  HandleEvents();
  for (auto& system : systems_) system->BeginFrame();
  world_->RunStarts();

  // Physics runs on game time in fixed steps, so it stands still while paused.
  physicsBacklog_ += clocks_.delta;
  clocks_.inFixedStep = true;
  while (physicsBacklog_ + kStepSlack >= clocks_.fixedDelta) {
    physicsBacklog_ -= clocks_.fixedDelta;
    world_->RunFixedUpdates();
    for (auto& system : systems_) system->PhysicsStep(clocks_.fixedDelta);
  }
  clocks_.inFixedStep = false;

  world_->RunUpdates();
  world_->RunRoutines();
  for (auto& system : systems_) system->Animate(clocks_.delta);
  world_->RunLateUpdates();
  // Nobody sees a hidden window: the game goes on, but nothing is drawn or shown.
  if (platform_->Visible()) {
    for (auto& system : systems_) system->Draw();
    platform_->Present();
  }
  world_->EndFrame();
  for (auto& system : systems_) system->EndFrame();
}

int Engine::Run() {
  while (!quit_) {
    RunFrame();
    if (quit_) break;
    // A hidden window needs no frames: wait in long steps so the processor rests.
    double frame = platform_->Visible() ? 1.0 / targetFrameRate_ : 0.25;
    platform_->WaitForNextFrame(frame);
  }
  return exitCode_;
}

void Engine::Quit(int exitCode) {
  if (!quit_) LogInfo("Quitting");
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace engine
