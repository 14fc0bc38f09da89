/*
 * Turns a parsed piece file into a template that builds the piece's object tree on demand.
 * PieceTemplateFrom keeps its own copy of the file, and each build runs Build, which sets up the
 * LevelPiece and then adds one named child per kind of content. Most of the geometry goes through
 * two helpers: Fill makes flat triangulated areas and Strip makes outlines that may also be solid.
 * Materials come from the registry and are shared, not copied, so they must be installed before a
 * piece is built.
 */
#include "app/templates/piece_templates.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/templates/level_materials.h"
#include "app/templates/prop_templates.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/triangulate.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/camera/camera_clamp_zone.h"
#include "gameplay/geometry/line.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/props/smashable_wall.h"
#include "gameplay/track/level_piece.h"

namespace app {

namespace {

using Surface = PieceFile::Surface;

// Measured from the end points of the wall lines, in the piece's own units.
constexpr float kOutsideReach = 60;  // the dark world reaches this far past a wall
constexpr float kRimWidth = 0.3f;    // the outline of blocks and obstacles
constexpr int kCircleSegments = 32;
constexpr float kSmashyBounce = 0.8f;  // gives back enough to be hit again
constexpr int kOutsideLayer = -5;      // over the corridor's backdrop
constexpr int kFillLayer = -1;         // under the walls that outline it
constexpr int kBeadLayer = 1;          // over the bouncy wall they stud

// Looked up at each build, so a piece takes whichever materials the registry holds at that moment.
Assets::MaterialRef SurfaceMaterial(Surface surface) {
  Assets& assets = Assets::Instance();
  return surface == Surface::Bouncy ? assets.bouncyWallMaterial : assets.wallMaterial;
}

const char* SurfaceLayer(Surface surface) {
  return surface == Surface::Bouncy ? "BouncyWall" : "Wall";
}

// Any surface but the bouncy one keeps the physics material's defaults.
engine::PhysicsMaterial SurfacePhysics(Surface surface) {
  engine::PhysicsMaterial material;
  if (surface == Surface::Bouncy) material = {0.0f, 1.0f, 0.0f};  // gives the ball back whole
  return material;
}

// Purely visual: it adds no collider. The object must not already carry a mesh of its own, which
// is why callers that also draw a rim give the fill a separate child.
void Fill(engine::GameObject& object, const std::vector<glm::vec2>& outline,
          const Assets::MaterialRef& material, int layer) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::span<const glm::vec2>(outline));
  mesh->SetTriangles(engine::Triangulate(outline));
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(material);
  renderer.SetSortingLayer(layer);
}

// A strip along `points`; with a surface it is solid on that surface's layer.
Line& Strip(engine::GameObject& object, const std::vector<glm::vec2>& points, float width,
            bool loops, const Assets::MaterialRef& material, const Surface* solid) {
  object.AddComponent<engine::MeshFilter>();
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  // A null surface gives a strip that is only drawn: the object keeps its layer and gets no
  // collider.
  if (solid) {
    object.SetLayer(engine::PhysicsLayers::ByName(SurfaceLayer(*solid)));
    object.AddComponent<engine::PolygonCollider>().SetMaterial(SurfacePhysics(*solid));
  }
  auto& line = object.AddComponent<Line>();
  for (glm::vec2 p : points) line.points.push_back({glm::vec3(p, 0)});
  line.width = width;
  line.loops = loops;
  return line;
}

// Runs counter-clockwise from (radius, 0) and does not repeat the first point at the end, so
// whoever draws it must close the loop.
std::vector<glm::vec2> CircleOutline(float radius) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < kCircleSegments; ++i) {
    float a = 2.0f * 3.14159265f * static_cast<float>(i) / kCircleSegments;
    out.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return out;
}

// Centred on the origin and counter-clockwise from the lower left: a size of {4, 2} gives (-2,-1),
// (2,-1), (2,1), (-2,1).
std::vector<glm::vec2> BoxOutline(glm::vec2 size) {
  glm::vec2 h = size / 2.0f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Bouncy walls carry a row of beads along them, so they read as springy by their
// form and not by colour alone: several themes give every wall nearly one colour.
void Beads(engine::GameObject& wall, const std::vector<glm::vec2>& points, float width,
           bool loops) {
  constexpr float kBeadSpacing = 0.9f;    // world units between bead centres
  constexpr float kBeadsPerWidth = 2.4f;  // a bead's diameter, in wall widths
  // For the 0.3 rim the radius is 0.3 * 2.4 / 2 = 0.36, so beads 0.72 across stand 0.9 apart with
  // a gap of 0.18 on a straight run.
  const std::vector<glm::vec2> bead = CircleOutline(width * kBeadsPerWidth / 2);
  std::vector<glm::vec2> vertices;
  std::vector<int> triangles;
  // All beads go into one mesh, so each bead's indices start from the number of vertices already
  // there.
  auto place = [&](glm::vec2 centre) {
    const int first = static_cast<int>(vertices.size());
    for (glm::vec2 v : bead) vertices.push_back(centre + v);
    // A fan from the bead's first vertex, which works because the outline is convex: 32 points
    // give 30 triangles.
    for (int i = 1; i + 1 < static_cast<int>(bead.size()); ++i)
      triangles.insert(triangles.end(), {first, first + i, first + i + 1});
  };
  // A loop has one more segment, from the last point back to the first; the modulo below wraps the
  // index for it.
  const std::size_t segments = loops ? points.size() : points.size() - 1;
  float walked = 0;
  float next = kBeadSpacing / 2;  // the first bead sits half a step in
  for (std::size_t i = 0; i < segments; ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % points.size()];
    const float length = glm::length(b - a);
    // `next` and `walked` are distances from the start of the whole line, so the spacing carries
    // on round corners. With two segments of length 1, beads fall at 0.45 on the first and at
    // 1.35, which is 0.35 along the second; the next, at 2.25, is past the end. A segment of zero
    // length never enters the loop, since `next` has already reached `walked`, so there is no
    // division by zero.
    for (; next < walked + length; next += kBeadSpacing) {
      place(a + (b - a) * ((next - walked) / length));
    }
    walked += length;
  }
  // A line no longer than half a step gets no beads, and so no child object.
  if (vertices.empty()) return;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::span<const glm::vec2>(vertices));
  mesh->SetTriangles(triangles);
  // The beads have no collider, so the ball meets only the strip beneath them.
  engine::GameObject& beads = wall.CreateChild("Beads");
  beads.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  auto& renderer = beads.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(Assets::Instance().bouncyWallMaterial);
  renderer.SetSortingLayer(kBeadLayer);
}

void Walls(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& walls = root.CreateChild("Walls");
  // The corridor's background walks the top lines forward and the bottom ones
  // back, so the bottom lines go in from right to left.
  auto wall = [&walls](const char* name, const PieceFile::WallLine& line) {
    engine::GameObject& object = walls.CreateChild(name);
    Strip(object, line.points, line.width, false, SurfaceMaterial(line.surface), &line.surface);
    if (line.surface == Surface::Bouncy) Beads(object, line.points, line.width, false);
  };
  for (const PieceFile::WallLine& line : file.top) wall("Top", line);
  for (auto it = file.bottom.rbegin(); it != file.bottom.rend(); ++it) wall("Bottom", *it);
}

// The dark world above the top wall and below the bottom one.
void Outside(engine::GameObject& root, const PieceFile& file) {
  // Joins all the lines of one side into a single outline, then closes it with two points moved by
  // `reach`. A top wall from (0, 5) to (10, 5) gains (10, 65) and (0, 65); the bottom passes a
  // negative reach to go down. The lines must be in order along the corridor and hold at least one
  // point between them.
  auto side = [](const std::vector<PieceFile::WallLine>& lines, float reach) {
    std::vector<glm::vec2> outline;
    for (const PieceFile::WallLine& line : lines) {
      outline.insert(outline.end(), line.points.begin(), line.points.end());
    }
    glm::vec2 first = outline.front();
    glm::vec2 last = outline.back();
    outline.emplace_back(last.x, last.y + reach);
    outline.emplace_back(first.x, first.y + reach);
    return outline;
  };
  engine::GameObject& outside = root.CreateChild("Outside");
  Fill(outside.CreateChild("Above"), side(file.top, kOutsideReach), ObstacleInnerMaterial(),
       kOutsideLayer);
  Fill(outside.CreateChild("Below"), side(file.bottom, -kOutsideReach), ObstacleInnerMaterial(),
       kOutsideLayer);
}

// Bare marker objects in file order, which carry nothing but a position relative to the piece.
void Points(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& points = root.CreateChild("Points");
  for (glm::vec2 p : file.points)
    points.CreateChild("Point").GetTransform().SetLocalPosition(glm::vec3(p, 0));
}

// Only the places are made here; no pickup is created at them.
void Pickups(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& places = root.CreateChild("Pickups");
  for (glm::vec2 p : file.pickups)
    places.CreateChild("Place").GetTransform().SetLocalPosition(glm::vec3(p, 0));
}

void Blocks(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& blocks = root.CreateChild("Blocks");
  for (const PieceFile::Block& block : file.blocks) {
    engine::GameObject& object = blocks.CreateChild("Block");
    // The rim is a closed strip on the block itself and is the block's only collider; the inside
    // is just a picture.
    Strip(object, block.outline, kRimWidth, true, SurfaceMaterial(block.surface), &block.surface);
    if (block.surface == Surface::Bouncy) Beads(object, block.outline, kRimWidth, true);
    Fill(object.CreateChild("Inside"), block.outline, ObstacleInnerMaterial(), kFillLayer);
  }
}

// A smashable wall's unit box, its uvs laid so that blocks of the wall's width stack
// along its length (the object's scale stretches the box to size).
void Bricks(engine::GameObject& wall, glm::vec2 size) {
  constexpr float kBlockLength = 2.5f;  // in wall widths, as the block art is drawn
  // Only the magnitude counts for the layout, so a negative size is laid out like its positive
  // twin.
  const glm::vec2 extent = glm::abs(size);
  // The floor of 0.01 keeps the divisions below from dividing by zero when a wall has no
  // thickness.
  const float side = std::max(std::min(extent.x, extent.y), 0.01f);
  // The art stands upright; a wall lying across gets its blocks along x instead.
  const bool upright = extent.y >= extent.x;
  const glm::vec2 block =
      upright ? glm::vec2(side, side * kBlockLength) : glm::vec2(side * kBlockLength, side);
  // Whole blocks only, so none is cut at the wall's end. A 1 by 5 wall has blocks of 1 by 2.5 and
  // gets (1, 2); a 5 by 1 wall gets (2, 1). A 1 by 1 wall rounds 0.4 down to 0, and the minimum of
  // 1 still gives it a block.
  const glm::vec2 bricks = glm::max(glm::round(extent / block), glm::vec2(1));
  const std::vector<glm::vec2> corners = BoxOutline({1, 1});
  std::vector<glm::vec2> uvs;
  // Corners run from -0.5 to 0.5, so adding a half gives 0 to 1 and the product counts blocks.
  // Values above 1 rely on the art repeating.
  for (glm::vec2 corner : corners) uvs.push_back((corner + 0.5f) * bricks);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::span<const glm::vec2>(corners));
  mesh->SetUvs(uvs);
  mesh->SetTriangles(engine::Triangulate(corners));
  wall.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  wall.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
      Assets::Instance().smashyWallMaterialClean);
}

void Smashables(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& holder = root.CreateChild("Smashables");
  for (const PieceFile::Smashable& wall : file.smashables) {
    engine::GameObject& object = holder.CreateChild("SmashyWall");
    object.SetLayer(engine::PhysicsLayers::ByName("SmashyWall"));
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(glm::vec3(wall.at, 0));
    transform.SetLocalRotation(wall.angle);
    transform.SetLocalScale(wall.size);  // the smash burst reads the wall's size from its scale
    auto& box = object.AddComponent<engine::BoxCollider>();
    // A unit box, because the object's scale already stretches it; the real size here would be
    // applied twice.
    box.SetSize({1, 1});
    box.SetMaterial({0.0f, kSmashyBounce, 0.0f});
    Bricks(object, wall.size);
    object.AddComponent<SmashableWall>();
  }
}

void Obstacles(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& holder = root.CreateChild("Obstacles");
  for (const PieceFile::Obstacle& obstacle : file.obstacles) {
    engine::GameObject& object = holder.CreateChild("Obstacle");
    auto& mover = object.AddComponent<Obstacle>();
    mover.motion = obstacle.motion;
    mover.speed = obstacle.speed;
    // Without a path no line is made and the mover's path is left as it was. The path is a sibling
    // of the shape, not its child, so moving the shape does not carry the path along.
    if (!obstacle.path.empty()) {
      engine::GameObject& path = object.CreateChild("Path");
      // There is no renderer beside this filter, so the path is never drawn.
      path.AddComponent<engine::MeshFilter>();
      auto& line = path.AddComponent<Line>();
      for (glm::vec2 p : obstacle.path) line.points.push_back({glm::vec3(p, 0)});
      line.loops = obstacle.loops;
      line.width = 0.01f;
      mover.path = &line;
    }
    engine::GameObject& shape = object.CreateChild("Shape");
    shape.GetTransform().SetLocalPosition(glm::vec3(obstacle.at, 0));
    shape.SetLayer(engine::PhysicsLayers::ByName(SurfaceLayer(obstacle.surface)));
    auto& body = shape.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is moved by code and is not pushed back when the ball hits it.
    body.SetType(engine::BodyType::Kinematic);
    bool round = obstacle.shape == PieceFile::Obstacle::Shape::Circle;
    std::vector<glm::vec2> outline =
        round ? CircleOutline(obstacle.size.x / 2) : BoxOutline(obstacle.size);
    if (round) {
      shape.AddComponent<engine::CircleCollider>().SetRadius(obstacle.size.x / 2);
    } else {
      shape.AddComponent<engine::BoxCollider>().SetSize(obstacle.size);
    }
    // Fetched through the base class so that one line serves both shapes; it has to follow the
    // branch that adds the collider.
    shape.GetComponent<engine::Collider>()->SetMaterial(SurfacePhysics(obstacle.surface));
    Fill(shape.CreateChild("Inside"), outline, ObstacleInnerMaterial(), kFillLayer);
    // Drawn only, because the shape's own collider already stands for the obstacle. Being a child
    // of the shape, the rim moves with it.
    Strip(shape.CreateChild("Rim"), outline, kRimWidth, true, SurfaceMaterial(obstacle.surface),
          nullptr);
    mover.shape = &shape;
    mover.shapeRB = &body;
  }
}

void ClampZones(engine::GameObject& root, const PieceFile& file) {
  engine::GameObject& holder = root.CreateChild("ClampZones");
  for (const PieceFile::ClampZone& obstacle : file.clampZones) {
    engine::GameObject& object = holder.CreateChild("CameraClampZone");
    object.SetLayer(engine::PhysicsLayers::ByName("CameraZone"));
    object.GetTransform().SetLocalPosition(glm::vec3(obstacle.at, 0));
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(obstacle.size);
    // A trigger reports overlaps without blocking, so the ball passes through the zone.
    box.SetIsTrigger(true);
    auto& zone = object.AddComponent<CameraClampZone>();
    zone.clampPositiveX = obstacle.positiveX;
    zone.clampNegativeX = obstacle.negativeX;
    zone.clampPositiveY = obstacle.positiveY;
    zone.clampNegativeY = obstacle.negativeY;
  }
}

void Hint(engine::GameObject& root, const PieceFile& file) {
  if (!file.hasHint) return;
  engine::GameObject& hint = root.CreateChild("Tutorial");
  // Builds the tutorial straight onto the child made here. The placing comes second because it
  // works on the object the template has just filled.
  TutorialTemplate().build(hint);
  PlaceTutorial(hint, file.hint.start, file.hint.a, file.hint.b);
}

// The root must be a fresh object: every step adds children or components and none checks for
// those of an earlier build.
void Build(engine::GameObject& root, const PieceFile& file) {
  auto& piece = root.AddComponent<LevelPiece>();
  piece.canFlipHorizontal = file.canFlipHorizontal;
  piece.canFlipVertical = file.canFlipVertical;
  piece.pieceBounds = file.bounds;
  piece.difficultyFrom = file.difficultyFrom;
  piece.obstaclesStartAt = file.obstaclesStartAt;
  piece.nextObstacleStep = file.nextObstacleStep;
  Points(root, file);
  Walls(root, file);
  Outside(root, file);
  Pickups(root, file);
  Blocks(root, file);
  Smashables(root, file);
  Obstacles(root, file);
  ClampZones(root, file);
  Hint(root, file);
}

}  // namespace

PieceTemplateRef PieceTemplateFrom(const PieceFile& file) {
  // The closure owns this copy, so the caller may move or drop its own file afterwards. It is
  // const and shared, so every piece built from the template reads the same data.
  auto shared = std::make_shared<const PieceFile>(file);
  auto made = std::make_shared<PieceTemplate>();
  made->build = {file.name, [shared](engine::GameObject& root) { Build(root, *shared); }};
  // These repeat values from the file so that they can be read from the template, to sort by
  // difficulty for instance, without building a piece.
  made->difficultyFrom = file.difficultyFrom;
  made->obstaclesStartAt = file.obstaclesStartAt;
  made->nextObstacleStep = file.nextObstacleStep;
  made->pickupsCount = static_cast<int>(file.pickups.size());
  made->obstaclesCount = static_cast<int>(file.obstacles.size());
  return made;
}

}  // namespace app
