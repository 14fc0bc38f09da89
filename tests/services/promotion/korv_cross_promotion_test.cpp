/*
 * Runs the cross-promotion panel in a headless game, with a loopback web server handing out the
 * picture. BannerLaunch starts both and registers the panel's hooks and addresses. The tests that
 * expect a download or a cooldown then swap in plain addresses, since the panel would otherwise
 * ask for the https form. Stored preferences decide whether CreateCrossPromotion counts as a first
 * request, one within the cooldown or a due one, and stepping frames carries the download, the
 * opening and the closing forward.
 */
#include "services/promotion/korv_cross_promotion.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "services/server/ad_server_fixture.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

using test_web::Answer;
using test_web::HeardRequest;
using test_web::LoopbackServer;

constexpr std::int64_t kHour = 3600 * engine::kTicksPerSecond;

// The picture goes through a folder of this process's own: test processes run side by
// side, and one that removed a shared file under another left it reading nothing.
std::string PngBytes(glm::ivec2 size) {
  engine::Image image{size, std::vector<std::uint8_t>(size.x * size.y * 4, 200)};
  test_support::TempFolder folder("banner");
  std::string path = (folder.Path() / "banner.png").string();
  std::string error;
  EXPECT_TRUE(engine::SavePng(path, image, error)) << error;
  auto bytes = engine::ReadFileBytes(path);
  EXPECT_TRUE(bytes) << path;
  // EXPECT_TRUE records a failure but carries on, so an unreadable file has to leave here before
  // bytes is dereferenced.
  if (!bytes) return {};
  return {bytes->begin(), bytes->end()};
}

engine::Preferences& Plain() { return engine::Services().Get<engine::Preferences>(); }

TEST(CrossPromotion, AddressesAreMadeSecure) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : {Case{"http://a.example/x", "https://a.example/x"},
                        Case{"https://a.example", "https://a.example"},
                        Case{"market://details?id=1", "market://details?id=1"},
                        Case{"itms://app/1", "itms://app/1"},
                        Case{"a.example", "https://a.example"}, Case{"", ""}}) {
    EXPECT_EQ(Korv_CrossPromotion::FormatURL(c.in), c.out);
  }
}

TEST(CrossPromotion, TheBannerFillsTheScreenKeepingItsProportions) {
  // The limiting side takes 95% of the screen: 0.95 * 1080 = 1026 wide, and the 2:1 picture then
  // gives 513 high.
  glm::vec2 size = Korv_CrossPromotion::BannerSize({1000, 500}, {1080, 1920});
  EXPECT_FLOAT_EQ(size.x, 1026);
  EXPECT_FLOAT_EQ(size.y, 513);
  // Here the height limits: 0.95 * 720 = 684, and half of that is 342 wide.
  size = Korv_CrossPromotion::BannerSize({500, 1000}, {1280, 720});
  EXPECT_FLOAT_EQ(size.y, 684);
  EXPECT_FLOAT_EQ(size.x, 342);
}

struct BannerLaunch : AdServerLaunch {
  // The picture is set before the server's threads start, which read it.
  explicit BannerLaunch(std::string served = PngBytes({200, 100}))
      : picture(std::move(served)), server([this](const HeardRequest& heard) {
          if (heard.path == "/banner.png") return Answer{.body = picture};
          return Answer{.body = "ok"};
        }) {
    Korv_CrossPromotion::SetCrossPromotionPanelActive([this](bool on) { hooks.push_back(on); });
    Korv_CrossPromotion::SetCrossPromotionPanelAllowedToOpen([] { return true; });
    Korv_CrossPromotion::SetUrls(server.Url("/banner.png"), "market://details?id=other",
                                 server.Url("/click"));
  }
  // The secure form would miss the plain loopback server; the tests point back at it.
  void PlainAddresses() {
    Korv_CrossPromotion::Instance()->bannerURL = server.Url("/banner.png");
    Korv_CrossPromotion::Instance()->trackingURL = server.Url("/click");
  }
  // Members are built in declared order and destroyed in reverse, so picture has to stay above
  // server: it exists before the server can answer and outlives it.
  std::string picture;
  LoopbackServer server;
  std::vector<bool> hooks;
};

TEST(CrossPromotion, TheFirstRequestAndOnesWithinTheCooldownShowNothingAndRestartIt) {
  BannerLaunch launch;
  launch.PlainAddresses();
  Korv_CrossPromotion::CreateCrossPromotion();
  EXPECT_EQ(Plain().Get(Korv_CrossPromotion::kFirstRequestKey), "1");
  std::string first = Plain().Get(Korv_CrossPromotion::kViewTimeKey);
  EXPECT_FALSE(first.empty());
  // 23 hours is still inside the 24-hour cooldown, and this request stores a new view time. The
  // wait therefore counts from here, which is why a full 24 hours and one second are added below,
  // not just one more hour.
  launch.wallTicks += 23 * kHour;
  Korv_CrossPromotion::CreateCrossPromotion();
  EXPECT_NE(Plain().Get(Korv_CrossPromotion::kViewTimeKey), first);
  launch.game.Frames(30);
  EXPECT_FALSE(Korv_CrossPromotion::IsBannerOpen());
  EXPECT_TRUE(launch.server.Heard().empty());
  EXPECT_FALSE(Korv_CrossPromotion::IsPastCooldown());
  launch.wallTicks += 24 * kHour + engine::kTicksPerSecond;
  EXPECT_TRUE(Korv_CrossPromotion::IsPastCooldown());
  // A stored time that can't be parsed counts as expired, so a damaged preference can't block the
  // banner for good.
  Plain().Set(Korv_CrossPromotion::kViewTimeKey, "not a time at all");
  EXPECT_TRUE(Korv_CrossPromotion::IsPastCooldown());
}

TEST(CrossPromotion, ADueBannerStopsTheGameAndATapOnItOpensTheLinkOrOnTheCrossOnlyCloses) {
  for (bool onCross : {false, true}) {
    BannerLaunch launch;
    launch.PlainAddresses();
    // With the first request marked as done and no view time stored, the next request is due at
    // once.
    Plain().Set(Korv_CrossPromotion::kFirstRequestKey, "1");
    Korv_CrossPromotion::CreateCrossPromotion();
    ASSERT_TRUE(launch.FramesUntil([] { return Korv_CrossPromotion::IsBannerOpen(); }));
    launch.game.Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0);
    Korv_CrossPromotion& panel = *Korv_CrossPromotion::Instance();
    EXPECT_FLOAT_EQ(panel.bannerHeight, 0.95f * 1280 / 2);  // the wide picture fills the width
    EXPECT_EQ(launch.hooks, std::vector<bool>{true});

    // The cross sits 0.05 screen heights inside the banner's bottom left corner.
    glm::vec2 tap(640, 360);
    // On the 1280x720 screen the banner is 1216 by 608 and 0.05 * 720 is 36, so the tap lands at
    // (68, 628). Touch y grows downwards, hence the plus for the bottom edge.
    if (onCross) tap = {640 - panel.bannerWidth / 2 + 36, 360 + panel.bannerHeight / 2 - 36};
    test_support::Touch(launch.game.Platform(), engine::InputEvent::Type::PointerDown, tap, 0);
    test_support::Touch(launch.game.Platform(), engine::InputEvent::Type::PointerUp, tap, 0);
    launch.game.Frames(40);
    EXPECT_FALSE(Korv_CrossPromotion::IsBannerOpen());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(launch.hooks, (std::vector<bool>{true, false}));
    std::vector<std::string> opened = launch.game.Platform().OpenedLinks();
    EXPECT_EQ(opened.size(), onCross ? 0u : 1u);
    if (!onCross) {
      EXPECT_EQ(opened[0], "market://details?id=other");
    }
  }
}

TEST(CrossPromotion, APictureOfNoOrAbsurdSizeOrAFailedDownloadIsNoBanner) {
  std::string huge = PngBytes({4, 4});
  // Byte 16 follows the 8-byte PNG signature and the first chunk's length and type, and is the
  // high byte of the width: 4 becomes 0x7f000004.
  huge[16] = 0x7f;  // the header now claims a picture two billion pixels wide
  for (std::string picture : {std::string(), std::string("not a picture"), huge}) {
    BannerLaunch launch(picture);
    launch.PlainAddresses();
    Plain().Set(Korv_CrossPromotion::kFirstRequestKey, "1");
    Korv_CrossPromotion::CreateCrossPromotion();
    // Waiting for the request proves a download was tried; without it the test would also pass if
    // the banner had not started.
    ASSERT_TRUE(launch.FramesUntil([&] { return !launch.server.Heard().empty(); }));
    // The reply comes in on the server's time, not in a count of frames; once it is in,
    // the banner is given up and its view time stored.
    ASSERT_TRUE(
        launch.FramesUntil([] { return !Plain().Get(Korv_CrossPromotion::kViewTimeKey).empty(); }));
    launch.game.Frames(40);
    EXPECT_FALSE(Korv_CrossPromotion::IsBannerOpen());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(Korv_CrossPromotion::Instance()->bannerImage);
  }
}

TEST(CrossPromotion, ARefusedBannerNeverStarts) {
  BannerLaunch launch;
  Korv_CrossPromotion::SetCrossPromotionPanelAllowedToOpen([] { return false; });
  Korv_CrossPromotion::CreateCrossPromotion();
  // The refusal comes before anything is stored, so a refused request doesn't use up the first
  // one.
  EXPECT_FALSE(Plain().Has(Korv_CrossPromotion::kFirstRequestKey));
}

}  // namespace
