#include "app/startup.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "support/headless_game.h"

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

}  // namespace
