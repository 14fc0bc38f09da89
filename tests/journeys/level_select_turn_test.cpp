// The set line as a player sees it when the screen turns: the sets that a wider screen
// brings into view show at once, without a swipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../engine/graphics/leak_check_pause.h"
#include "app/inspection.h"
#include "engine/platform/headless_platform.h"
#include "support/headless_game.h"
#include "tools/lab/lab_game.h"

namespace {

constexpr glm::ivec2 kCanvasShape{1334, 750};
constexpr glm::ivec2 kWide{2400, 1080};  // about 21:9
constexpr double kSwitchSeconds = 1.5;

bool Shown(lab::LabGame& lab, const std::string& name) {
  auto buttons = app::Inspect(lab.Game()).buttons;
  return std::any_of(buttons.begin(), buttons.end(),
                     [&](const auto& button) { return button.name == name; });
}

bool TapAndWait(lab::LabGame& lab, const std::string& name) {
  for (const auto& button : app::Inspect(lab.Game()).buttons) {
    if (button.name != name) continue;
    lab.Press(button.pixels);
    lab.Frames(3);
    lab.Release(button.pixels);
    lab.Seconds(kSwitchSeconds);
    return true;
  }
  return false;
}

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
  lab->Seconds(kSwitchSeconds);
  ASSERT_TRUE(TapAndWait(*lab, "OnClickPlay"));
  ASSERT_TRUE(TapAndWait(*lab, "OnClickSetLevels"));
  ASSERT_TRUE(Shown(*lab, "Level1"));
  ASSERT_FALSE(Shown(*lab, "Level25"));  // the third set lies beyond the edge
  lab->Platform().SetScreenSize(kWide);
  lab->Seconds(0.5);
  EXPECT_TRUE(Shown(*lab, "Level1"));
  EXPECT_TRUE(Shown(*lab, "Level25"));
}

}  // namespace
