/*
 * Turns the JSON of one track piece into a filled PieceFile, or stops at the first fault. Load
 * parses the file and hands the tree to Read, which fills the fields one after another through
 * small readers that check each value where it stands. CheckShape runs last, because it compares
 * fields with one another: path against bounds, pickups against bounds, wall ends against the
 * path. The readers rely on Fail throwing; several have no return after it, and later code indexes
 * lists whose lengths were checked earlier.
 */
#include "gameplay/track/piece_file.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <filesystem>

#include "engine/platform/json.h"

namespace {

// Largest distance at which two points still count as the same. Coordinates become floats and are
// then added to, so an exact comparison could reject a good file: a wall end 0.005 off passes, one
// 0.02 off does not.
constexpr float kMouthTolerance = 0.01f;    // units
constexpr std::size_t kMostObstacles = 32;  // one bit each of a level's obstacle flags

// The length is checked before either element is read, so a third number is refused instead of
// being dropped.
glm::vec2 ReadPoint(const engine::Json& json) {
  if (!json.IsArray() || json.Size() != 2) json.Fail("must be a point [x, y]");
  return {static_cast<float>(json.At(0).Number()), static_cast<float>(json.At(1).Number())};
}

// A malformed point fails at its own entry first; the count is checked once the whole list has
// been read.
std::vector<glm::vec2> ReadPoints(const engine::Json& json, std::size_t atLeast) {
  std::vector<glm::vec2> points;
  for (const engine::Json& point : json.Array()) points.push_back(ReadPoint(point));
  if (points.size() < atLeast) json.Fail(fmt::format("needs at least {} points", atLeast));
  return points;
}

// A missing key means "wall", so the failure below concerns a key that is present. Control must
// not come back from Fail, since no value is returned after it.
PieceFile::Surface ReadSurface(const engine::Json& json) {
  std::string kind = json.String("surface", "wall");
  if (kind == "wall") return PieceFile::Surface::Wall;
  if (kind == "bouncy") return PieceFile::Surface::Bouncy;
  json["surface"].Fail("must be \"wall\" or \"bouncy\"");
}

// Guarantees at least one line with at least two points in it. CheckMouths depends on both, as it
// takes the front and back of the list and of the lines without looking.
std::vector<PieceFile::WallLine> ReadWalls(const engine::Json& json) {
  std::vector<PieceFile::WallLine> lines;
  for (const engine::Json& entry : json.Array()) {
    PieceFile::WallLine line;
    line.points = ReadPoints(entry["points"], 2);
    line.surface = ReadSurface(entry);
    line.width = static_cast<float>(entry.Number("width", PieceFile::kWallWidth));
    if (line.width <= 0) entry["width"].Fail("must be above 0");
    lines.push_back(std::move(line));
  }
  if (lines.empty()) json.Fail("needs at least one wall line");
  return lines;
}

// Looks the word up in a small table, so a new motion needs a row there and a mention in the
// failure text. A missing key gives DoNothing.
ObstacleMotion ReadMotion(const engine::Json& json) {
  static constexpr std::array<std::pair<const char*, ObstacleMotion>, 4> kMotions = {{
      {"none", ObstacleMotion::DoNothing},
      {"move", ObstacleMotion::Move},
      {"rotate", ObstacleMotion::Rotate},
      {"moveAndRotate", ObstacleMotion::MoveAndRotate},
  }};
  std::string motion = json.String("motion", "none");
  for (const auto& [name, value] : kMotions) {
    if (motion == name) return value;
  }
  json["motion"].Fail("must be \"none\", \"move\", \"rotate\" or \"moveAndRotate\"");
}

glm::vec2 ReadSize(const engine::Json& json, const char* key) {
  glm::vec2 size = ReadPoint(json[key]);
  if (size.x <= 0 || size.y <= 0) json[key].Fail("must be above 0 both ways");
  return size;
}

// A "radius" decides the shape: with one, the obstacle is a circle and "size" is not read; without
// one, it is a box and "size" is required.
PieceFile::Obstacle ReadObstacle(const engine::Json& json) {
  PieceFile::Obstacle obstacle;
  if (json.Has("radius")) {
    obstacle.shape = PieceFile::Obstacle::Shape::Circle;
    float radius = static_cast<float>(json["radius"].Number());
    if (radius <= 0) json["radius"].Fail("must be above 0");
    // The size holds the diameter both ways, so a radius of 1.5 becomes (3, 3).
    obstacle.size = glm::vec2(2 * radius);
  } else {
    obstacle.size = ReadSize(json, "size");
  }
  obstacle.surface = ReadSurface(json);
  obstacle.motion = ReadMotion(json);
  obstacle.speed = static_cast<float>(json.Number("speed", 5));
  if (json.Has("at")) obstacle.at = ReadPoint(json["at"]);
  // A path needs two points even on an obstacle that does not move.
  if (json.Has("path")) obstacle.path = ReadPoints(json["path"], 2);
  obstacle.loops = json.Bool("loops", false);
  bool moves =
      obstacle.motion == ObstacleMotion::Move || obstacle.motion == ObstacleMotion::MoveAndRotate;
  // Rotate and DoNothing can do without a path, as "at" places them.
  if (moves && obstacle.path.empty()) json.Fail("moves, so it needs a \"path\"");
  // The first path point replaces "at", so an obstacle with a path has one starting place even if
  // the file gives both.
  if (!obstacle.path.empty()) obstacle.at = obstacle.path.front();
  return obstacle;
}

PieceFile::ClampZone ReadClampZone(const engine::Json& json) {
  PieceFile::ClampZone zone;
  zone.at = ReadPoint(json["at"]);
  zone.size = ReadSize(json, "size");
  zone.positiveX = json.Bool("positiveX", false);
  zone.negativeX = json.Bool("negativeX", false);
  zone.positiveY = json.Bool("positiveY", false);
  zone.negativeY = json.Bool("negativeY", false);
  return zone;
}

bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) <= kMouthTolerance; }

// Both ends of the corridor must be the shared mouth, so any two pieces join under
// any flip: the top wall 6 above the path's end point, the bottom wall 6 below.
void CheckMouths(const engine::Json& json, const PieceFile& piece) {
  // Half of 12 is 6, so for an end point of (20, 3) the top wall must finish at (20, 9) and the
  // bottom wall at (20, -3).
  glm::vec2 half(0, PieceFile::kMouthHeight / 2);
  auto check = [&](glm::vec2 wall, glm::vec2 expected, const char* field, const char* end) {
    if (!Near(wall, expected)) {
      json[field].Fail(
          fmt::format("must reach ({}, {}) at its {}: the 12-unit mouth is centred on "
                      "the path's {} point",
                      expected.x, expected.y, end, end));
    }
  };
  // The start piece joins nothing before it, and the end piece nothing after it.
  if (piece.role != PieceFile::Role::Start) {
    // The lines run left to right, so the corridor's left mouth is the first point of the first
    // line, and its right mouth the last point of the last line.
    check(piece.top.front().points.front(), piece.StartPoint() + half, "top", "start");
    check(piece.bottom.front().points.front(), piece.StartPoint() - half, "bottom", "start");
  }
  if (piece.role != PieceFile::Role::End) {
    check(piece.top.back().points.back(), piece.EndPoint() + half, "top", "end");
    check(piece.bottom.back().points.back(), piece.EndPoint() - half, "bottom", "end");
  }
}

// Expects a fully read piece with at least two path points. In the bounds, x is left, y bottom, z
// right and w top.
void CheckShape(const engine::Json& json, const PieceFile& piece) {
  glm::vec4 b = piece.bounds;
  float width = b.z - b.x;
  // Both limits are allowed: 16 and 24 pass, 15.9 and 24.1 fail.
  if (width < PieceFile::kMinWidth || width > PieceFile::kMaxWidth) {
    json["bounds"].Fail(fmt::format("is {} wide; a piece is {} to {} units wide", width,
                                    PieceFile::kMinWidth, PieceFile::kMaxWidth));
  }
  if (b.w <= b.y) json["bounds"].Fail("must have its top above its bottom");
  // The camera rides the path by x, so a point straight above another, or behind it,
  // would leave it no place to be.
  for (std::size_t i = 1; i < piece.points.size(); ++i) {
    // Equal x fails too. Strictly rising x also keeps the horizontal distance between neighbours
    // above zero.
    if (piece.points[i].x <= piece.points[i - 1].x)
      json["points"].At(i).Fail("must lie right of the point before it: the camera rides the path");
  }
  if (piece.role == PieceFile::Role::Start && !Near(piece.StartPoint(), {0, 0})) {
    json["points"].Fail("must start at (0, 0): a start piece's origin is its start point");
  }
  if (piece.role == PieceFile::Role::End && !Near(piece.EndPoint(), {0, 0})) {
    json["points"].Fail("must end at (0, 0): an end piece's origin is its end point");
  }
  // Left and bottom edges count as inside, right and top as outside, the same rule
  // LevelPiece::IsBallWithin states. With bounds from -10 to 10, a pickup at x = -10 passes and
  // one at x = 10 fails.
  auto inside = [&](glm::vec2 p) { return p.x >= b.x && p.x < b.z && p.y >= b.y && p.y < b.w; };
  for (std::size_t i = 0; i < piece.pickups.size(); ++i) {
    if (!inside(piece.pickups[i])) json["pickups"].At(i).Fail("lies outside the piece's bounds");
  }
  CheckMouths(json, piece);
}

PieceFile::Role ReadRole(const engine::Json& json) {
  std::string role = json.String("role", "track");
  if (role == "track") return PieceFile::Role::Track;
  if (role == "start") return PieceFile::Role::Start;
  if (role == "end") return PieceFile::Role::End;
  json["role"].Fail("must be \"track\", \"start\" or \"end\"");
}

// A missing key gives an empty list, which makes every list read through here optional. Entries
// keep the order of the file.
template <typename T, typename Reader>
std::vector<T> ReadList(const engine::Json& json, const char* key, Reader read) {
  std::vector<T> out;
  if (!json.Has(key)) return out;
  for (const engine::Json& entry : json[key].Array()) out.push_back(read(entry));
  return out;
}

}  // namespace

PieceFile PieceFile::Read(const engine::Json& json, std::string name) {
  if (!json.IsObject()) json.Fail("must be an object");
  PieceFile piece;
  piece.name = std::move(name);
  piece.role = ReadRole(json);
  piece.difficultyFrom = json.Int("difficulty", 0);
  piece.obstaclesStartAt = json.Int("obstaclesStartAt", 5);
  piece.nextObstacleStep = json.Int("nextObstacleStep", 10);
  // The generator divides the difficulty past the start by the step.
  if (piece.nextObstacleStep < 1) json["nextObstacleStep"].Fail("must be 1 or more");
  piece.canFlipHorizontal = json.Bool("canFlipHorizontal", true);
  piece.canFlipVertical = json.Bool("canFlipVertical", true);
  const engine::Json& bounds = json["bounds"];
  if (!bounds.IsArray() || bounds.Size() != 4) bounds.Fail("must be [left, bottom, right, top]");
  // Index 0 to 3 of the vector is x, y, z, w, which matches the file's left, bottom, right, top.
  for (int i = 0; i < 4; ++i)
    piece.bounds[i] = static_cast<float>(bounds.At(static_cast<std::size_t>(i)).Number());
  piece.points = ReadPoints(json["points"], 2);
  piece.top = ReadWalls(json["top"]);
  piece.bottom = ReadWalls(json["bottom"]);
  if (piece.top.size() != piece.bottom.size()) {
    json["bottom"].Fail("must have as many lines as \"top\", so the corridor fills between them");
  }
  // Three points are the fewest that enclose an area.
  piece.blocks = ReadList<Block>(json, "blocks", [](const engine::Json& entry) {
    return Block{ReadPoints(entry["outline"], 3), ReadSurface(entry)};
  });
  piece.smashables = ReadList<Smashable>(json, "smashables", [](const engine::Json& entry) {
    return Smashable{ReadPoint(entry["at"]), ReadSize(entry, "size"),
                     static_cast<float>(entry.Number("angle", 0))};
  });
  piece.obstacles = ReadList<Obstacle>(json, "obstacles", ReadObstacle);
  // A level or the generator switches each obstacle on by one bit of a 32-bit flag.
  if (piece.obstacles.size() > kMostObstacles) {
    json["obstacles"].Fail(fmt::format("has {}, but a piece holds at most {}",
                                       piece.obstacles.size(), kMostObstacles));
  }
  piece.pickups = ReadList<glm::vec2>(json, "pickups", ReadPoint);
  piece.clampZones = ReadList<ClampZone>(json, "clampZones", ReadClampZone);
  // The hint is optional as a whole, but once present it needs all three points, because ReadPoint
  // refuses anything that is not a pair.
  if (json.Has("hint")) {
    const engine::Json& hint = json["hint"];
    piece.hasHint = true;
    piece.hint = {ReadPoint(hint["start"]), ReadPoint(hint["a"]), ReadPoint(hint["b"])};
  }
  // Has to stay after the reads above: it uses the role, bounds, points, walls and pickups
  // together.
  CheckShape(json, piece);
  return piece;
}

// The piece is named after its file: "assets/pieces/ramp.json" gives "ramp".
PieceFile PieceFile::Load(const std::string& path) {
  return Read(engine::Json::ParseFile(path), std::filesystem::path(path).stem().string());
}
