// A canvas on a headless engine, an event system and fingers driven by hand, for the
// widget tests. Positions given to the fingers are canvas units from the canvas's
// centre, turned into the pixels a touch screen would report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/graphics_registry.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/input.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"

namespace widget_test {

struct WidgetFixture : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::World& world = engine.GetWorld();
  engine::Input input;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;

  explicit WidgetFixture(glm::ivec2 screen = {1334, 750}) {
    engine::Graphics().screenSize = screen;
    canvas = &world.CreateObject("UI").AddComponent<engine::ui::Canvas>();
    events = &world.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  }

  // A widget with an image (so touches stop on it) under `parent` (the canvas if none).
  engine::ui::RectTransform& Panel(const std::string& name, glm::vec2 position, glm::vec2 size,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.CreateObject(name, parent ? parent : &canvas->Object());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object.AddComponent<engine::ui::Image>();
    return rect;
  }

  glm::vec2 ToScreen(glm::vec2 canvasUnits) {
    const engine::ui::CanvasScaling& fit = canvas->Scaling();
    glm::vec2 centre = fit.viewportMin + fit.viewportSize * 0.5f;
    return centre + glm::vec2(canvasUnits.x, -canvasUnits.y) * fit.scale;  // rows run down
  }

  // One frame of input: the events, then the event system's turn.
  void Frame(std::vector<engine::InputEvent> frameEvents = {}) {
    input.BeginFrame(frameEvents);
    events->ProcessInput(input);
  }
  engine::InputEvent Finger(engine::InputEvent::Type type, glm::vec2 canvasUnits) {
    engine::InputEvent event;
    event.type = type;
    event.position = ToScreen(canvasUnits);
    return event;
  }
  void Down(glm::vec2 at) { Frame({Finger(engine::InputEvent::Type::PointerDown, at)}); }
  void MoveTo(glm::vec2 at) { Frame({Finger(engine::InputEvent::Type::PointerMove, at)}); }
  void Up(glm::vec2 at) { Frame({Finger(engine::InputEvent::Type::PointerUp, at)}); }
  void Tap(glm::vec2 down, glm::vec2 up) {
    Down(down);
    Up(up);
    Frame();  // the finger's end is reported on the frame after
  }
  void Wheel(glm::vec2 at, float lines) {
    engine::InputEvent move = Finger(engine::InputEvent::Type::PointerMove, at);
    engine::InputEvent wheel = move;
    wheel.type = engine::InputEvent::Type::Wheel;
    wheel.wheel = lines;
    Frame({move, wheel});
  }
};

}  // namespace widget_test
