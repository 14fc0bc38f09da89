// The level of the six track modes: an ordered run of pieces travelled left to
// right, of which only five live at a time, the window around the ball's piece.
// Pieces leaving the window are destroyed and pieces entering it are built and
// joined end point to start point with their neighbour. The track also places the
// one checkpoint, measures the distance, kills a ball that has left the track,
// shows death points and hands the camera the ball's piece.
#pragma once

#include <array>

#include "gameplay/level/level_common.h"
#include "gameplay/track/piece_flip_state.h"

class CheckPoint;
class LevelPiece;
struct PieceTemplate;

class LevelBase : public LevelCommon {
 public:
  static constexpr int livePiecesHalfCount = 2;
  static constexpr int kLiveSlots = 2 * livePiecesHalfCount + 1;
  static constexpr float kOffTrackHeight = 500;     // units from the last piece
  static constexpr float kOffTrackNoPiece = 1000;   // units from the origin
  static constexpr float kStartClampOffset = 7.5f;  // camera stops this right of the start piece
  static constexpr float kEndClampOffset = 10;      // and this left of the end piece
  static constexpr float kCheckpointRestartNudge = 0.01f;

  // The ball reached a checkpoint's gate.
  virtual void SetCheckpoint(CheckPoint& checkpoint);

  bool spawnCheckpoints() const { return spawnCheckpoints_; }
  bool checkPointPositioned() const { return checkPointPositioned_; }
  CheckPoint* checkpointObject() const;
  LevelPiece* LivePiece(int slot) const;
  int currentBallIndex() const { return currentBallIndex_; }
  int currentBallIndexRaw() const { return currentBallIndexRaw_; }
  int currentBallLiveIndex() const { return currentBallLiveIndex_; }
  int firstLiveIndex() const { return firstLiveIndex_; }
  bool Endless() const { return levelPiecesCount() < 0; }

  void GeneratePieces();
  void ShiftLivePiece(int liveIndex, int offset);
  LevelPiece* InstantiatePiece(const PieceTemplate* pieceTemplate, int pieceIndex, int liveIndex,
                               bool forward, PieceFlipState flipState = PieceFlipState::NotFlipped,
                               int pickupsFlag = 0, int obstaclesFlag = 0);
  void UpdateBallIndexes();
  void ClampBallIndex();
  void UnloadLivePieces();
  void UpdateCamera();

  float GetTotalDistance() const override;
  float GetCurrentDistancePercent() const override;
  void UnfreezeBallIfFirstInput() override;
  void BallDied(glm::vec3 pos, glm::vec3 normal) override;
  void Win() override;

 protected:
  void SetSpawnCheckpoints(bool spawn) { spawnCheckpoints_ = spawn; }
  void Update() override;
  void LateUpdate() override;
  void PreRestart(bool fullReset) override;
  void PostRestart() override;
  void GetDeathPointPos() override;
  float GetDeathPieceLocalY() const override;

  // The concrete level builds piece `pieceIndex` into slot `liveIndex`.
  virtual void GetPieceToInstantiate(int pieceIndex, int liveIndex, bool forward) = 0;
  virtual void SetupPiece(int pieceIndex, LevelPiece& piece, PieceFlipState flipState,
                          int pickupsFlag, int obstaclesFlag, LevelPiece* connected, bool forward,
                          bool editorPreview);
  virtual void SetPickupFlags(LevelPiece& piece, int pieceIndex, int pickupsFlag,
                              int collectedFlag);

 private:
  void TryPlaceCheckpoint(int pieceIndex, int slot);
  void PlaceBallAtStart();

  bool spawnCheckpoints_ = false;
  bool checkPointPositioned_ = false;
  engine::Handle<CheckPoint> checkpointObject_;
  std::array<engine::Handle<LevelPiece>, kLiveSlots> livePieces_{};
  int currentPieceIndex_ = -10;
  int currentBallIndex_ = 0;
  int currentBallIndexRaw_ = 0;
  int currentBallLiveIndex_ = 0;
  int firstLiveIndex_ = 0;
};
