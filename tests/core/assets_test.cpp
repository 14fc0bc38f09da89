/*
 * Checks how templates are looked up by name and what happens when no name matches. The tests fill
 * the lists of the shared Assets object directly and compare the returned pointers with the
 * addresses of list entries, which shows exactly which of several equal names was chosen. A level
 * that isn't found gives null and a log line, while a ball that isn't found falls back to the
 * first in its list.
 */
#include "core/assets.h"

#include <gtest/gtest.h>

#include "content/d_character.h"
#include "core/store_fixture.h"
#include "support/game_engine.h"

namespace {

using store_test::LogCapture;

// The build function does nothing, but its presence makes the template a full one, unlike the
// entry written as {"Gap", {}}.
engine::Template Named(std::string name) {
  return {std::move(name), [](engine::GameObject&) {}};
}

TEST(Assets, LevelsAreFoundByTheirExactNameFirstComeFirstServed) {
  test_support::HeadlessEngine game;
  Assets& assets = Assets::Instance();
  assets.setLevelTemplates = {{"Gap", {}}, Named("Gap"), Named("Gap"), Named("Loop")};
  assets.communityLevelTemplates = {Named("Gap")};

  const engine::Template* gap = assets.LoadSetLevelByName("Gap");
  EXPECT_EQ(gap, &assets.setLevelTemplates[1])
      << "the empty entry is skipped, the first full one wins";
  EXPECT_EQ(assets.LoadCommunityLevelByName("Gap"), &assets.communityLevelTemplates[0]);

  LogCapture log;
  EXPECT_EQ(assets.LoadSetLevelByName("gap"), nullptr);
  EXPECT_EQ(assets.LoadCommunityLevelByName("Loop"), nullptr);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].text, "Set Level \"gap\" could not be found");
  EXPECT_EQ(log.lines[1].text, "Community Level \"Loop\" could not be found");
}

TEST(Assets, ACharacterWithoutABallPlaysWithTheFirstOne) {
  test_support::HeadlessEngine game;
  Assets& assets = Assets::Instance();
  EXPECT_EQ(assets.GetBallTemplate(DCharacter("c1", "Round")), nullptr) << "no balls at all";
  assets.playerBalls = {Named("Round"), Named("Square")};
  assets.uiBalls = {Named("UIRound"), Named("Square")};

  EXPECT_EQ(assets.GetBallTemplate(DCharacter("c2", "Square")), &assets.playerBalls[1]);
  EXPECT_EQ(assets.GetUIBall(DCharacter("c2", "Square")), &assets.uiBalls[1]);
  // Capturing starts here, so anything logged by the earlier lookups isn't counted.
  LogCapture log;
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(assets.GetBallTemplate(DCharacter("c3", "Star")), &assets.playerBalls[0]);
  }
  EXPECT_EQ(assets.GetUIBall(DCharacter("c3", "Star")), &assets.uiBalls[0]);
  // Two ball lookups and one UI lookup make three lines, so the UI message is at index 2.
  ASSERT_EQ(log.lines.size(), 3u) << "one line per call";
  EXPECT_EQ(log.lines[0].text, "COULD NOT RETREIVE BALL TEMPLATE");
  EXPECT_EQ(log.lines[2].text, "COULD NOT RETREIVE UI BALL TEMPLATE");
}

}  // namespace
