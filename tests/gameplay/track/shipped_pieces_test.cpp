// What the shipped pieces promise that their files alone can show: walls without
// gaps, a corridor the ball always fits through, room to restart at any piece's
// start, and a generator's pool that covers every difficulty.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>

#include "shipped_content.h"

namespace {

constexpr float kBallRadius = 0.5f;
constexpr float kJoinTolerance = 1e-3f;
constexpr float kProbeStep = 0.25f;
constexpr float kProbeOffset = 0.013f;  // keeps probes off vertical wall segments
// A ball restarting at a piece's start point falls at least this far, clear of
// everything, before it could touch anything: time to draw the first line.
constexpr float kRestartRoomAhead = 4;
constexpr float kRestartRoomBelow = 4;
constexpr float kMinOpening = 4 * kBallRadius;

bool IsTrack(const PieceFile& piece) { return piece.role == PieceFile::Role::Track; }

std::vector<glm::vec2> ObstacleReach(const PieceFile::Obstacle& obstacle) {
  std::vector<glm::vec2> out = obstacle.path;
  if (out.empty()) out.push_back(obstacle.at);
  return out;
}

TEST(ShippedPieces, WallsRunWithoutAGapFromLineToLine) {
  for (const auto& [name, piece] : shipped::Pieces()) {
    for (const auto* side : {&piece.top, &piece.bottom}) {
      for (std::size_t i = 0; i + 1 < side->size(); ++i) {
        glm::vec2 end = (*side)[i].points.back(), next = (*side)[i + 1].points.front();
        EXPECT_LE(glm::length(end - next), kJoinTolerance)
            << name << ": a gap between wall lines " << i << " and " << i + 1 << " at (" << end.x
            << ", " << end.y << ")";
      }
    }
  }
}

TEST(ShippedPieces, TheBallFitsThroughTheCorridorAllTheWay) {
  for (const auto& [name, piece] : shipped::Pieces()) {
    if (!IsTrack(piece)) continue;
    for (float x = piece.bounds.x + kProbeOffset; x < piece.bounds.z; x += kProbeStep) {
      shipped::Span span = shipped::CorridorAt(piece, x);
      ASSERT_TRUE(std::isfinite(span.floor) && std::isfinite(span.roof))
          << name << ": no wall over x = " << x;
      EXPECT_GE(span.roof - span.floor, kMinOpening)
          << name << ": the corridor closes at x = " << x;
    }
  }
}

TEST(ShippedPieces, ABallRestartingAtTheStartHasRoomToFallBeforeAnything) {
  for (const auto& [name, piece] : shipped::Pieces()) {
    if (piece.role == PieceFile::Role::End) continue;
    glm::vec2 start = piece.StartPoint();
    auto inRoom = [&](glm::vec2 p) {
      return p.x >= start.x - kBallRadius && p.x <= start.x + kRestartRoomAhead &&
             p.y >= start.y - kRestartRoomBelow && p.y <= start.y + kRestartRoomBelow;
    };
    for (float x = start.x + kProbeOffset; x <= start.x + kRestartRoomAhead; x += kProbeStep) {
      shipped::Span span = shipped::CorridorAt(piece, x);
      EXPECT_LE(span.floor, start.y - kRestartRoomBelow) << name << ": floor at x = " << x;
      EXPECT_GE(span.roof, start.y + kRestartRoomBelow) << name << ": roof at x = " << x;
    }
    for (const PieceFile::Block& block : piece.blocks) {
      for (glm::vec2 p : block.outline) EXPECT_FALSE(inRoom(p)) << name << ": a block";
    }
    for (const PieceFile::Smashable& wall : piece.smashables)
      EXPECT_FALSE(inRoom(wall.at)) << name << ": a smashable wall";
    for (const PieceFile::Obstacle& obstacle : piece.obstacles) {
      for (glm::vec2 p : ObstacleReach(obstacle))
        EXPECT_FALSE(inRoom(p)) << name << ": an obstacle";
    }
  }
}

// A newcomer copies the hint: it must stay in the open, pass under the waiting ball
// and slope down towards the track, so that the first bounce carries the ball on.
TEST(ShippedPieces, TheStartHintDrawsUnderTheBallTowardsTheTrackClearOfTheWalls) {
  constexpr float kClearOfWalls = 0.3f;
  for (const auto& [name, piece] : shipped::Pieces()) {
    if (!piece.hasHint) continue;
    const PieceFile::Hint& hint = piece.hint;
    glm::vec2 ball = piece.StartPoint();
    for (glm::vec2 p : {hint.start, hint.a, hint.b}) {
      EXPECT_TRUE(shipped::BallFits(piece, p, kClearOfWalls))
          << name << ": the hint's finger goes over a wall at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_LT(hint.a.x, ball.x) << name;
    EXPECT_GT(hint.b.x, ball.x) << name;
    EXPECT_LT(hint.a.y, ball.y - kBallRadius) << name;
    EXPECT_LT(hint.b.y, hint.a.y) << name << ": a line rising to the right sends the ball back";
  }
}

TEST(ShippedPieces, EveryPoolPieceOffersACoinPlaceTheBallCanReach) {
  for (const auto& [name, piece] : shipped::Pieces()) {
    if (!IsTrack(piece)) continue;
    EXPECT_FALSE(piece.pickups.empty()) << name;
    for (glm::vec2 place : piece.pickups) {
      EXPECT_TRUE(shipped::BallFits(piece, place, kBallRadius))
          << name << ": the coin place (" << place.x << ", " << place.y << ") is in a wall";
    }
  }
}

TEST(ShippedPieces, ThePoolSpreadsOverEveryDifficultyAndSwitchesItsObstaclesOn) {
  constexpr int kMinPool = 40, kBand = 10, kPerBand = 2, kTop = 100;
  std::map<int, int> perBand;
  int pool = 0;
  for (const auto& [name, piece] : shipped::Pieces()) {
    if (!IsTrack(piece)) continue;
    ++pool;
    ++perBand[std::min(piece.difficultyFrom, kTop - 1) / kBand];
    EXPECT_LE(piece.difficultyFrom, kTop) << name;
    // An obstacle that the generator never switches on is an obstacle nobody meets.
    if (!piece.obstacles.empty()) {
      EXPECT_LE(piece.obstaclesStartAt, kTop) << name;
    }
  }
  EXPECT_GE(pool, kMinPool);
  for (int band = 0; band < kTop / kBand; ++band) {
    EXPECT_GE(perBand[band], kPerBand)
        << fmt::format("difficulties {} to {}", band * kBand, band * kBand + kBand - 1);
  }
}

}  // namespace
