// The track level whose pieces come from a fixed, hand-made list, with three fixed
// pickup points. It serves set levels, community levels and minimum-bounce levels;
// only the first two show pickups and bank them as coins, only set levels place
// checkpoints.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "core/assets.h"
#include "gameplay/track/level_base.h"

// One entry of a hand-made level's piece list.
struct LevelSetPiece {
  PieceTemplateRef pieceTemplate;
  PieceFlipState flipState = PieceFlipState::NotFlipped;
  int obstaclesFlag = 0;
};

// One of the level's pickup points and its state in the current run.
struct SetLevelPickups {
  static constexpr int kNeverPlaced = -99;
  int pieceIndex = kNeverPlaced;
  glm::vec2 localPos{0, 0};         // relative to the piece's origin
  engine::Handle<Pickup> instance;  // the coin now shown for it
  bool collected = false;           // taken in this run
};

class SetLevel : public LevelBase {
 public:
  static constexpr int kPickupSlots = 3;

  // Made data.
  std::vector<LevelSetPiece> levelPieces;
  std::vector<SetLevelPickups> setLevelPickupPoints;

  int LevelLength() const { return static_cast<int>(levelPieces.size()); }
  void InitSetLevel();
  void InitCommunitySetLevel();
  void InitMinimumBounceSetLevel();

  void PickupCollected(Pickup& pickup) override;
  void SetCheckpoint(CheckPoint& checkpoint) override;

 protected:
  void Start() override;
  void PreRestart(bool fullReset) override;
  void PostRestart() override;
  void ConvertPickupsToCoins(bool didWin) override;
  void GetPieceToInstantiate(int pieceIndex, int liveIndex, bool forward) override;
  void SetupPiece(int pieceIndex, LevelPiece& piece, PieceFlipState flipState, int pickupsFlag,
                  int obstaclesFlag, LevelPiece* connected, bool forward,
                  bool editorPreview) override;

 private:
  bool ShowsPickups() const;
  bool EverCollected(int index) const;
  void ChooseBackground();
};
