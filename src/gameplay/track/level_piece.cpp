/*
 * Finds a piece's parts, builds its background mesh, and tells where its ends are, whether the
 * ball is in it and where the camera should look. Awake runs Init, which fills in by child name
 * what the editor data left empty, then gives the background a saved mesh or one computed from the
 * walls. StartPoint and EndPoint depend on the flip, so SetFlippedState has to come before code
 * that places the piece by them. Pickups and obstacles are chosen by bit flags, bit i for entry i.
 */
#include "gameplay/track/level_piece.h"

#include <algorithm>

#include "core/assets.h"
#include "core/game_settings.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/triangulate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gameplay/geometry/line.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/props/pickup.h"

namespace {

constexpr float kInnerBGZ = 1;            // behind the walls
constexpr float kBGTextureScale = 0.05f;  // texture repeats every 20 units

std::vector<engine::Handle<engine::GameObject>> ChildrenOf(engine::GameObject* parent) {
  std::vector<engine::Handle<engine::GameObject>> out;
  if (!parent) return out;
  for (const auto& child : parent->Children()) out.emplace_back(child.get());
  return out;
}

// Indexes wrap at 32, so entry 32 shares bit 0. Flag 5 (101 in binary) picks entries 0 and 2, and
// -1 picks them all.
bool Bit(int flag, int index) { return ((static_cast<unsigned>(flag) >> (index % 32)) & 1u) != 0; }

}  // namespace

void LevelPiece::Awake() { GenerateInnerBG(); }

void LevelPiece::Init() {
  engine::GameObject& root = Object();
  if (!innerBG) {
    if (engine::GameObject* found = root.Find("InnerBG")) {
      innerBG = found->GetHandle();
    } else {
      engine::GameObject& made = root.CreateChild("InnerBG");
      made.AddComponent<engine::MeshFilter>();
      made.AddComponent<engine::MeshRenderer>();
      made.GetTransform().SetLocalPosition(glm::vec3(0, 0, kInnerBGZ));
      innerBG = made.GetHandle();
    }
  }
  if (!innerBGMf && innerBG) innerBGMf = innerBG->GetComponent<engine::MeshFilter>();
  if (piecePoints.empty()) {
    if (engine::GameObject* points = root.Find("Points")) {
      piecePoints = ChildrenOf(points);
    } else {
      // Either may be missing; PointAt then falls back on the piece's own position.
      piecePoints = {root.Find("StartPoint"), root.Find("EndPoint")};
    }
  }
  if (pickups.empty()) pickups = ChildrenOf(root.Find("Pickups"));
  if (obstacles.empty()) {
    if (engine::GameObject* holder = root.Find("Obstacles")) {
      for (Obstacle* obstacle : holder->GetComponentsInChildren<Obstacle>()) {
        obstacles.emplace_back(obstacle);
      }
    }
  }
}

void LevelPiece::GenerateInnerBG() {
  Init();
  if (savedMesh && innerBGMf) {
    innerBGMf->SetSharedMesh(savedMesh);
    return;
  }
  CalculateBGMesh();
}

void LevelPiece::CalculateBGMesh() {
  engine::GameObject* walls = Object().Find("Walls");
  if (!walls || !innerBGMf) return;
  const auto& children = walls->Children();
  // The first half of the children, rounded up, is the upper wall: of five, three are upper. A
  // child without a Line still counts towards the split.
  std::size_t half = (children.size() + 1) / 2;
  std::vector<glm::vec2> outline;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Line* line = children[i]->GetComponent<Line>();
    if (!line) continue;
    // The upper wall runs left to right, the lower one is walked back.
    std::vector<glm::vec2> points;
    for (const Line::LinePoint& point : line->points) points.emplace_back(point.point);
    // Only the points within a line are turned round; the lower children themselves must be listed
    // right to left for the outline to close.
    if (i >= half) std::reverse(points.begin(), points.end());
    outline.insert(outline.end(), points.begin(), points.end());
  }
  std::vector<int> triangles = engine::Triangulate(outline);
  std::vector<glm::vec2> uvs;
  uvs.reserve(outline.size());
  // An x of 10 maps to 0 and an x of 30 to 1, one repeat in 20 units.
  for (glm::vec2 v : outline)
    uvs.emplace_back(kBGTextureScale * v.x - 0.5f, kBGTextureScale * v.y - 0.5f);
  std::shared_ptr<engine::Mesh> mesh = innerBGMf->SharedMesh();
  if (!mesh) {
    mesh = std::make_shared<engine::Mesh>();
    innerBGMf->SetSharedMesh(mesh);
  } else {
    mesh->Clear();
  }
  mesh->SetVertices(std::span<const glm::vec2>(outline));
  mesh->SetTriangles(triangles);
  mesh->SetUvs(uvs);
  if (auto* renderer = innerBG->GetComponent<engine::MeshRenderer>();
      renderer && !renderer->SharedMaterial()) {
    if (Assets::IsInstantiated()) renderer->SetSharedMaterial(Assets::Instance().maskShader);
  }
}

glm::vec3 LevelPiece::PointAt(std::size_t index) const {
  if (index >= piecePoints.size() || !piecePoints[index]) return GetTransform().Position();
  return piecePoints[index]->GetTransform().Position();
}

glm::vec3 LevelPiece::StartPoint() const {
  if (piecePoints.empty()) return GetTransform().Position();
  // Mirroring by a scale of -1 makes the last point the leftmost, so the ends swap and pieces
  // still join left to right.
  return PointAt(isHorizontalFlipped_ ? piecePoints.size() - 1 : 0);
}

glm::vec3 LevelPiece::EndPoint() const {
  if (piecePoints.empty()) return GetTransform().Position();
  return PointAt(isHorizontalFlipped_ ? 0 : piecePoints.size() - 1);
}

void LevelPiece::SetFlippedState(bool horizontal, bool vertical) {
  // A piece that may not flip ignores the request, and the end points follow the state kept here.
  isHorizontalFlipped_ = horizontal && canFlipHorizontal;
  isVerticalFlipped_ = vertical && canFlipVertical;
  GetTransform().SetLocalScale(
      glm::vec2(isHorizontalFlipped_ ? -1 : 1, isVerticalFlipped_ ? -1 : 1));
}

void LevelPiece::SetPickupsActive(int activeFlag, int collectedFlag) {
  if (pickups.empty()) return;
  if (livePickups.empty()) livePickups.resize(pickups.size());
  const engine::Template& coin = Assets::Instance().coinPickup;
  int placed = 0;
  for (std::size_t j = 0; j < pickups.size(); ++j) {
    int index = static_cast<int>(j);
    if (!pickups[j] || !Bit(activeFlag, index)) continue;
    // Collected coins use up the limit: with a limit of 3, flags for 0 to 3 and 0 already taken,
    // coins appear on 1 and 2 only.
    if (++placed > GameSettings::MaxCoinsPerPiece()) break;
    if (Bit(collectedFlag, index) || !coin.build) continue;  // taken: it still counted
    engine::GameObject& made = GetWorld().Instantiate(coin, pickups[j].Get());
    made.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    made.GetTransform().SetLocalScale(glm::vec2(1, 1));
    if (Pickup* pickup = made.GetComponent<Pickup>()) {
      pickup->SetPieceIndex(livePieceIndex_);
      pickup->SetPickupIndex(index);
      livePickups[j] = pickup;
    }
  }
}

void LevelPiece::SetObstaclesActive(int activeFlag) {
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    if (obstacles[i]) obstacles[i]->Object().SetActive(Bit(activeFlag, static_cast<int>(i)));
  }
}

bool LevelPiece::IsBallWithin(glm::vec3 position) const {
  glm::vec2 local = GetTransform().InverseTransformPoint(glm::vec2(position));
  // The upper edges are left out, so a ball on the line between two unflipped pieces is in just
  // one of them.
  return pieceBounds.x <= local.x && local.x < pieceBounds.z && pieceBounds.y <= local.y &&
         local.y < pieceBounds.w;
}

void LevelPiece::GetCameraPos(glm::vec3& camPos, float ballPos) const {
  std::size_t n = piecePoints.size();
  if (n == 2) {
    LerpPiecePoints(camPos, StartPoint(), EndPoint(), ballPos);
    return;
  }
  if (n < 2) {
    camPos = EndPoint();
    return;
  }
  if (!isHorizontalFlipped_) {
    for (std::size_t k = 0; k + 1 < n; ++k) {
      // Takes the first stretch that ends at or past the ball. With points at x 0, 10 and 30 and
      // the ball at 15, that is 10 to 30.
      if (PointAt(k + 1).x >= ballPos)
        return LerpPiecePoints(camPos, PointAt(k), PointAt(k + 1), ballPos);
    }
  } else {
    // Flipped points run right to left, so the walk starts from the last one.
    for (std::size_t k = n - 1; k-- > 0;) {
      if (PointAt(k).x >= ballPos)
        return LerpPiecePoints(camPos, PointAt(k + 1), PointAt(k), ballPos);
    }
  }
  camPos = EndPoint();
}

void LevelPiece::LerpPiecePoints(glm::vec3& camPos, glm::vec3 p1, glm::vec3 p2, float ballPos) {
  // The points must differ in x. Only y is held to the stretch: from (0, 0) to (10, 4) with the
  // ball at 12, t is 1.2, which gives x 12 and y 4.
  float t = (ballPos - p1.x) / (p2.x - p1.x);
  camPos.x = p1.x + (p2.x - p1.x) * t;
  camPos.y = p1.y + (p2.y - p1.y) * glm::clamp(t, 0.0f, 1.0f);
}
