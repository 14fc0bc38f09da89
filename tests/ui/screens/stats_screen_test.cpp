// The statistics screen's figures as a player reads them: zeros on a fresh install,
// grouped distances ten times over, the community totals, and the sign-in caption.
#include "ui/screens/stats_screen.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/scenes/stats.h"
#include "my_screens_fixture.h"
#include "ui/widgets/ui_text.h"

namespace {

struct StatsTest : screens_test::ScreensTest {
  StatsScreen* screen = nullptr;
  // A method and not a constructor, because some tests must store their figures before the screen
  // is built and opened. ASSERT_EQ also needs a function that returns void; when it fails it
  // leaves Build, not the test that called it.
  void Build() {
    app::BuildStatsScreen(*ui);
    screen = UIScreenManager::GetMenu<StatsScreen>(UIMenus::Stats);
    Open(UIMenus::Stats);
    ASSERT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Stats);
  }
  static std::string Shown(const engine::Handle<UIText>& text) { return text.Get()->GetText(); }
};

TEST_F(StatsTest, AFreshInstallShowsZerosAndNoLevelsOfAHundredAndTwenty) {
  Build();
  for (auto* field : {&screen->globalDeaths, &screen->globalBounces, &screen->globalDistance,
                      &screen->globalPickups, &screen->personalDeaths, &screen->personalBounces,
                      &screen->personalDistance, &screen->setLevelDeaths, &screen->endlessDeaths,
                      &screen->dailyDeaths}) {
    EXPECT_EQ(Shown(*field), "0");
  }
  EXPECT_EQ(Shown(screen->levelsCompleted), "0/120");
  EXPECT_EQ(Shown(screen->logInText), "LOG IN") << "never connected";
}

TEST_F(StatsTest, TotalsAreGroupedAndDistancesShownTenTimesOver) {
  GameSettings::SetGlobalDeaths(1234567);
  GameSettings::SetGlobalDistance(123456);
  Build();
  EXPECT_EQ(Shown(screen->globalDeaths), "1,234,567");
  // The stored 123456 is multiplied by ten to 1234560 and then grouped; the deaths above are
  // grouped only.
  EXPECT_EQ(Shown(screen->globalDistance), "1,234,560");
}

TEST_F(StatsTest, ACommunityDistanceTooLargeForTheFigureStandsAtTheLargest) {
  // Ten times this value does not fit in 64 bits, so the figure has to stop at the largest one
  // instead of wrapping round to a wrong or negative number.
  GameSettings::SetGlobalDistance(std::numeric_limits<std::int64_t>::max());
  Build();
  EXPECT_EQ(Shown(screen->globalDistance), "9,223,372,036,854,775,807");
}

TEST_F(StatsTest, PersonalFiguresAreRewrittenOnEveryOpening) {
  Build();
  // Stored after the first opening, so only a rewrite on the second one can show it: 123.4 times
  // ten is 1,234.
  GameSettings::SetPrefs("TotalDistance", 123.4);  // as a finished run leaves it
  UIScreenManager::SwitchScreen(UIMenus::Home, UIScreenManager::kSwitchTimer);
  // Leaves the screen and gives the switch time to finish, so that the next Open is a real second
  // opening.
  Seconds(1.5);
  Open(UIMenus::Stats);
  EXPECT_EQ(Shown(screen->personalDistance), "1,234");
}

}  // namespace
