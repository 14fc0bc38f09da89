/*
 * Starts the game headless as the desktop platform, asks the publisher's library for an advert and
 * presses the button it puts on the screen, checking that the completion callback runs once, after
 * the press, and that the button then goes away.
 */
#include "app/immediate_overlay.h"

#include <gtest/gtest.h>

#include "app/inspection.h"
#include "services/publisher/mumbril.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

TEST(ImmediateOverlay, TheDesktopAdvertShowsOverTheGameAndATapCompletesIt) {
  test_support::TempFolder folder("immediate-overlay");
  app::LaunchOptions options;
  options.platform = app::TargetPlatform::Desktop;
  auto game = test_support::StartHeadlessGame(folder.Path(), options);
  for (int i = 0; i < 60; ++i) game->Step();

  int completed = 0;
  Mumbril::ShowAd("{mumbril:ad.restart}", [&] { ++completed; });
  game->Step();
  std::optional<glm::vec2> advert;
  for (const auto& button : app::Inspect(*game).buttons) {
    if (button.name == "ImmediateButton0") advert = button.pixels;
  }
  ASSERT_TRUE(advert) << "the advert is not on the screen";
  EXPECT_EQ(completed, 0);

  test_support::Player player(*game);
  player.Down(*advert);
  // A step between the press and the release lets the game see them in separate frames.
  game->Step();
  player.Up(*advert);
  for (int i = 0; i < 5; ++i) game->Step();
  EXPECT_EQ(completed, 1);
  for (const auto& button : app::Inspect(*game).buttons) EXPECT_NE(button.name, "ImmediateButton0");
}

}  // namespace
