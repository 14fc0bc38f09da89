#include "app/startup.h"

#include <gtest/gtest.h>

#include "content/sheet_links.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

TEST(Startup, QualityFollowsMemoryAndScreenWidth) {
  struct Case {
    int megabytes, width, level;
  };
  const Case cases[] = {{1500, 1921, 1}, {1799, 1921, 1}, {1800, 1921, 2},
                        {4000, 1920, 0}, {1499, 3840, 0}, {8000, 1280, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseQualityLevel(c.megabytes, c.width), c.level) << c.megabytes << " " << c.width;
  }
}

TEST(Startup, TheLeastQualityTurnsGifsOffOnlyUntilThePlayerChooses) {
  test_support::TempFolder folder("startup-gifs");
  {
    auto game = test_support::StartHeadlessGame(folder.Path());  // 1280 wide: level 0
    game->Step();
    EXPECT_FALSE(GameSettings::GifRecording());
    GameSettings::SetGifRecording(true);
    game->Step();
  }
  auto game = test_support::StartHeadlessGame(folder.Path());
  game->Step();
  EXPECT_TRUE(GameSettings::GifRecording());
}

// Loses focus for `seconds` of the device's clock and comes back: whether the run is
// then paused.
bool PausedAfterAway(test_support::Player& player, double seconds) {
  constexpr double kFrameSeconds = 1.0 / 60;
  engine::InputEvent event;
  event.type = engine::InputEvent::Type::Focus;
  event.focused = false;
  player.Platform().Push(event);
  player.Frames(1);  // the frame that sees the loss moves the clock on by itself
  player.Platform().WaitForNextFrame(seconds - kFrameSeconds);
  event.focused = true;
  player.Platform().Push(event);
  player.Frames(1);
  return player.State().paused;
}

TEST(Startup, ComingBackAfterMoreThanHalfASecondPausesOnlyARunningLevel) {
  test_support::TempFolder folder("startup-focus");
  auto game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player(*game);
  player.Wait(1.5);
  EXPECT_FALSE(PausedAfterAway(player, 0.6)) << "no level runs on the home screen";
  ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
  ASSERT_EQ(player.Screen(), "Game");

  EXPECT_FALSE(PausedAfterAway(player, 0.4));
  ASSERT_TRUE(PausedAfterAway(player, 0.6));
  player.Wait(1.0);  // the pause screen comes in
  EXPECT_TRUE(player.ShowsButton("ResumeClicked")) << player.Buttons();
  EXPECT_TRUE(PausedAfterAway(player, 0.6)) << "an already paused level stays as it is";
}

TEST(Startup, ALinkRowOpensExactlyItsUrl) {
  test_support::TempFolder folder("startup-link");
  auto game = test_support::StartHeadlessGame(folder.Path());
  game->Step();
  Main::OpenExternalURL(Data::Links().MusicLink());
  ASSERT_FALSE(test_support::PlatformOf(*game).OpenedLinks().empty());
  EXPECT_EQ(test_support::PlatformOf(*game).OpenedLinks().back(), Data::Links().MusicLink().url);
}

}  // namespace
