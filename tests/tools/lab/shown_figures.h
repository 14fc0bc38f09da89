// The figures of a screen as the player reads them: a text that is drawn and says
// what it should, or a part of the screen (a mark, a badge, a counter) that is drawn
// or is not. A test lists what it expects, and each figure is looked up among what
// the canvases draw right now, so a text set on a hidden or faded branch fails.
#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/widgets/text.h"

namespace lab_tests {

struct Figure {
  enum class Is { Reads, Shown, Hidden };
  std::string what;  // the field's name, for a failure's message
  engine::GameObject* object = nullptr;
  Is is = Is::Reads;
  std::string text;  // for Reads: the text it must hold
};
using Figures = std::vector<Figure>;

// A text that the player reads; an empty one need not be drawn, since it shows nothing.
Figure Reads(std::string what, const engine::Handle<engine::ui::Text>& text, std::string value);
Figure ShownIf(std::string what, const engine::Handle<engine::GameObject>& object, bool shown);
Figure Hidden(std::string what, const engine::Handle<engine::ui::Text>& text);

// Whether any graphic of the object, or below it, is drawn now.
bool Drawn(app::Game& game, const engine::GameObject& object);

// One expectation for each figure, named after it.
void ExpectFigures(app::Game& game, const Figures& figures);

}  // namespace lab_tests
