// The game's UI root over a fresh engine with its preferences, for the tests of the
// settings, statistics, language and customise screens: a finger that presses their
// buttons through the canvas, and a link opener that may have nothing to open with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_config.h"
#include "app/scenes/game_wiring.h"
#include "app/templates/ui_kit.h"
#include "core/encryptor.h"
#include "core/game_settings.h"
#include "core/timers.h"
#include "engine/animation/animation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "support/touches.h"
#include "ui/framework/ui_screen_manager.h"

namespace screens_test {

class TestPlatform : public engine::HeadlessPlatform {
 public:
  bool canOpen = true;
  std::vector<std::string> asked;
  bool OpenUrl(const std::string& url) override {
    asked.push_back(url);
    return canOpen;
  }
};

struct ScreensTest : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  TestPlatform* platform = new TestPlatform;
  engine::Engine engine{std::unique_ptr<engine::Platform>(platform)};
  engine::World& world = engine.GetWorld();
  engine::GameObject* ui = nullptr;

  ScreensTest() {
    engine.Services().Emplace<engine::Preferences>();
    Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
    app::GameConfig config;
    config.webHost = "www.quibbly.example";
    config.supportAddress = "help@quibbly.example";
    engine.Services().Emplace<app::GameConfig>(config);
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::AnimationSystem>();
    world.CreateObject("_Core").AddComponent<Timers>();
    ui = &app::BuildUiRoot(world);
    app::WireLevelToRunScreens();  // the calls upward, as the game's start-up binds them
  }

  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      platform->WaitForNextFrame(seconds);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Opens a screen once the manager's own first switch (to home) is under way.
  void Open(UIMenus menu) {
    Frames(2);
    UIScreenManager::SwitchScreen(menu, UIScreenManager::kSwitchTimer);
    Seconds(1.5);
  }
  glm::vec2 PixelsOf(const std::string& path) {
    engine::GameObject* object = ui->Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    auto* canvas = ui->GetComponent<engine::ui::Canvas>();
    return canvas->WorldToScreen(glm::vec2(object->GetTransform().Position()));
  }
  void Finger(engine::InputEvent::Type type, glm::vec2 pixels) {
    test_support::Touch(*platform, type, pixels, 0);
    Frames(1);
  }
  // Holds a finger on the object at `path` for `seconds`, then lets go.
  void Hold(const std::string& path, double seconds) {
    glm::vec2 at = PixelsOf(path);
    Finger(engine::InputEvent::Type::PointerDown, at);
    Seconds(seconds);
    Finger(engine::InputEvent::Type::PointerUp, at);
    Frames(2);
  }
  void Tap(const std::string& path) { Hold(path, 0.1); }
};

}  // namespace screens_test
