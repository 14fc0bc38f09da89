/*
 * Keeps five pieces built around the ball and updates the run from where the ball is.
 * UpdateBallIndexes first lets GeneratePieces shift the window to the ball index found the time
 * before, then searches the slots again, so a new index moves the window on the next call. After a
 * shift, slot s stands for piece currentBallIndex_ + s - 2. The raw index names the piece the ball
 * is in, the clamped one centres the window. PreRestart has to empty the slots before PostRestart
 * rebuilds them from the last checkpoint.
 */
#include "gameplay/track/level_base.h"

#include "core/assets.h"
#include "core/death_point_manager.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "gameplay/ball/ball.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/finishline.h"
#include "gameplay/props/tutorial.h"
#include "gameplay/track/level_piece.h"

namespace {
bool InWindow(int slot) { return slot >= 0 && slot < LevelBase::kLiveSlots; }
}  // namespace

CheckPoint* LevelBase::checkpointObject() const { return checkpointObject_.Get(); }

LevelPiece* LevelBase::LivePiece(int slot) const {
  return InWindow(slot) ? livePieces_[static_cast<std::size_t>(slot)].Get() : nullptr;
}

void LevelBase::GeneratePieces() {
  if (currentPieceIndex_ == currentBallIndex_) return;
  // Negative when the ball moved right. Going from piece 3 to 4 gives -1: slot 0's piece is
  // destroyed, the others move down one slot, and slot 4 is refilled with piece 6.
  int offset = currentPieceIndex_ - currentBallIndex_;
  bool forward = offset < 0;
  // Visiting slots in the direction of the move takes each piece from its source
  // before that source is refilled.
  auto eachSlot = [&](auto&& step) {
    for (int i = 0; i < kLiveSlots; ++i) step(forward ? i : kLiveSlots - 1 - i);
  };
  eachSlot([&](int slot) { ShiftLivePiece(slot, offset); });
  int count = levelPiecesCount();
  eachSlot([&](int slot) {
    // A slot still filled after the shift keeps its piece and skips the checkpoint test as well,
    // so a gate goes only on a piece that has just entered the window.
    if (livePieces_[static_cast<std::size_t>(slot)]) return;
    int p = currentBallIndex_ + slot - livePiecesHalfCount;
    Assets& assets = Assets::Instance();
    // With ten pieces, -1 is the start piece, 0 to 9 are the level's own and 10 is the end piece;
    // slots beyond these stay empty.
    if (p == -1) {
      InstantiatePiece(assets.startPieceTemplate.get(), -1, slot, forward);
    } else if (p == count) {
      InstantiatePiece(assets.endPieceTemplate.get(), count, slot, forward);
    } else if (p >= 0 && (Endless() || p < count)) {
      GetPieceToInstantiate(p, slot, forward);
    }
    TryPlaceCheckpoint(p, slot);
  });
  currentPieceIndex_ = currentBallIndex_;
  firstLiveIndex_ = currentBallIndex_ - livePiecesHalfCount;
}

void LevelBase::ShiftLivePiece(int liveIndex, int offset) {
  auto& slot = livePieces_[static_cast<std::size_t>(liveIndex)];
  if (slot && !InWindow(liveIndex + offset)) GetWorld().Destroy(slot->Object());
  int source = liveIndex - offset;
  if (InWindow(source) && livePieces_[static_cast<std::size_t>(source)]) {
    slot = livePieces_[static_cast<std::size_t>(source)];
    livePieces_[static_cast<std::size_t>(source)] = {};
  } else {
    slot = {};
  }
}

// A missing template is replaced by the first in the asset list. Returns null and leaves the slot
// empty when that list is empty too, or when the template builds no piece.
LevelPiece* LevelBase::InstantiatePiece(const PieceTemplate* pieceTemplate, int pieceIndex,
                                        int liveIndex, bool forward, PieceFlipState flipState,
                                        int pickupsFlag, int obstaclesFlag) {
  Assets& assets = Assets::Instance();
  if (!pieceTemplate) {
    engine::LogError("Level piece {} in level \"{}\" could not be found.", pieceIndex + 1,
                     LevelName());
    if (assets.levelPieces.empty()) return nullptr;
    pieceTemplate = assets.levelPieces.front().get();
  }
  engine::GameObject& made = GetWorld().Instantiate(pieceTemplate->build, &Object());
  LevelPiece* piece = made.GetComponent<LevelPiece>();
  if (!piece) {
    engine::LogError("The template \"{}\" builds no level piece", pieceTemplate->Name());
    GetWorld().Destroy(made);
    return nullptr;
  }
  // The neighbour on the side the window came from is already in place, because GeneratePieces
  // fills the slots in the direction of the move.
  LevelPiece* connected = forward ? LivePiece(liveIndex - 1) : LivePiece(liveIndex + 1);
  SetupPiece(pieceIndex, *piece, flipState, pickupsFlag, obstaclesFlag, connected, forward, false);
  livePieces_[static_cast<std::size_t>(liveIndex)] = piece;
  if (GameCamera* camera = GameCam()) {
    float x = made.GetTransform().Position().x;
    if (pieceTemplate == assets.startPieceTemplate.get())
      camera->minPosClamp = x + kStartClampOffset;
    if (pieceTemplate == assets.endPieceTemplate.get()) camera->maxPosClamp = x - kEndClampOffset;
  }
  return piece;
}

// Order matters here. The flip decides which end is the start point, and the piece index is copied
// into the coins made under SetPickupFlags, so both are set first.
void LevelBase::SetupPiece(int pieceIndex, LevelPiece& piece, PieceFlipState flipState,
                           int pickupsFlag, int obstaclesFlag, LevelPiece* connected, bool forward,
                           bool editorPreview) {
  bool horizontal = flipState == PieceFlipState::FlipHor || flipState == PieceFlipState::FlipBoth;
  bool vertical = flipState == PieceFlipState::FlipVert || flipState == PieceFlipState::FlipBoth;
  piece.SetFlippedState(horizontal, vertical);
  piece.SetLivePieceIndex(pieceIndex);
  SetPickupFlags(piece, pieceIndex, pickupsFlag, 0);
  piece.SetObstaclesActive(obstaclesFlag);
  engine::Transform& transform = piece.GetTransform();
  // At the origin the piece's points read as offsets from it. If its start reads x -5 and the left
  // neighbour ends at 20, the piece goes to 25.
  transform.SetPosition(glm::vec3(0, 0, 0));
  glm::vec3 at = -piece.StartPoint();
  if (connected) {
    at = forward ? connected->EndPoint() - piece.StartPoint()
                 : connected->StartPoint() - piece.EndPoint();
  }
  transform.SetPosition(glm::vec3(at.x, at.y, 0));
  if (!editorPreview) {
    // Deaths are kept in piece coordinates, so the marks land on the same spot wherever the piece
    // is rebuilt.
    auto found = deaths().find(pieceIndex);
    if (found != deaths().end()) {
      for (const DeathPoint& point : found->second) {
        SpawnDeathPoint(transform, glm::vec3(point.localPos, 0));
      }
    }
  }
  if (pieceIndex >= 0 && pieceIndex == levelPiecesCount()) {
    const engine::Template& finish = Assets::Instance().finishlineTemplate;
    if (finish.build) {
      engine::GameObject& line = GetWorld().Instantiate(finish, &piece.Object());
      line.GetTransform().SetPosition(piece.EndPoint());
      if (Finishline* finishline = line.GetComponent<Finishline>()) finishline->Reset();
    }
  }
}

void LevelBase::SetPickupFlags(LevelPiece& piece, int /*pieceIndex*/, int pickupsFlag,
                               int collectedFlag) {
  piece.SetPickupsActive(pickupsFlag, collectedFlag);
}

void LevelBase::TryPlaceCheckpoint(int p, int slot) {
  int count = levelPiecesCount();
  // One gate at a time, beyond the last checkpoint reached and not on the piece the window is
  // centred on. With a frequency of 5 and 20 pieces the candidates are 5, 10 and 15; from 18 on
  // the end is too near.
  bool wanted = spawnCheckpoints_ && p >= 1 && !checkPointPositioned_ &&
                p > checkpointPieceIndex() && p != currentBallIndex_ &&
                (Endless() || p < count - 2) && p % GameSettings::CheckpointFrequency() == 0;
  LevelPiece* piece = LivePiece(slot);
  if (!wanted || !piece) return;
  // The gate is made once, under the level and not under a piece, so it can be moved and reused as
  // pieces come and go.
  if (!checkpointObject_) {
    const engine::Template& blueprint = Assets::Instance().checkpointTemplate;
    if (!blueprint.build) return;
    checkpointObject_ = GetWorld().Instantiate(blueprint, &Object()).GetComponent<CheckPoint>();
    if (!checkpointObject_) return;
  }
  checkPointPositioned_ = true;
  CheckPoint& checkpoint = *checkpointObject_;
  checkpoint.Reset();
  checkpoint.SetcheckpointIndex(p);
  checkpoint.GetTransform().SetPosition(piece->StartPoint());
  checkpoint.Object().SetActive(true);
}

void LevelBase::SetCheckpoint(CheckPoint& checkpoint) {
  checkPointPositioned_ = false;
  SetCheckpointPieceIndex(checkpoint.checkpointIndex());
  checkpoint.Touched();
  if (GetGameType() == GameType::Marathon) {
    ScoreManager::SetFurthestCheckpointForMarathon(checkpointPieceIndex());
  }
}

// Keeps the window on the track: index 1 puts the start piece in slot 0, and count - 2 puts the
// end piece in slot 4. With ten pieces the centre stays within 1 to 8, while the raw index can
// still run from -1 to 10.
void LevelBase::ClampBallIndex() {
  int count = levelPiecesCount();
  if (currentBallIndex_ < 1) {
    currentBallIndex_ = 1;
  } else if (!Endless() && currentBallIndex_ > count - 2) {
    currentBallIndex_ = count - 2;
  }
}

void LevelBase::UpdateBallIndexes() {
  GeneratePieces();
  Ball* theBall = ball();
  if (!theBall) return;
  // The predicted position picks the piece; the real one, below, decides death and distance.
  glm::vec3 predicted =
      GameCam() ? GameCam()->GetPredictedBallPosition() : theBall->GetTransform().Position();
  bool found = false;
  for (int slot = 0; slot < kLiveSlots && !found; ++slot) {
    LevelPiece* piece = LivePiece(slot);
    if (!piece || !piece->IsBallWithin(predicted)) continue;
    currentBallIndex_ = currentBallIndexRaw_ = piece->LivePieceIndex();
    ClampBallIndex();
    currentBallLiveIndex_ = slot;
    found = true;
  }
  glm::vec3 ballPos = theBall->GetTransform().Position();
  LevelPiece* current = LivePiece(currentBallLiveIndex_);
  if (!found) {
    // Being in no piece is not yet death: only the height counts, measured from the piece in the
    // ball's last known slot.
    float base = current ? current->GetTransform().Position().y : 0;
    float reach = current ? kOffTrackHeight : kOffTrackNoPiece;
    if (ballPos.y > base + reach || ballPos.y < base - reach) {
      BallDied(ballPos, glm::vec3(0, 1, 0));
      return;
    }
  }
  if (IsPaused() || FrozenUntilInput() || !current) return;
  float startX = current->StartPoint().x;
  float width = current->EndPoint().x - startX;
  // Distance is counted in pieces: a quarter of the way through piece 3 is 3.25, and the start
  // piece covers -1 to 0.
  ScoreManager::SetCurrentDistance(static_cast<float>(currentBallIndexRaw_) +
                                   (ballPos.x - startX) / width);
  ScoreManager::SetCurrentTime(ScoreManager::CurrentTime() + Timers::GameDT());
}

void LevelBase::UnloadLivePieces() {
  for (auto& slot : livePieces_) {
    if (slot) GetWorld().Destroy(slot->Object());
    slot = {};
  }
}

void LevelBase::UpdateCamera() {
  if (currentBallIndex_ == -1) return;
  if (GameCamera* camera = GameCam()) camera->UpdateCamera(LivePiece(currentBallLiveIndex_));
}

float LevelBase::GetTotalDistance() const {
  return Endless() ? -1.0f : static_cast<float>(levelPiecesCount() + 1);
}

// The end piece has index count, so its far end reads count + 1: with ten pieces, 5.5 / 11 gives
// 50. Without a fixed length the plain distance is returned, not a percentage.
float LevelBase::GetCurrentDistancePercent() const {
  float distance = ScoreManager::CurrentDistance();
  if (levelPiecesCount() <= 0) return distance;
  return distance / static_cast<float>(levelPiecesCount() + 1) * 100.0f;
}

void LevelBase::Update() {
  LevelCommon::Update();
  // The track follows the ball for as long as the run lasts: the line may be spent
  // (a minimum-bounce level) while the ball still falls towards its death.
  if (IsPaused() || FrozenUntilInput() || didBallDie() || didWinLevel()) return;
  UpdateBallIndexes();
}

void LevelBase::LateUpdate() {
  if (!IsPaused()) UpdateCamera();
}

void LevelBase::PreRestart(bool fullReset) {
  SetDidBallDie(false);
  SetDidWinLevel(false);
  PauseGame(false);
  UnloadLivePieces();
  checkPointPositioned_ = false;
  // The old gate stays out of play until the window places it again.
  if (CheckPoint* checkpoint = checkpointObject_.Get()) checkpoint->Object().SetActive(false);
  if (fullReset) SetCheckpointPieceIndex(-1);
}

void LevelBase::PostRestart() {
  LevelCommon::PostRestart();
  // A centre the clamp cannot produce, so GeneratePieces fills every slot anew. The difference is
  // negative, so it works left to right, with slot 0's piece starting at the origin.
  currentPieceIndex_ = -10;
  currentBallIndex_ = currentBallIndexRaw_ = checkpointPieceIndex();
  // TryPlaceCheckpoint keeps gates between 1 and count - 3, so the clamp leaves such an index
  // alone and the checkpoint's piece is in the middle slot.
  currentBallLiveIndex_ = livePiecesHalfCount;
  ClampBallIndex();
  GeneratePieces();
  PlaceBallAtStart();
  if (GameCamera* camera = GameCam()) camera->UpdateCamera(nullptr);
  UpdateBallIndexes();
}

void LevelBase::PlaceBallAtStart() {
  Ball* theBall = ball();
  if (!theBall) return;
  glm::vec3 at{0};
  if (checkpointPieceIndex() == -1) {
    if (LevelPiece* start = LivePiece(0)) at = start->StartPoint();
  } else if (LevelPiece* piece = LivePiece(currentBallLiveIndex_)) {
    at = piece->StartPoint() + glm::vec3(kCheckpointRestartNudge, 0, 0);
  }
  theBall->GetTransform().SetPosition(glm::vec3(at.x, at.y, 0));
  // The ball's reset left its body at the origin, and the camera and the window read
  // the body: on a restart from a checkpoint they would look for the ball there.
  if (engine::Rigidbody2D* body = theBall->BallRigidBody()) body->SetPosition(glm::vec2(at));
}

void LevelBase::GetDeathPointPos() {
  Ball* theBall = ball();
  LevelPiece* piece = LivePiece(currentBallLiveIndex_);
  if (!theBall || !piece) return;
  glm::vec2 local =
      piece->GetTransform().InverseTransformPoint(glm::vec2(theBall->GetTransform().Position()));
  SpawnDeathPoint(piece->GetTransform(), glm::vec3(local, 0));
}

float LevelBase::GetDeathPieceLocalY() const {
  LevelPiece* piece = LivePiece(currentBallLiveIndex_);
  return piece ? piece->GetTransform().Position().y : 0.0f;
}

void LevelBase::BallDied(glm::vec3 pos, glm::vec3 normal) {
  if (Ball* theBall = ball()) {
    glm::vec3 at = theBall->GetTransform().Position();
    // Searches with the ball's own position, not the one passed in. If no piece holds it, the
    // death goes unrecorded but the base call still follows.
    for (int slot = 0; slot < kLiveSlots; ++slot) {
      LevelPiece* piece = LivePiece(slot);
      if (!piece || !piece->IsBallWithin(at)) continue;
      glm::vec2 local = piece->GetTransform().InverseTransformPoint(glm::vec2(at));
      SetDeaths(DeathPointManager::PlayerDied(piece->LivePieceIndex(), local));
      break;
    }
  }
  LevelCommon::BallDied(pos, normal);
}

void LevelBase::Win() {
  SetCheckpointPieceIndex(-1);
  LevelCommon::Win();
}

void LevelBase::UnfreezeBallIfFirstInput() {
  // A raw index of -1 means the ball is on the start piece, so the hint is not touched on a
  // restart from a checkpoint. The test comes before the base call, while the freeze still marks
  // the first input.
  if (!playingIntroAnimation() && FrozenUntilInput() && currentBallIndexRaw_ == -1) {
    if (Tutorial* hint = Object().GetComponentInChildren<Tutorial>())
      hint->Object().SetActive(false);
  }
  LevelCommon::UnfreezeBallIfFirstInput();
}
