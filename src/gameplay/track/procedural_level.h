// The track level whose pieces are generated from a seed: the marathon (endless,
// one fixed seed, a hand-made opening), the daily challenge (finite, the seed of
// the day) and the daily endless level. Each piece has a seed of its own, made from
// the level seed and its index, so the window can build any piece in any order, as
// often as it likes, and always gets the same piece. Coins taken are remembered per
// piece across runs, so each coin can be taken once.
#pragma once

#include <cstdint>

#include "core/assets.h"
#include "core/score_manager.h"
#include "gameplay/track/level_base.h"

namespace DataTypes {
struct DailyChallenges;
}

class ProceduralLevel : public LevelBase {
 public:
  // The generator's pool: the asset registry's pieces, by rising difficulty.
  static const std::vector<PieceTemplateRef>& levelPieces();

  void InitMarathonMode();
  void InitDailyChallenge(int seed);
  void InitDailyEndless(int seed);
  void InitProcedural(GameType gameType, int seed, int levelLength = 5, int startDifficulty = 0,
                      int endDifficulty = 100, int difficultyVariation = 5);

  // The rows of the day; the first use on a new day clears that mode's daily
  // records and death points.
  static const DataTypes::DailyChallenges& GetDailyChallengeDifficulty();
  static const DataTypes::DailyChallenges& GetDailyEndlessDifficulty();
  static const DataTypes::DailyChallenges& GetDailyDifficulty(int levelSeed);

  // The generation steps. Each begins by setting the seed, so nothing else drawn
  // between them changes a piece.
  static int GetCurrentPieceSeed(int levelSeed, int pieceIndex);
  static float GetDifficultyEndless(int seed, int pieceIndex, int difficultyVariation,
                                    float startDifficulty, float stepHeight, float stepDecay,
                                    float cycleOffset);
  static float GetDifficultyFinite(int seed, int pieceIndex, int startDifficulty, int endDifficulty,
                                   int difficultyVariation, int levelLength);
  static PieceTemplateRef GenerateLevelPiece(int seed, int pieceIndex, float difficulty);
  static PieceFlipState GeneratePieceFlipState(int seed, int pieceIndex,
                                               const PieceTemplate& piece);
  static int GeneratePiecePickupsFlags(int seed, int pieceIndex, const PieceTemplate& piece);
  static int GeneratePieceObstacleFlags(int seed, int pieceIndex, const PieceTemplate& piece,
                                        float difficulty);

  // What piece p of this level is; the window builds exactly this.
  struct GeneratedPiece {
    PieceTemplateRef pieceTemplate;
    PieceFlipState flipState = PieceFlipState::NotFlipped;
    int pickupsFlag = 0;
    int obstaclesFlag = 0;
    float difficulty = 0;
  };
  GeneratedPiece Generate(int pieceIndex);

  int levelSeed() const { return levelSeed_; }
  int currentPieceSeed() const { return currentPieceSeed_; }
  int levelLength() const { return levelLength_; }
  int newPickups() const { return newPickups_; }

  void PickupCollected(Pickup& pickup) override;

 protected:
  void Start() override;
  void PreRestart(bool fullReset) override;
  void PostRestart() override;
  void ConvertPickupsToCoins(bool didWin) override;
  void GetPieceToInstantiate(int pieceIndex, int liveIndex, bool forward) override;
  void SetPickupFlags(LevelPiece& piece, int pieceIndex, int pickupsFlag,
                      int collectedFlag) override;

 private:
  void CopyTuning(const DataTypes::DailyChallenges& row);
  void ChooseBackground();

  int levelSeed_ = 0;
  int currentPieceSeed_ = 0;
  int levelLength_ = 5;
  int startDifficulty_ = 0;
  int endDifficulty_ = 100;
  int difficultyVariation_ = 5;
  float stepHeight_ = 0;
  float stepDecay_ = 0;
  float cycleOffset_ = 0;
  ScoreManager::PickupPoints proceduralPickupsCollected_;
  int newPickups_ = 0;
};
