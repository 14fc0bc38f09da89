// The survival arena: four thick walls that close the screen and squeeze in, and
// the obstacles that cross it. Paths start and end well outside the widest view
// (21:9 shows 23.3 units either side of the centre) whatever offset and quarter
// turn a spawn gives them.
#include <array>

#include "app/templates/arena_shapes.h"
#include "app/templates/arena_templates.h"
#include "app/templates/level_materials.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/survival_level.h"
#include "gameplay/arenas/survival_obstacle.h"
#include "gameplay/arenas/survival_wall.h"
#include "gameplay/geometry/line.h"

namespace app {

namespace {

namespace art = arena_art;

constexpr glm::vec2 kArenaHalf{11, 6.8f};   // inside the walls at rest, clear of the figures
constexpr glm::vec2 kSqueezedHalf{6, 4};    // inside the walls fully squeezed
constexpr float kWallThickness = 30;        // far past any view's edge
constexpr float kWallLength = 100;          // overlaps its neighbours at any squeeze
constexpr float kWallRim = 0.4f;            // the deadly face, drawn inside the wall
constexpr float kObstacleRimShare = 0.12f;  // of the shape's unit size
constexpr float kWarningSize = 0.7f;
// The faces lie under every wall's body, so where two walls cross only the corner
// of the two faces shows, however far each wall has squeezed in.
constexpr int kWallRimLayer = -4, kWallLayer = -3, kObstacleRimLayer = -2;

Assets::MaterialRef WallMaterial() { return Assets::Instance().wallMaterial; }

struct WallSpec {
  const char* name;
  glm::vec2 inward;  // unit normal of the face the ball sees
};
constexpr std::array<WallSpec, 4> kWalls = {{
    {"Top", {0, -1}},
    {"Bottom", {0, 1}},
    {"Left", {1, 0}},
    {"Right", {-1, 0}},
}};

// The wall's centre when its face stands `half` from the arena's centre.
glm::vec2 WallCentre(const WallSpec& design, glm::vec2 half) {
  float reach = design.inward.x != 0 ? half.x : half.y;
  return -design.inward * (reach + kWallThickness / 2);
}

void BuildWall(engine::GameObject& walls, const WallSpec& design, SurvivalLevel& level) {
  engine::GameObject& object = walls.CreateChild(design.name);
  object.SetLayer(engine::PhysicsLayers::ByName("Wall"));
  bool sideways = design.inward.x != 0;
  glm::vec2 size =
      sideways ? glm::vec2(kWallThickness, kWallLength) : glm::vec2(kWallLength, kWallThickness);
  object.AddComponent<engine::Rigidbody2D>().SetType(engine::BodyType::Kinematic);
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  glm::vec2 rimSize =
      sideways ? glm::vec2(kWallRim, kWallLength) : glm::vec2(kWallLength, kWallRim);
  glm::vec2 face = design.inward * (kWallThickness / 2 - kWallRim / 2);
  art::Fill(object.CreateChild("Face"), art::Box(rimSize, face), WallMaterial(), kWallRimLayer);
  glm::vec2 bodySize = size - glm::abs(design.inward) * kWallRim;
  art::Fill(object.CreateChild("Body"), art::Box(bodySize, -design.inward * (kWallRim / 2)),
            ObstacleInnerMaterial(), kWallLayer);
  auto& wall = object.AddComponent<SurvivalWall>();
  wall.startPos = WallCentre(design, kArenaHalf);
  wall.squeezePos = WallCentre(design, kSqueezedHalf);
  wall.SetPos();
  level.walls.emplace_back(&wall);
}

engine::Template ArenaTemplate() {
  return {"SurvivalLevel", [](engine::GameObject& root) {
            auto& level = root.AddComponent<SurvivalLevel>();
            level.deathPointsContainer = &root.CreateChild("DeathPoints");
            level.obstaclesContainer = &root.CreateChild("Obstacles");
            engine::GameObject& walls = root.CreateChild("Walls");
            for (const WallSpec& design : kWalls) BuildWall(walls, design, level);
            // Marks the room for the backdrop's pattern; the walls cover it as they close.
            art::Fill(root.CreateChild("Floor"), art::Box(kArenaHalf * 2.0f),
                      Assets::Instance().maskShader, 0);
          }};
}

enum class Form { Disc, Square, Bar, Triangle, Diamond, Hexagon, Cross, Pentagon };

struct ObstacleSpec {
  const char* name;
  Form form;
  ObstacleMotion motion;
  float speed;  // units a second along the path; radians a second of spin as well
  std::vector<glm::vec2> path;
  bool horizontalOffset;
  bool verticalOffset;
};

// Shapes are about one unit across: a spawn scales them 2 to 4 times.
art::Outline FormOutline(Form form) {
  switch (form) {
    case Form::Disc:
      return art::Disc(0.5f);
    case Form::Square:
      return art::Box({1, 1});
    case Form::Bar:
      return art::Box({0.35f, 1.6f});
    case Form::Triangle:
      return art::RegularPolygon(3, 0.6f, 90);
    case Form::Diamond:
      return art::RegularPolygon(4, 0.6f);
    case Form::Hexagon:
      return art::RegularPolygon(6, 0.55f);
    case Form::Cross:
      return art::Cross(0.6f, 0.3f);
    case Form::Pentagon:
      return art::RegularPolygon(5, 0.55f, 90);
  }
  return art::Box({1, 1});
}

const std::vector<ObstacleSpec>& ObstacleSpecs() {
  using M = ObstacleMotion;
  static const std::vector<ObstacleSpec> designs = {
      {"Block", Form::Square, M::Move, 9, {{-40, 0}, {40, 0}}, false, true},
      {"Disc", Form::Disc, M::Move, 8, {{0, -40}, {0, 40}}, true, false},
      {"Bar", Form::Bar, M::MoveAndRotate, 5, {{-40, 3}, {40, -3}}, false, true},
      {"Triangle", Form::Triangle, M::Move, 8, {{-40, -26}, {40, 26}}, false, true},
      {"Diamond",
       Form::Diamond,
       M::Move,
       8,
       {{-40, 0}, {-16, 5}, {-5, -5}, {5, 5}, {16, -5}, {40, 0}},
       false,
       true},
      {"Hexagon",
       Form::Hexagon,
       M::Move,
       7,
       {{-40, -8}, {-12, 5}, {12, 5}, {40, -8}},
       false,
       false},
      {"Cross", Form::Cross, M::MoveAndRotate, 4, {{-4, -40}, {4, 40}}, true, false},
      {"Pentagon",
       Form::Pentagon,
       M::Move,
       8,
       {{0, -40}, {6, -10}, {-6, 10}, {0, 40}},
       true,
       false},
  };
  return designs;
}

void BuildShape(engine::GameObject& shape, Form form) {
  shape.SetLayer(engine::PhysicsLayers::ByName("Wall"));
  auto& body = shape.AddComponent<engine::Rigidbody2D>();
  body.SetType(engine::BodyType::Kinematic);
  art::Outline outline = FormOutline(form);
  if (form == Form::Disc) {
    shape.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
  } else {
    shape.AddComponent<engine::PolygonCollider>().SetPoints(outline);
  }
  art::Fill(shape.CreateChild("Rim"), outline, WallMaterial(), kObstacleRimLayer);
  art::Fill(shape.CreateChild("Inside"), art::Scaled(outline, glm::vec2(1 - 2 * kObstacleRimShare)),
            ObstacleInnerMaterial(), kObstacleRimLayer)
      .SetSortingOrder(1);
}

void BuildObstacle(engine::GameObject& root, const ObstacleSpec& design) {
  auto& obstacle = root.AddComponent<SurvivalObstacle>();
  obstacle.motion = design.motion;
  obstacle.speed = design.speed;
  obstacle.canHorizontalOffset = design.horizontalOffset;
  obstacle.canVerticalOffset = design.verticalOffset;
  obstacle.arenaHalfSize = kArenaHalf;
  engine::GameObject& path = root.CreateChild("Path");
  path.AddComponent<engine::MeshFilter>();
  auto& line = path.AddComponent<Line>();
  for (glm::vec2 p : design.path) line.points.push_back({glm::vec3(p, 0)});
  line.width = 0.01f;
  obstacle.path = &line;
  engine::GameObject& shape = root.CreateChild("Shape");
  BuildShape(shape, design.form);
  shape.GetTransform().SetLocalPosition(design.path.front());
  obstacle.shape = &shape;
  obstacle.shapeRB = shape.GetComponent<engine::Rigidbody2D>();
  engine::GameObject& warning = root.CreateChild("Warning");
  art::Fill(warning, art::RegularPolygon(4, kWarningSize), WallMaterial(), kObstacleRimLayer);
  obstacle.warning = &warning;
}

}  // namespace

engine::Template SurvivalLevelTemplate() { return ArenaTemplate(); }

std::vector<engine::Template> SurvivalObstacleTemplates() {
  std::vector<engine::Template> out;
  for (const ObstacleSpec& design : ObstacleSpecs()) {
    out.push_back(
        {design.name, [&design](engine::GameObject& root) { BuildObstacle(root, design); }});
  }
  return out;
}

}  // namespace app
