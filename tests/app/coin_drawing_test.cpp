// Coins as a player sees them in a running level: each is drawn from its own picture,
// in the pickup colour, with the corridor showing round it: neither a box of its colour
// (no picture), nor a dark square (a picture without its alpha, or a texture unit that
// holds something else).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../engine/graphics/leak_check_pause.h"
#include "app/game.h"
#include "core/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/image.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/window.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gameplay/props/pickup.h"
#include "support/headless_game.h"

namespace {

constexpr glm::ivec2 kSize{1750, 750};
constexpr int kSettleFrames = 60;
constexpr int kMostSpinFrames = 120;
constexpr float kFacingScale = 0.8f;   // the coin turned nearly face on
constexpr float kCoinHalf = 0.55f;     // world units from its middle to its box's edge
constexpr float kCornerShare = 0.85f;  // of the way out to the box's corner: off the diamond

struct Rgb {
  int r, g, b;
  bool Near(const Rgb& o, int slack) const {
    return std::abs(r - o.r) <= slack && std::abs(g - o.g) <= slack && std::abs(b - o.b) <= slack;
  }
  bool Dark() const { return r + g + b < 30; }
  // The colour itself, or the darker facet of the coin's picture.
  bool ShadeOf(const Rgb& o, int slack) const {
    for (float share : {1.0f, 0.78f}) {
      const Rgb shade{static_cast<int>(o.r * share), static_cast<int>(o.g * share),
                      static_cast<int>(o.b * share)};
      if (Near(shade, slack)) return true;
    }
    return false;
  }
};

Rgb At(const engine::Image& image, glm::ivec2 p) {
  const std::size_t i = (static_cast<std::size_t>(p.y) * image.size.x + p.x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// The Normal theme's pickup colour.
constexpr Rgb kPickup{0x00, 0xC2, 0xDD};

struct Coin {
  glm::vec3 at;
  engine::Transform* face;
};

TEST(CoinDrawing, EveryCoinInViewIsItsPictureInThePickupColourWithTheCorridorRoundIt) {
  test_support::TempFolder folder("coin-drawing");
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  app::Game::Setup setup;
  setup.options.dataDir = folder.Path().string();
  setup.options.windowSize = kSize;
  setup.options.level = "LearnToBounce";
  setup.platform = std::make_unique<engine::HeadlessPlatform>(kSize);
  engine::WindowOptions window;
  window.size = kSize;
  window.paceFrames = false;
  window.vsync = false;
  engine::testing::LeakCheckPause pause;  // the GL driver keeps blocks of its own
  std::string error;
  setup.offscreen = engine::Window::Open(window, error);
  ASSERT_TRUE(setup.offscreen) << error;
  auto game = app::Game::Start(std::move(setup), error);
  ASSERT_TRUE(game && game->Graphics()) << error;
  for (int i = 0; i < kSettleFrames; ++i) game->Step();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_TRUE(camera);

  // Besides the level's own, one more coin in the middle of the view, beside the rest
  // of what the frame draws.
  engine::World& world = game->GetEngine().GetWorld();
  engine::GameObject& extra = world.Instantiate(Assets::Instance().coinPickup);
  extra.GetTransform().SetPosition(glm::vec3(glm::vec2(camera->GetTransform().Position()), 0));
  game->Step();

  std::vector<Coin> coins;
  for (const auto& root : world.Roots()) {
    for (Pickup* pickup : root->GetComponentsInChildren<Pickup>()) {
      engine::GameObject* face = pickup->Object().Find("Coin");
      if (!face) continue;
      const glm::vec3 pixels = camera->WorldToScreenPoint(pickup->GetTransform().Position());
      const float margin = kCoinHalf / camera->View().WorldUnitsPerPixel() + 2;
      if (pixels.x < margin || pixels.y < margin || pixels.x > kSize.x - margin ||
          pixels.y > kSize.y - margin) {
        continue;
      }
      coins.push_back({pickup->GetTransform().Position(), &face->GetTransform()});
    }
  }
  ASSERT_GE(coins.size(), 2u) << "the level's first coin and the one added";

  for (const Coin& coin : coins) {
    SCOPED_TRACE(testing::Message() << "coin at " << coin.at.x << ", " << coin.at.y);
    for (int i = 0; i < kMostSpinFrames && std::abs(coin.face->LocalScale().x) < kFacingScale;
         ++i) {
      game->Step();
    }
    std::optional<engine::Image> frame;
    game->Graphics()->CaptureNextFrame([&](const engine::Image& image) { frame = image; });
    game->Step();
    ASSERT_TRUE(frame);
    const glm::vec2 middle(camera->WorldToScreenPoint(coin.at));
    // Its box, narrowed as far as the coin has turned.
    const float tall = kCoinHalf / camera->View().WorldUnitsPerPixel();
    const glm::vec2 half(tall * std::abs(coin.face->LocalScale().x), tall);
    int inColour = 0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        inColour += At(*frame, glm::ivec2(middle) + glm::ivec2(dx, dy)).ShadeOf(kPickup, 30);
      }
    }
    EXPECT_GT(inColour, 12) << "its middle is not the pickup colour";
    // The corners of its box lie outside the diamond: the corridor shows there.
    for (glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      const Rgb c = At(*frame, glm::ivec2(middle + corner * half * kCornerShare));
      EXPECT_FALSE(c.Dark()) << "a dark square round the coin";
      EXPECT_FALSE(c.ShadeOf(kPickup, 30)) << "a box of the pickup colour, not its picture";
    }
  }
}

}  // namespace
