// Generated levels: every piece comes from its own seed, so it is the same whenever
// and from whichever side it enters the window.
#include <gtest/gtest.h>
#include <map>

#include "../level/level_fixture.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/procedural_level.h"

namespace level_test {
namespace {

// What a built piece is: template, flips, which obstacles are on, where its coins are.
std::string Signature(LevelPiece& piece) {
  std::string out = piece.Object().Name();
  glm::vec2 scale = piece.GetTransform().LocalScale();
  out += scale.x < 0 ? " H" : "";
  out += scale.y < 0 ? " V" : "";
  for (auto& obstacle : piece.obstacles) out += obstacle->Object().ActiveSelf() ? " on" : " off";
  for (Pickup* coin : piece.Object().GetComponentsInChildren<Pickup>())
    out += " coin" + std::to_string(coin->PickupIndex());
  return out;
}

void Record(LevelBase& track, std::map<int, std::string>& seen, int& compared) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (!piece || piece->LivePieceIndex() < 0) continue;
    auto [entry, fresh] = seen.emplace(piece->LivePieceIndex(), Signature(*piece));
    if (!fresh) {
      EXPECT_EQ(entry->second, Signature(*piece)) << "piece " << piece->LivePieceIndex();
      ++compared;
    }
  }
}

TEST(Generation, APieceIsTheSameFromEitherSideAndWhateverWasDrawnBefore) {
  LevelGame game("generation-same");
  GameSettings::SetCoinFrequency(0.5f);  // coins on about half the places, so they are compared too
  ASSERT_NE(LevelCommon::LoadDailyEndless(), nullptr);
  game.StartRun();
  std::map<int, std::string> seen;
  int compared = 0;
  for (int step = 0; step < 14; ++step) {
    game.StepAlongTrack(1);
    engine::Random::Range(0, 1000);  // someone else draws between pieces
    Record(game.Track(), seen, compared);
  }
  for (int step = 0; step < 10; ++step) {
    game.StepAlongTrack(-1);  // pieces now enter from the left
    Record(game.Track(), seen, compared);
  }
  EXPECT_GE(seen.size(), 15u);
  EXPECT_GT(compared, 20);
  auto& level = dynamic_cast<ProceduralLevel&>(game.Level());
  ProceduralLevel::GeneratedPiece first = level.Generate(7);
  engine::Random::SetSeed(12345);
  ProceduralLevel::GeneratedPiece again = level.Generate(7);
  EXPECT_EQ(first.pieceTemplate, again.pieceTemplate);
  EXPECT_EQ(first.flipState, again.flipState);
  EXPECT_EQ(first.obstaclesFlag, again.obstaclesFlag);
  EXPECT_EQ(first.pickupsFlag, again.pickupsFlag);
}

// The first coin on the live pieces, if any.
Pickup* FirstLiveCoin(LevelBase& track) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (!piece) continue;
    for (const auto& coin : piece->livePickups) {
      if (coin && coin->Object().ActiveSelf()) return coin.Get();
    }
  }
  return nullptr;
}

bool IsLive(LevelBase& track, int pieceIndex) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (piece && piece->LivePieceIndex() == pieceIndex) return true;
  }
  return false;
}

bool HasCoinAt(LevelBase& track, int pieceIndex, int pickupIndex) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (!piece || piece->LivePieceIndex() != pieceIndex) continue;
    for (Pickup* coin : piece->Object().GetComponentsInChildren<Pickup>())
      if (coin->PickupIndex() == pickupIndex) return true;
  }
  return false;
}

// A coin of a generated level counts once: it is banked when the run ends, win or not,
// and is not placed again on the same piece, on a replay or in a new level object.
TEST(Generation, ATakenCoinIsBankedAtTheEndOfTheRunAndStaysGone) {
  LevelGame game("generation-coins");
  GameSettings::SetCoinFrequency(1);  // a coin on every place the piece allows
  ASSERT_NE(LevelCommon::LoadDailyEndless(), nullptr);
  game.StartRun();
  Pickup* coin = FirstLiveCoin(game.Track());
  ASSERT_NE(coin, nullptr);
  int pieceIndex = coin->PieceIndex();
  int pickupIndex = coin->PickupIndex();
  game.Level().PickupCollected(*coin);
  game.Level().PickupCollected(*coin);  // the same coin again adds nothing
  EXPECT_EQ(ScoreManager::CurrentCoins(), 1);
  EXPECT_EQ(GameSettings::CoinsCollected(), 0);  // not banked yet
  game.DropOffTrack();
  ASSERT_TRUE(game.Level().didBallDie());
  EXPECT_EQ(GameSettings::CoinsCollected(), 1);

  game.StartRun();
  ASSERT_TRUE(IsLive(game.Track(), pieceIndex));
  EXPECT_FALSE(HasCoinAt(game.Track(), pieceIndex, pickupIndex));
  ASSERT_NE(LevelCommon::LoadDailyEndless(), nullptr);
  game.StartRun();
  ASSERT_TRUE(IsLive(game.Track(), pieceIndex));
  EXPECT_FALSE(HasCoinAt(game.Track(), pieceIndex, pickupIndex));
  EXPECT_EQ(GameSettings::CoinsCollected(), 1);  // unloading banked nothing more
}

TEST(Generation, TheMarathonRampClimbsWithinEachBlockAndFallsBackAtTheNext) {
  engine::ScopedServiceStore store;
  struct Case {
    int piece;
    float difficulty;
  };
  for (Case c : {Case{0, 5.5f}, Case{9, 10.0f}, Case{10, 8.25f}, Case{99, 55.0f}, Case{100, 43.0f},
                 Case{1000, 5.5f}}) {
    float d = ProceduralLevel::GetDifficultyEndless(1, c.piece, 0, 5, 5, 0.5f, 10);
    EXPECT_FLOAT_EQ(d, c.difficulty) << "piece " << c.piece;
  }
  for (int seed = 0; seed < 50; ++seed) {  // the random term of the marathon is -1 or 0
    float d = ProceduralLevel::GetDifficultyEndless(seed, 0, 1, 5, 5, 0.5f, 10);
    EXPECT_TRUE(d == 5.5f || d == 4.5f) << d;
  }
  float daily = ProceduralLevel::GetDifficultyFinite(3, 4, 0, 50, 10, 10);
  EXPECT_GE(daily, 10.0f);
  EXPECT_LE(daily, 29.0f);
}

TEST(Generation, ObstaclesSwitchOnWithDifficultyNeverMoreThanThePieceHas) {
  engine::ScopedServiceStore store;
  PieceTemplate two;
  two.obstaclesCount = 2;
  two.obstaclesStartAt = 5;
  two.nextObstacleStep = 10;
  PieceTemplate one = two;
  one.obstaclesCount = 1;
  EXPECT_EQ(ProceduralLevel::GeneratePieceObstacleFlags(9, 0, two, 4.9f), 0);
  for (int seed = 0; seed < 40; ++seed) {
    int at5 = ProceduralLevel::GeneratePieceObstacleFlags(seed, 0, two, 5.0f);
    EXPECT_TRUE(at5 == 1 || at5 == 2) << at5;  // exactly one draw
    int at25 = ProceduralLevel::GeneratePieceObstacleFlags(seed, 0, two, 25.0f);
    EXPECT_GE(at25, 1);
    EXPECT_LE(at25, 3);
    EXPECT_EQ(ProceduralLevel::GeneratePieceObstacleFlags(seed, 0, one, 25.0f), 1);
  }
}

TEST(Generation, ChoosesOnlyPiecesAllowedAtTheDifficultyAndFallsBackToTheFirst) {
  LevelGame game("generation-pool");
  const auto& pool = ProceduralLevel::levelPieces();
  ASSERT_GE(pool.size(), 10u);
  for (std::size_t i = 1; i < pool.size(); ++i)
    EXPECT_LE(pool[i - 1]->difficultyFrom, pool[i]->difficultyFrom);
  std::map<std::string, int> chosen;
  for (int seed = 0; seed < 400; ++seed) {
    PieceTemplateRef piece = ProceduralLevel::GenerateLevelPiece(seed, 0, 12.0f);
    ASSERT_NE(piece, nullptr);
    EXPECT_LE(piece->difficultyFrom, 12);
    ++chosen[piece->Name()];
  }
  EXPECT_GE(chosen.size(), 5u);  // the draw reaches across the allowed pieces
  EXPECT_EQ(ProceduralLevel::GenerateLevelPiece(3, 0, -100.0f), pool.front());
}

}  // namespace
}  // namespace level_test
