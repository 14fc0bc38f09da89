// A fresh engine over a headless platform for a test, as a new launch of the game
// would have it, and a way to step it frame by frame.
#pragma once

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"

namespace test_support {

class HeadlessEngine {
 public:
  HeadlessEngine() : engine_(MakePlatform()) {}
  engine::Engine& Engine() { return engine_; }
  engine::World& World() { return engine_.GetWorld(); }
  engine::HeadlessPlatform& Platform() {
    return static_cast<engine::HeadlessPlatform&>(engine_.GetPlatform());
  }
  // Frames of `seconds` each (the frame clock; the engine clamps very long ones).
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      engine_.RunFrame();
      Platform().WaitForNextFrame(seconds);
    }
  }

 private:
  static std::unique_ptr<engine::Platform> MakePlatform() {
    return std::make_unique<engine::HeadlessPlatform>();
  }
  engine::Engine engine_;
};

}  // namespace test_support
