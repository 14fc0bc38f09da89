// One piece of track: its path points (the first is the start point, the last the
// end point), the rectangle in which the ball counts as being on it, its pickup
// places, its obstacles, its inner background mesh and its flip permissions. The
// track joins pieces end point to start point; the generator picks them by
// difficulty; the camera rides their path points.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
}  // namespace engine
class Obstacle;
class Pickup;

class LevelPiece : public engine::Component {
 public:
  // Made data; the parts are found by child name when left empty.
  std::vector<engine::Handle<engine::GameObject>> pickups;  // "Pickups" children
  std::vector<engine::Handle<Pickup>> livePickups;          // the coin on each place
  std::vector<engine::Handle<Obstacle>> obstacles;          // below "Obstacles"
  std::vector<engine::Handle<engine::GameObject>>
      piecePoints;                             // "Points", or "StartPoint"/"EndPoint"
  engine::Handle<engine::GameObject> innerBG;  // "InnerBG"
  engine::Handle<engine::MeshFilter> innerBGMf;
  std::shared_ptr<engine::Mesh> savedMesh;  // used in place of building one
  bool canFlipHorizontal = true;
  bool canFlipVertical = true;
  glm::vec4 pieceBounds{0};  // piece-local: x left, y bottom, z right, w top
  int difficultyFrom = 0;
  int obstaclesStartAt = 5;
  int nextObstacleStep = 10;

  int LivePieceIndex() const { return livePieceIndex_; }  // -1 start piece, N end piece
  void SetLivePieceIndex(int index) { livePieceIndex_ = index; }
  glm::vec3 StartPoint() const;
  glm::vec3 EndPoint() const;
  int PickupsCount() const { return static_cast<int>(pickups.size()); }
  int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
  bool IsHorizontalFlipped() const { return isHorizontalFlipped_; }
  bool IsVerticalFlipped() const { return isVerticalFlipped_; }

  void Init();
  void GenerateInnerBG();
  void CalculateBGMesh();
  void SetFlippedState(bool horizontal, bool vertical);
  // Bit i (modulo 32) of each flag stands for pickup place i.
  void SetPickupsActive(int activeFlag, int collectedFlag);
  void SetObstaclesActive(int activeFlag);
  // Left and bottom edges inside, right and top edges outside; mirrors with the piece.
  bool IsBallWithin(glm::vec3 position) const;
  // Writes x and y of the camera's point for the horizontal position `ballPos`.
  void GetCameraPos(glm::vec3& camPos, float ballPos) const;
  static void LerpPiecePoints(glm::vec3& camPos, glm::vec3 p1, glm::vec3 p2, float ballPos);

 protected:
  void Awake() override;

 private:
  glm::vec3 PointAt(std::size_t index) const;

  bool isHorizontalFlipped_ = false;
  bool isVerticalFlipped_ = false;
  int livePieceIndex_ = 0;
};
