/*
 * Checks what a game screen shows against a list of expected figures. Reads, ShownIf and Hidden
 * build the expectations, and ExpectFigures tests them in order, comparing text through the
 * component and visibility through Drawn, which goes by the canvases' graphics.
 */
#include "shown_figures.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"

namespace lab_tests {

namespace {

// An empty handle becomes null, which ExpectFigures reports as a missing field.
engine::GameObject* ObjectOf(const engine::Handle<engine::ui::Text>& text) {
  return text ? &text->Object() : nullptr;
}

// The walk starts at the object itself, so a root counts as within itself.
bool Within(const engine::GameObject* object, const engine::GameObject& root) {
  for (; object; object = object->Parent()) {
    if (object == &root) return true;
  }
  return false;
}

}  // namespace

Figure Reads(std::string what, const engine::Handle<engine::ui::Text>& text, std::string value) {
  return {std::move(what), ObjectOf(text), Figure::Is::Reads, std::move(value)};
}

Figure ShownIf(std::string what, const engine::Handle<engine::GameObject>& object, bool shown) {
  return {std::move(what), object.Get(), shown ? Figure::Is::Shown : Figure::Is::Hidden, {}};
}

Figure Hidden(std::string what, const engine::Handle<engine::ui::Text>& text) {
  return {std::move(what), ObjectOf(text), Figure::Is::Hidden, {}};
}

// One graphic with group alpha above zero, on the object or any descendant, is enough.
bool Drawn(app::Game& game, const engine::GameObject& object) {
  bool drawn = false;
  for (engine::ui::Canvas* canvas : game.GetEngine().GetWorld().FindAll<engine::ui::Canvas>()) {
    canvas->ForEachGraphic([&](engine::ui::Graphic& graphic, const engine::ui::GroupState& state) {
      if (state.alpha > 0 && Within(&graphic.Object(), object)) drawn = true;
    });
  }
  return drawn;
}

void ExpectFigures(app::Game& game, const Figures& figures) {
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.what);
    // A failed ASSERT returns from the function, leaving later figures unchecked; a failed EXPECT
    // lets the loop go on. Figures expected hidden must exist too.
    ASSERT_NE(figure.object, nullptr) << "the screen has no such field";
    switch (figure.is) {
      case Figure::Is::Reads: {
        const auto* text = figure.object->GetComponent<engine::ui::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), figure.text);
        // An expected empty string is compared but need not be drawn.
        if (!figure.text.empty()) {
          EXPECT_TRUE(Drawn(game, *figure.object)) << "not drawn";
        }
        break;
      }
      case Figure::Is::Shown:
        EXPECT_TRUE(Drawn(game, *figure.object)) << "not drawn";
        break;
      case Figure::Is::Hidden:
        EXPECT_FALSE(Drawn(game, *figure.object)) << "drawn";
        break;
    }
  }
}

}  // namespace lab_tests
