/*
 * Types into an input field and checks focus, the character limit, erasing and the event at the
 * end of an edit. Taps give and take focus, while Type feeds key events through one frame of
 * updates.
 */
#include "engine/widgets/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

namespace {

struct InputFieldTest : widget_test::WidgetFixture {
  engine::ui::RectTransform& box = Panel("ShareText", {0, 0}, {600, 80});
  engine::ui::InputField& field = box.Object().AddComponent<engine::ui::InputField>();
  std::vector<std::string> ended;

  InputFieldTest() {
    Panel("Elsewhere", {0, 200}, {100, 100});
    field.OnEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
  }
  // Erases come before the text within the same frame. The fixture's own input is installed only
  // for this update; the engine's is put back afterwards.
  void Type(const std::string& text, int erases = 0) {
    std::vector<engine::InputEvent> events(erases);
    for (auto& erase : events) erase.type = engine::InputEvent::Type::Erase;
    engine::InputEvent typed;
    typed.type = engine::InputEvent::Type::Text;
    typed.text = text;
    events.push_back(typed);
    input.BeginFrame(events);
    engine::Input::Install(&input);
    world.RunStarts();
    world.RunUpdates();
    engine::Input::Install(&engine.GetInput());
  }
};

TEST_F(InputFieldTest, TypesAfterATapUpToItsLimitAndFinishesOnATapElsewhere) {
  field.SetCharacterLimit(5);
  Type("ignored");  // not focused yet
  EXPECT_EQ(field.GetText(), "");

  Tap({0, 0}, {0, 0});
  EXPECT_TRUE(field.IsFocused());
  Type("Gr\xC3\xBC\xC3\x9F");  // "Grüß": four characters, six bytes
  // Four characters are in and the limit is five, so "e" fits and "!!" is dropped.
  Type("e!!");
  // The literal is split because "\x9Fe" would be read as a single hex escape.
  EXPECT_EQ(field.GetText(),
            "Gr\xC3\xBC\xC3\x9F"
            "e");

  Type("", 2);  // backspace twice takes "e" and the two-byte "ß"
  EXPECT_EQ(field.GetText(), "Gr\xC3\xBC");
  Type(
      "\xC3\x9F"
      "e");

  Tap({0, 200}, {0, 200});
  Type("x");
  EXPECT_FALSE(field.IsFocused());
  // One entry only: the edit ended once, and the "x" typed afterwards went nowhere.
  EXPECT_EQ(ended, (std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F"
                                             "e"}));
}

}  // namespace
