// Every screen a player walks to, in every display language and every window shape
// from 4:3 to 21:9: each text shown fits its box and has a glyph for every character.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "app/inspection.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "text/language_names.h"
#include "text/translation.h"
#include "ui/framework/footer_bar.h"

namespace {

// Walks a headless game through a fixed list of stops, once for each language, and measures the
// visible texts at the checked stops in five window shapes. Walk lists the stops, Walker performs
// the taps and waits between them, and TextFaults turns what it finds into lines that the test
// reports one by one. Each road begins where the one before it ended, so the order of the stops
// matters.
constexpr double kScreenSeconds = 1.6;
// 4:3, 3:2, 16:9, 2:1 and 21:9, at the canvas height.
const std::vector<glm::ivec2> kShapes = {
    {1000, 750}, {1125, 750}, {1334, 750}, {1500, 750}, {1750, 750}};

// A player walking from screen to screen, who waits out each cross-fade.
class Walker : public test_support::Player {
 public:
  using test_support::Player::Player;

  bool Go(const std::string& button, double then = kScreenSeconds) { return Tap(button, then); }
  // The base class is named because this Back hides the one that takes a time.
  void Back() { Player::Back(kScreenSeconds); }
  // A short line high on the right, away from the ball: the run starts.
  void LineAwayFromTheBall() {
    // Made a float vector so that the fractions scale it: at 1334x750 the line runs from about
    // (880, 202) to (1000, 202).
    glm::vec2 screen(Platform().ScreenSize());
    Drag(screen * glm::vec2(0.66f, 0.27f), screen * glm::vec2(0.75f, 0.27f));
    Wait(0.2);
  }
  void Resize(glm::ivec2 size) {
    Platform().SetScreenSize(size);
    // Lets the game run on for a moment, so that the layout has followed the new size before texts
    // are measured.
    Wait(0.1);
  }
};

// What is wrong with the texts a player sees now, one line each.
std::vector<std::string> TextFaults(app::Game& game, glm::ivec2 screen, int& seen) {
  std::vector<std::string> faults;
  for (engine::ui::Canvas* canvas : game.GetEngine().GetWorld().FindAll<engine::ui::Canvas>()) {
    canvas->ForEachGraphic([&](engine::ui::Graphic& graphic, const engine::ui::GroupState& state) {
      auto* text = dynamic_cast<engine::ui::Text*>(&graphic);
      // Empty texts and those in a fully faded group are skipped, since the player cannot see
      // them.
      if (!text || text->GetText().empty() || state.alpha <= 0) return;
      engine::ui::RectTransform& rect = graphic.GetRectTransform();
      glm::vec2 centre =
          canvas->WorldToScreen(graphic.GetTransform().TransformPoint(rect.Rect().Centre()));
      // The centre decides: a text cut by the window's edge still counts while its centre is
      // inside or exactly on the border.
      if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return;
      ++seen;
      // One text can give two faults, as missing glyphs and overflow are judged separately.
      const engine::TextLayout& layout = text->Layout();
      if (layout.missingGlyphs > 0) {
        faults.push_back(fmt::format("\"{}\" ({}) lacks {} glyphs", text->GetText(),
                                     graphic.Object().Name(), layout.missingGlyphs));
      }
      if (layout.overflows) {
        faults.push_back(fmt::format("\"{}\" ({}) leaves its {}x{} box", text->GetText(),
                                     graphic.Object().Name(), rect.Width(), rect.Height()));
      }
    });
  }
  return faults;
}

// The screen is the name expected once the road has been taken. A road returns false when a button
// it needs is not there. A stop with checked off is only passed through: its name is still
// compared, its texts are not measured.
struct Stop {
  const char* screen;
  std::function<bool(Walker&)> road;  // from the stop before
  bool checked = true;
};

const std::vector<Stop>& Walk() {
  // The comma operator lets a road wait or go back, which gives no result, and still return true.
  // Game comes twice, in play and then under the pause overlay, and the six seconds after the
  // resume leave the run time to end by itself.
  static const std::vector<Stop> walk = {
      {"Home", [](Walker&) { return true; }},
      {"Settings", [](Walker& w) { return w.Go("OnClickSettings"); }},
      {"Languages", [](Walker& w) { return w.Go("OnClickLanguages"); }},
      {"Home", [](Walker& w) { return w.Back(), w.Back(), true; }, false},
      {"Stats", [](Walker& w) { return w.Go("OnClickStats"); }},
      {"Home", [](Walker& w) { return w.Back(), true; }, false},
      {"Customise", [](Walker& w) { return w.Go("OnClickCustomise", 2.6); }},
      {"Home", [](Walker& w) { return w.Back(), true; }, false},
      {"ModeSelect", [](Walker& w) { return w.Go("OnClickPlay"); }},
      {"LevelSelect", [](Walker& w) { return w.Go("OnClickSetLevels"); }},
      {"Game", [](Walker& w) { return w.Go("Level1", 2.5); }},
      {"Game", [](Walker& w) { return w.LineAwayFromTheBall(), w.Go("PauseButtonClicked", 0.8); }},
      {"GameEnd", [](Walker& w) { return w.Go("ResumeClicked", 3.3) && (w.Wait(6), true); }},
      {"Home", [](Walker& w) { return w.Go("OnClickHome"); }, false},
  };
  return walk;
}

// Each language on a fresh install, so that every walk finds level 1 in view.
TEST(EveryScreenText, FitsItsBoxWithAGlyphForEveryCharacterInEveryLanguageAndShape) {
  for (eLanguage language : kAllLanguages) {
    const std::string name(LanguageName(language));
    // Declared before the game, so that the folder is destroyed after it.
    test_support::TempFolder folder("every-screen-text-" + name);
    auto game = test_support::StartHeadlessGame(folder.Path());
    ASSERT_TRUE(game);
    Walker walker(*game);
    walker.Resize(kShapes[2]);
    walker.Wait(1.5);
    DTranslation::SetLanguage(language);
    // A footer that already exists may have written its count before the language changed, so it
    // is asked to write it again.
    if (FooterBar::IsInstantiated()) FooterBar::Instance().RefreshCoinCount(true);
    // Counted from 1 and put in the messages, because a screen's name alone is ambiguous: Home
    // stands in the list several times.
    int place = 0;
    for (const Stop& stop : Walk()) {
      ++place;
      // A failure here ends the whole test, since the later roads could not start from the right
      // screen. Text faults are added without stopping, so one walk reports them together.
      ASSERT_TRUE(stop.road(walker))
          << name << ": a button on the way to stop " << place << " is missing; on the "
          << walker.Screen() << " screen: " << walker.Buttons();
      ASSERT_EQ(walker.Screen(), stop.screen) << name << ", stop " << place;
      if (!stop.checked) continue;
      for (glm::ivec2 shape : kShapes) {
        walker.Resize(shape);
        int seen = 0;
        for (const std::string& fault : TextFaults(*game, shape, seen)) {
          ADD_FAILURE() << name << ", " << stop.screen << " (stop " << place << ") at " << shape.x
                        << "x" << shape.y << ": " << fault;
        }
      }
      // The next road is walked in 16:9 again, whatever shape was measured last.
      walker.Resize(kShapes[2]);
    }
  }
}

}  // namespace
