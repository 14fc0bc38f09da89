// The running engine: one platform, one world of objects, the clocks, input, the
// services' state and the systems (physics, animation, sound, drawing, saving)
// that the frame loop drives in a fixed order:
// input, starts, physics steps with their contacts, per-frame steps, routines,
// animation, late steps, drawing, destruction, saving.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/service_store.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

// A part of the engine that takes its turn in the frame.
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}        // after input
  virtual void PhysicsStep(float) {}  // after the components' FixedUpdate
  virtual void Animate(float) {}      // after the routines
  virtual void Draw() {}              // after the late steps
  virtual void EndFrame() {}          // saving, after destruction
  virtual void Resized(glm::ivec2) {}
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Platform> platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine that is running; there is exactly one while the game runs.
  static Engine& Current();
  static bool Running() { return current_ != nullptr; }

  Platform& GetPlatform() { return *platform_; }
  World& GetWorld() { return *world_; }
  Input& GetInput() { return input_; }
  ServiceStore& Services() { return services_.Store(); }

  // Systems run in the order they were added.
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <typename T>
  T* FindSystem() const {
    for (auto& system : systems_) {
      if (auto* found = dynamic_cast<T*>(system.get())) return found;
    }
    return nullptr;
  }

  // One frame, timed by the platform's clock.
  void RunFrame();
  // Frames until Quit; returns the exit code.
  int Run();
  void Quit(int exitCode = 0);
  bool QuitRequested() const { return quit_; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  int QualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level) { qualityLevel_ = level; }

 private:
  void HandleEvents();

  static inline Engine* current_ = nullptr;
  ScopedServiceStore services_;
  std::unique_ptr<Platform> platform_;
  Clocks clocks_;
  Input input_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<InputEvent> events_;
  double lastFrameSeconds_ = -1;
  double physicsBacklog_ = 0;
  int targetFrameRate_ = 60;
  int qualityLevel_ = 2;
  int exitCode_ = 0;
  bool quit_ = false;
  bool focused_ = true;
};

}  // namespace engine
