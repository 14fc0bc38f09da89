/*
 * Builds a footer bar by hand under the UI root and switches screens to watch how it follows them.
 * The first test covers the slide and the extra figures, the second the height taken from the
 * banner. Both let the manager open Home first and read the bar only once the fades are over.
 */
#include "ui/framework/footer_bar.h"

#include <gtest/gtest.h>

#include "../screen_fixture.h"
#include "services/log_lines.h"
#include "ui/widgets/ui_text.h"

namespace {

using ui_test::TestScreen;

struct FooterBarTest : ui_test::ScreenFixture {
  FooterBar* bar = nullptr;
  engine::ui::RectTransform* strip = nullptr;
  engine::GameObject* extra = nullptr;
  UIText* completed = nullptr;

  FooterBarTest() {
    world.Instantiate({"FooterBar",
                       [&](engine::GameObject& root) {
                         root.AddComponent<engine::ui::RectTransform>();
                         auto& footer = root.CreateChild("Footer");
                         strip = &footer.AddComponent<engine::ui::RectTransform>();
                         strip->SetSizeDelta({1334, 84});
                         // The shown position that the slides return to; the tests expect the
                         // hidden one 200 units lower, at -500.
                         strip->SetAnchoredPosition({0, -300});
                         extra = &footer.CreateChild("ExtraInfo");
                         completed = &extra->AddComponent<UIText>();
                         bar = &root.AddComponent<FooterBar>();
                         bar->footerTransform = engine::Handle<engine::ui::RectTransform>(strip);
                         bar->extraInfoRoot = extra->GetHandle();
                         bar->completedLevelText = engine::Handle<engine::ui::Text>(completed);
                       }},
                      ui);
  }
  float StripY() { return strip->AnchoredPosition().y; }
  // Returns with the fades finished, so that callers see the bar at rest and not halfway through a
  // slide.
  void Open(UIMenus menu) {
    UIScreenManager::SwitchScreen(menu, UIScreenManager::kSwitchTimer);
    Frames(1);
    UntilIdle();
  }
};

TEST_F(FooterBarTest, SlidesOnTheUiClockAsEachScreenAsksAndShowsTheSetFiguresOnlyForSetLevels) {
  Screen("Home", UIMenus::Home);
  Screen("ModeSelect", UIMenus::ModeSelect);
  Screen("LevelSelect", UIMenus::LevelSelect);
  Screen("Bounces", UIMenus::MinimumBounceLevelSelect);
  EXPECT_FLOAT_EQ(StripY(), -500) << "rests hidden until a screen opens";
  Frames(1);
  UntilIdle();
  EXPECT_FALSE(bar->Visible()) << "home hides it";

  // With game time stopped, a slide that ran on the game's clock would never arrive, and the
  // positions below would fail.
  Timers::SetGameTimeScale(0);
  struct Case {
    UIMenus menu;
    bool visible, extraInfo;
  };
  // Each case differs from the screen before it, beginning from Home, because a switch to the
  // current screen does nothing. Home comes last, to hide a bar that is showing.
  const Case cases[] = {
      {UIMenus::LevelSelect, true, true},
      {UIMenus::ModeSelect, true, false},
      {UIMenus::MinimumBounceLevelSelect, true, false},
      {UIMenus::Home, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(UIMenusName(c.menu)));
    // Read before the switch, since a bar that hides is expected to leave this as it was.
    bool extraBefore = extra->ActiveSelf();
    Open(c.menu);
    EXPECT_EQ(bar->Visible(), c.visible);
    EXPECT_FLOAT_EQ(StripY(), c.visible ? -300 : -500);
    EXPECT_EQ(extra->ActiveSelf(), c.visible ? c.extraInfo : extraBefore)
        << "a hidden bar keeps what it showed";
  }
  EXPECT_EQ(completed->GetText(), "0/120");
}

TEST_F(FooterBarTest, TakesTheBannerHeightOnceWhenItFalls75To125) {
  LogLines log;
  // Set before any frame runs, so that the bar meets this density when it works out its height.
  headless.Platform().SetDpi(320);
  TestScreen& home = Screen("Home", UIMenus::Home);
  auto* rect = home.Object().GetComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});  // the whole 750-unit canvas
  Frames(1);
  UntilIdle();
  // 50 points at 320 dpi are 100 pixels of the 720: about 750 x 100 / 720 units.
  float expected = rect->Height() * 100 / 720;
  // Pins the expected value to the sum done by hand, 750 x 100 / 720 = 104.17. A canvas of another
  // height would fail here rather than shift both sides of the next check.
  EXPECT_NEAR(expected, 104.2f, 0.1f);
  EXPECT_NEAR(bar->FooterHeight(), expected, 0.01f);
  // The slide distance stays at 200 although the height is no longer the 84 the strip was built
  // with.
  EXPECT_NEAR(bar->HiddenPos().y, bar->VisiblePos().y - 200, 1e-3f);
  EXPECT_EQ(log.CountStartingWith("Footer bar height adjusted: "), 1);
  // A second screen gives the bar another occasion to report its height, which the count below
  // must not show.
  Screen("ModeSelect", UIMenus::ModeSelect);
  Open(UIMenus::ModeSelect);
  EXPECT_EQ(log.CountStartingWith("Height: "), 1) << "once per run";
}

}  // namespace
