// A headless engine with the clocks, a UI root with the screen manager, and screens
// that write down their stage entries, for the tests of the screens' framework.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/game_wiring.h"
#include "core/game_settings.h"
#include "core/timers.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "support/game_engine.h"
#include "support/touches.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/ui_screen_manager.h"

namespace ui_test {

class TestScreen : public UIScreenBase {
 public:
  UIMenus back = UIMenus::Home;
  std::vector<std::string> entries;
  UIMenus GetBackScreen() override { return back; }

 protected:
  void ScreenOpening() override {
    entries.push_back("opening");
    UIScreenBase::ScreenOpening();
  }
  void ScreenClosing() override {
    entries.push_back("closing");
    UIScreenBase::ScreenClosing();
  }
};

struct ScreenFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  test_support::HeadlessEngine headless;
  engine::World& world = headless.World();
  engine::GameObject* ui = nullptr;

  ScreenFixture() {
    world.CreateObject("_Core").AddComponent<Timers>();
    ui = &world.CreateObject("UI");
    ui->AddComponent<engine::ui::Canvas>();
    ui->AddComponent<UIScreenManager>();
    app::WireLevelToRunScreens();  // the calls upward, as the game's start-up binds them
    world.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  }

  TestScreen& Screen(const std::string& name, UIMenus menu) {
    TestScreen* made = nullptr;
    world.Instantiate({name,
                       [&](engine::GameObject& root) {
                         root.AddComponent<engine::ui::RectTransform>();
                         root.AddComponent<engine::ui::CanvasGroup>();
                         made = &root.AddComponent<TestScreen>();
                         made->menuType = menu;
                       }},
                      ui);
    return *made;
  }

  void Frames(int count, double seconds = kFrame) { headless.Frames(count, seconds); }
  // A finger at canvas units from the canvas's centre (y up), as a touch screen reports it.
  void Finger(engine::InputEvent::Type type, glm::vec2 canvasUnits) {
    auto* canvas = ui->GetComponent<engine::ui::Canvas>();
    glm::vec2 pixels = canvas->WorldToScreen(ui->GetTransform().TransformPoint(canvasUnits));
    test_support::Touch(headless.Platform(), type, pixels, 0);
    Frames(1);
  }
  void Tap(glm::vec2 down, glm::vec2 up) {
    Finger(engine::InputEvent::Type::PointerDown, down);
    Finger(engine::InputEvent::Type::PointerUp, up);
    Frames(1);  // the finger's end is reported on the frame after
  }
  void PressBack() { test_support::PressBack(headless.Platform()); }
  // Runs frames until the manager is idle again; how many it took.
  int UntilIdle(int limit = 600) {
    int frames = 0;
    while (UIScreenManager::Transitioning() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  float Alpha(UIScreenBase& screen) { return screen.GetCanvasGroup()->Alpha(); }
};

}  // namespace ui_test
