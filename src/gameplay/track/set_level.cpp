/*
 * Builds a track from a hand-made piece list and follows the coins placed on it. An Init method
 * sets the game type, which later decides through ShowsPickups whether coins are placed and banked
 * at all. SetupPiece puts coins on a piece, PickupCollected marks a taken one for the current run,
 * and ConvertPickupsToCoins turns those marks into ScoreManager's per-level record at a checkpoint
 * or a win. PostRestart clears the marks, so coins not banked by then are lost.
 */
#include "gameplay/track/set_level.h"

#include "content/sheet_backgrounds.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/game_object.h"
#include "gameplay/camera/background.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/level_piece.h"

void SetLevel::InitSetLevel() {
  SetGameType(GameType::SetLevel);
  SetSpawnCheckpoints(GameSettings::CheckpointsInSetLevels());
  ChooseBackground();
}

void SetLevel::InitCommunitySetLevel() {
  SetGameType(GameType::CommunitySetLevel);
  SetSpawnCheckpoints(false);
  ChooseBackground();
}

void SetLevel::InitMinimumBounceSetLevel() {
  SetGameType(GameType::MinimumBounces);
  ChooseBackground();
}

void SetLevel::ChooseBackground() {
  GameCamera* camera = GameCam() ? GameCam() : GameCamera::Instance();
  Background* background = camera ? camera->GetBackground() : nullptr;
  DataTypes::SheetBackgrounds& rows = Data::Backgrounds();
  // An empty table has to stop here, because the row below is taken modulo its length.
  if (!background || rows.Length() == 0) return;
  // In C++ the remainder keeps the sign of the left operand, so the length is added and the
  // remainder taken again. With 5 rows, level 7 gives row 2 and level -1 gives row 4.
  int row = ((LevelNum() % rows.Length()) + rows.Length()) % rows.Length();  // -1 for no row
  background->SetBackgroundTexture(rows.Item(row));
}

void SetLevel::Start() {
  // The count is set first so that the base class starts with the length of the list.
  SetLevelPiecesCount(LevelLength());
  LevelBase::Start();
}

bool SetLevel::ShowsPickups() const {
  return GetGameType() == GameType::SetLevel || GetGameType() == GameType::CommunitySetLevel;
}

bool SetLevel::EverCollected(int index) const {
  return ScoreManager::IsCollectedForSetLevel(LevelName(), index);
}

void SetLevel::GetPieceToInstantiate(int pieceIndex, int liveIndex, bool forward) {
  // The lookup has no bounds check: pieceIndex must lie between 0 and LevelLength() - 1.
  const LevelSetPiece& entry = levelPieces[static_cast<std::size_t>(pieceIndex)];
  InstantiatePiece(entry.pieceTemplate.get(), pieceIndex, liveIndex, forward, entry.flipState, 0,
                   entry.obstaclesFlag);
}

void SetLevel::SetupPiece(int pieceIndex, LevelPiece& piece, PieceFlipState flipState,
                          int pickupsFlag, int obstaclesFlag, LevelPiece* connected, bool forward,
                          bool editorPreview) {
  LevelBase::SetupPiece(pieceIndex, piece, flipState, pickupsFlag, obstaclesFlag, connected,
                        forward, false);
  if (editorPreview || !ShowsPickups()) return;
  Assets& assets = Assets::Instance();
  for (std::size_t i = 0; i < setLevelPickupPoints.size(); ++i) {
    SetLevelPickups& point = setLevelPickupPoints[i];
    // The collected test keeps a coin taken in this run from coming back if its piece is set up
    // again.
    if (point.pieceIndex == SetLevelPickups::kNeverPlaced || point.pieceIndex != pieceIndex ||
        point.collected) {
      continue;
    }
    const engine::Template& coin =
        EverCollected(static_cast<int>(i)) ? assets.coinPickup_Collected : assets.coinPickup;
    if (!coin.build) continue;
    engine::GameObject& made = GetWorld().Instantiate(coin, &piece.Object());
    // The piece's scale is +1 or -1 on each axis, so the point keeps its place
    // relative to the piece's origin whatever the flip.
    glm::vec2 scale = piece.GetTransform().LocalScale();
    // On a piece with scale (-1, 1), a point at (2, 1) is placed at (-2, 1), and the piece's own
    // mirroring brings it back to (2, 1).
    made.GetTransform().SetLocalPosition(glm::vec3(point.localPos * scale, 0));
    made.GetTransform().SetLocalScale(glm::vec2(1, 1));
    point.instance = made.GetComponent<Pickup>();
  }
}

void SetLevel::PickupCollected(Pickup& pickup) {
  SetPickupCollected(pickup);
  if (GameSettings::DisableScoringAndProgress() || !ShowsPickups()) return;
  for (std::size_t i = 0; i < setLevelPickupPoints.size(); ++i) {
    SetLevelPickups& point = setLevelPickupPoints[i];
    if (point.instance.Get() != &pickup) continue;
    // A coin already on record for this level does not raise the run's total again.
    if (!EverCollected(static_cast<int>(i)))
      ScoreManager::SetCurrentCoins(ScoreManager::CurrentCoins() + 1);
    point.collected = true;
    break;
  }
  std::array<bool, kPickupSlots> got{};
  for (int i = 0; i < kPickupSlots; ++i) {
    // The slots are fixed at three, so with only two points slot 2 skips the list and shows just
    // its record.
    bool taken = i < static_cast<int>(setLevelPickupPoints.size()) &&
                 setLevelPickupPoints[static_cast<std::size_t>(i)].collected;
    got[static_cast<std::size_t>(i)] = taken || EverCollected(i);
  }
  const LevelScreens& screens = LevelScreens::Get();
  screens.pickupSlots(got[0], got[1], got[2]);
}

void SetLevel::ConvertPickupsToCoins(bool didWin) {
  if (GameSettings::DisableScoringAndProgress() || !didWin || !ShowsPickups()) return;
  for (std::size_t i = 0; i < setLevelPickupPoints.size(); ++i) {
    int index = static_cast<int>(i);
    // Skipping recorded coins makes repeated calls harmless, as when a checkpoint is followed by a
    // win. With coins 0 and 2 taken and 0 on record, one coin is added and only 2 is recorded.
    if (!setLevelPickupPoints[i].collected || EverCollected(index)) continue;
    GameSettings::AddCoinsCollected(1);
    ScoreManager::SetCollectedForSetLevel(LevelName(), index);
  }
}

void SetLevel::SetCheckpoint(CheckPoint& checkpoint) {
  LevelBase::SetCheckpoint(checkpoint);
  ConvertPickupsToCoins(true);  // coins taken before a checkpoint stay banked
}

void SetLevel::PreRestart(bool fullReset) { LevelBase::PreRestart(fullReset); }

void SetLevel::PostRestart() {
  for (SetLevelPickups& point : setLevelPickupPoints) {
    point.instance = {};
    point.collected = false;
  }
  LevelBase::PostRestart();
  ScoreManager::SetCurrentCoins(0);
}
