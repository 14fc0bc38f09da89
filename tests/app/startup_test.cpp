/*
 * Checks what the game decides at launch and how it answers events from outside: the quality level
 * and the GIF setting that follows from it, the pause on coming back to the window, links handed
 * to the platform, and the cross-promotion banner. Apart from the quality table, the tests run a
 * headless game on a temporary folder, and a second game started on the same folder sees the
 * settings that the first one saved.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "content/sheet_links.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/graphics/image.h"
#include "engine/platform/preferences.h"
#include "engine/web/loopback_server.h"
#include "services/promotion/korv_cross_promotion.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "text/ui_root.h"

namespace {

TEST(Startup, QualityFollowsMemoryAndScreenWidth) {
  struct Case {
    int megabytes, width, level;
  };
  // The rows sit on both sides of each limit. At 1921 wide, 1799 megabytes give level 1 and 1800
  // give level 2; at 1920 even 4000 megabytes give 0, and 1499 megabytes give 0 even at 3840 wide.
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
  // The screen is as wide as before, so the level is 0 again; a true here means that the saved
  // choice won over that level's default.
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
  // For 0.6 seconds this waits about 0.583, and the frame already run makes up the remaining
  // sixtieth.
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

  // The two times lie on either side of the half second, so the length of the absence alone
  // decides between them.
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
  // Calling back() on an empty list is undefined, so the test has to end here if no link was
  // opened.
  ASSERT_FALSE(test_support::PlatformOf(*game).OpenedLinks().empty());
  EXPECT_EQ(test_support::PlatformOf(*game).OpenedLinks().back(), Data::Links().MusicLink().url);
}

std::string BannerPicture(const std::filesystem::path& folder) {
  engine::Image image{{200, 100}, std::vector<std::uint8_t>(200 * 100 * 4, 200)};
  std::string path = (folder / "banner.png").string();
  std::string error;
  EXPECT_TRUE(engine::SavePng(path, image, error)) << error;
  auto bytes = engine::ReadFileBytes(path);
  // Built from the byte range, so zero bytes inside the PNG are kept. A failed read gives an empty
  // string.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(Startup, ABannerHidesTheWholeMenuWhileItShowsAndNeverComesOverARun) {
  test_support::TempFolder folder("startup-banner");
  const std::string picture = BannerPicture(folder.Path());
  // The handler holds the picture by reference, so the picture is declared before the server and
  // outlives it. Any path gets the same answer, the click address too.
  test_web::LoopbackServer server(
      [&](const test_web::HeardRequest&) { return test_web::Answer{.body = picture}; });
  auto game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player(*game);
  player.Wait(1.5);
  engine::GameObject* ui = game->GetEngine().GetWorld().Find(kUiRootName);
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->ActiveSelf());

  Korv_CrossPromotion::SetUrls(server.Url("/banner.png"), "market://details?id=other",
                               server.Url("/click"));
  Korv_CrossPromotion& panel = *Korv_CrossPromotion::Instance();
  panel.bannerURL = server.Url("/banner.png");  // the secure form would miss this server
  panel.trackingURL = server.Url("/click");
  auto& plain = engine::Services().Get<engine::Preferences>();
  plain.Set(Korv_CrossPromotion::kFirstRequestKey, "1");
  Korv_CrossPromotion::CreateCrossPromotion();
  // The picture comes over a real connection that takes no fixed number of frames, so the game is
  // stepped until the banner is open.
  ASSERT_TRUE(test_web::PollUntil([&] { game->Step(); }, Korv_CrossPromotion::IsBannerOpen));
  EXPECT_FALSE(ui->ActiveSelf()) << "the menu stays hidden under the banner";
  panel.CloseBanner();
  player.Wait(1.0);
  EXPECT_FALSE(Korv_CrossPromotion::IsBannerOpen());
  EXPECT_TRUE(ui->ActiveSelf());

  ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
  // If the last viewing still counted, the banner could stay away for that reason, and the check
  // below would say nothing about the running level.
  plain.Set(Korv_CrossPromotion::kViewTimeKey, "");  // a banner would be due again
  Korv_CrossPromotion::CreateCrossPromotion();
  player.Wait(1.0);
  EXPECT_FALSE(Korv_CrossPromotion::IsBannerOpen()) << "no banner over a running level";
  EXPECT_TRUE(ui->ActiveSelf());
}

}  // namespace
