// No ball gets out of an arena: thrown hard from the middle at every wall and
// corner, it dies on a deadly wall or comes back off a safe one, and never stands
// beyond the ring or the walls, also with the survival walls fully squeezed in and
// with a ring whose every segment gives the ball back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arena_fixture.h"
#include "gameplay/arenas/survival_level.h"
#include "gameplay/arenas/survival_wall.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/arenas/switching_wall.h"

namespace arena_test {
namespace {

constexpr float kSpeeds[] = {25, 60};  // units a second; the fastest drawn line gives 15
constexpr int kDirections = 16;
constexpr float kBounceSeconds = 2;  // a ring of bumpers: this long among them

struct Case {
  const char* name;
  std::function<LevelCommon*()> load;
  glm::vec2 outer;  // no part of the ball's centre goes beyond this
  std::function<void(LevelCommon&)> prepare;
  bool dies;  // every throw ends on a deadly wall
};

void Squeeze(LevelCommon& level) {
  for (const auto& wall : dynamic_cast<SurvivalLevel&>(level).walls) wall->SetSqueezeAmount(1, 10);
}
void AllSafe(LevelCommon& level) {
  for (const auto& wall : dynamic_cast<SwitchingLevel&>(level).walls) wall->SetColor(true);
}

// Throws from the centre: every sixteenth of a turn, and straight at the corners.
std::vector<glm::vec2> Throws(glm::vec2 corner) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < kDirections; ++i) {
    float angle = 2 * 3.14159265f * static_cast<float>(i) / kDirections;
    out.push_back({std::cos(angle), std::sin(angle)});
  }
  for (glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)})
    out.push_back(glm::normalize(corner * sign));
  return out;
}

TEST(ArenaContainment, NoThrowAtAnyWallOrCornerGetsTheBallOut) {
  // The survival room is 11 by 6.8 at rest and 6 by 4 squeezed; the ring's room is
  // 11 by 5.6 inside segments one unit thick.
  const Case cases[] = {
      {"survival", LevelCommon::LoadSurvivalMode, {11.5f, 7.3f}, nullptr, true},
      {"survival squeezed", LevelCommon::LoadSurvivalMode, {6.5f, 4.5f}, Squeeze, true},
      {"switching", LevelCommon::LoadSwitchingMode, {12, 6.6f}, nullptr, false},
      {"switching, all bumpers", LevelCommon::LoadSwitchingMode, {12, 6.6f}, AllSafe, false},
      {"colour match", LevelCommon::LoadColorMatchMode, {12, 6.6f}, nullptr, false},
  };
  for (const Case& arena : cases) {
    SCOPED_TRACE(arena.name);
    ArenaGame game(std::string("contain-") + arena.name);
    ASSERT_NE(arena.load(), nullptr);
    bool first = true;
    for (float speed : kSpeeds) {
      for (glm::vec2 towards : Throws(arena.outer)) {
        // A run is started again only for a ball that was lost: a living one is
        // simply thrown again from the middle.
        if (first || game.Level().didBallDie()) {
          game.StartRun();
          if (arena.prepare) {
            arena.prepare(game.Level());
            game.Seconds(0.5f);
          }
        }
        first = false;
        game.PlaceBall({0, 0});
        game.Drive(towards * speed);
        for (int frame = 0; frame < kBounceSeconds * 60 && !game.Level().didBallDie(); ++frame) {
          if (arena.prepare) arena.prepare(game.Level());  // the bumpers stay bumpers
          game.Frames(1);
          glm::vec2 at = game.BallPosition();
          ASSERT_LT(std::fabs(at.x), arena.outer.x) << "thrown " << towards.x << "," << towards.y;
          ASSERT_LT(std::fabs(at.y), arena.outer.y) << "thrown " << towards.x << "," << towards.y;
        }
        if (arena.dies) {
          EXPECT_TRUE(game.Level().didBallDie());
        }
      }
    }
  }
}

}  // namespace
}  // namespace arena_test
