// The set line as a player sees it when the screen turns: the sets that a wider screen
// brings into view show at once, without a swipe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/graphics/leak_check_pause.h"
#include "engine/platform/headless_platform.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "tools/lab/lab_game.h"

namespace {

constexpr glm::ivec2 kCanvasShape{1334, 750};
constexpr glm::ivec2 kWide{2400, 1080};  // about 21:9
constexpr double kSwitchSeconds = 1.5;

constexpr double kPressSeconds = 3.0 / 60;

TEST(LevelSelectTurn, AWiderScreenShowsTheSetThatComesIntoViewWithoutASwipe) {
  test_support::TempFolder folder("level_select_turn");
  lab::LabOptions options;
  options.game.dataDir = folder.Path().string();
  options.game.windowSize = kCanvasShape;
  options.pictures = true;  // the canvas follows the screen only where something draws
  std::string error;
  // For the whole drawn run: the software driver keeps blocks of its context and of the
  // code it compiles, which the leak checker can't tell from ours.
  engine::testing::LeakCheckPause pause;
  std::unique_ptr<lab::LabGame> lab = lab::LabGame::Start(options, error);
  ASSERT_TRUE(lab) << error;
  test_support::Player player(lab->Game(), [&] { lab->Frames(1); });
  player.Wait(kSwitchSeconds);
  ASSERT_TRUE(player.Hold("OnClickPlay", kPressSeconds, kSwitchSeconds));
  ASSERT_TRUE(player.Hold("OnClickSetLevels", kPressSeconds, kSwitchSeconds));
  ASSERT_TRUE(player.ShowsButton("Level1"));
  ASSERT_FALSE(player.ShowsButton("Level25"));  // the third set lies beyond the edge
  player.Platform().SetScreenSize(kWide);
  player.Wait(0.5);
  EXPECT_TRUE(player.ShowsButton("Level1"));
  EXPECT_TRUE(player.ShowsButton("Level25"));
}

}  // namespace
