// The figures as the player reads them on the screens around a run and on the statistics
// screen: a distance written "0" is rounded to the nearest whole number, a best distance
// that is to be rounded down is so before it is written, and every grouped total takes
// the device's grouping separator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/scenes/stats.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/widgets/text.h"
#include "my_screens_fixture.h"
#include "run_screens_fixture.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_end_screen.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/stats_screen.h"
#include "ui/widgets/ui_text.h"

namespace {

// The device's locale for one scope: the environment gives it (LANGUAGE first).
class DeviceLocale {
 public:
  explicit DeviceLocale(const char* locale) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
      const char* old = std::getenv(name);
      saved_[index_] = old ? std::optional<std::string>(old) : std::nullopt;
      setenv(name, locale, 1);
      ++index_;
    }
  }
  ~DeviceLocale() {
    int i = 0;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
      const auto& old = saved_[i++];
      old ? setenv(name, old->c_str(), 1) : unsetenv(name);
    }
  }
  DeviceLocale(const DeviceLocale&) = delete;
  DeviceLocale& operator=(const DeviceLocale&) = delete;

 private:
  std::optional<std::string> saved_[3];
  int index_ = 0;
};

using run_screens_test::RunScreens;

TEST(Figures, AMarathonEndsOnItsDistanceRoundedAndItsBannerShowsTheBestRoundedDown) {
  const struct {
    float best;
    float run;
    const char* banner;
    const char* end;
  } cases[] = {
      {12.37f, 12.37f, "123", "124"},
      {12.34f, 12.34f, "123", "123"},
      {1234.56f, 0.05f, "12,345", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    DeviceLocale english("en_GB.UTF-8");
    RunScreens game("figures_marathon");
    ScoreManager::SetDistanceForMarathon(c.best);
    game.Play(&LevelCommon::LoadMarathonMode);
    EXPECT_EQ(game.Game().yourBestScoreText->GetText(), c.banner);
    game.FirstLine();
    ScoreManager::SetCurrentDistance(c.run);
    game.EndRun(false);
    ASSERT_EQ(game.Current(), UIMenus::GameEnd);
    EXPECT_EQ(game.GameEnd().scoreText->GetText(), c.end);
  }
}

TEST(Figures, TheBannerGroupsWithTheDevicesSeparator) {
  DeviceLocale german("de_DE.UTF-8");
  RunScreens game("figures_banner_german");
  ScoreManager::SetDistanceForMarathon(1234.56f);
  game.Play(&LevelCommon::LoadMarathonMode);
  EXPECT_EQ(game.Game().yourBestScoreText->GetText(), "12.345");
}

struct StatsFigures : screens_test::ScreensTest {
  StatsScreen* Open() {
    app::BuildStatsScreen(*ui);
    ScreensTest::Open(UIMenus::Stats);
    return UIScreenManager::GetMenu<StatsScreen>(UIMenus::Stats);
  }
};

TEST_F(StatsFigures, DistancesAreRoundedAndTotalsGroupedWithTheDevicesSeparator) {
  DeviceLocale german("de_DE.UTF-8");
  GameSettings::SetGlobalDeaths(1234567);
  GameSettings::SetPrefs("TotalDistance", 1234.567);  // shown ten times over
  StatsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->globalDeaths.Get()->GetText(), "1.234.567");
  EXPECT_EQ(screen->personalDistance.Get()->GetText(), "12.346");
}

}  // namespace
