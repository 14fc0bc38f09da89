// The file of one track piece (assets/pieces/NAME.json, JSON with comments): its
// walls, path points, ball rectangle, pickup places, obstacles and the rest, read
// and checked as it is loaded. A fault throws an engine::JsonError that names the
// file and the field. docs/levels.md describes the format.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "gameplay/geometry/obstacle_motion.h"

namespace engine {
class Json;
}

struct PieceFile {
  static constexpr float kMouthHeight = 12;  // every piece opens and closes with it
  static constexpr float kMinWidth = 16;
  static constexpr float kMaxWidth = 24;
  static constexpr float kWallWidth = 0.35f;  // a wall's line, unless the file says otherwise

  enum class Role { Track, Start, End };
  enum class Surface { Wall, Bouncy };  // deadly, or giving the ball back whole

  struct WallLine {
    std::vector<glm::vec2> points;  // left to right
    Surface surface = Surface::Wall;
    float width = kWallWidth;
  };
  struct Block {  // a solid shape standing in the corridor
    std::vector<glm::vec2> outline;
    Surface surface = Surface::Wall;
  };
  struct Smashable {  // a wall that breaks after a few hits
    glm::vec2 at{0};
    glm::vec2 size{1, 1};
    float angle = 0;  // degrees
  };
  struct Obstacle {  // moves along a path, spins, or both
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    glm::vec2 size{1, 1};  // a circle's diameter is size.x
    glm::vec2 at{0};       // where it stands when it has no path
    Surface surface = Surface::Wall;
    ObstacleMotion motion = ObstacleMotion::DoNothing;
    float speed = 5;
    std::vector<glm::vec2> path;
    bool loops = false;
  };
  struct ClampZone {
    glm::vec2 at{0};
    glm::vec2 size{1, 1};
    bool positiveX = false, negativeX = false, positiveY = false, negativeY = false;
  };
  struct Hint {  // the first-line hint: finger from `start` to `a`, then draws to `b`
    glm::vec2 start{0}, a{0}, b{0};
  };

  std::string name;
  Role role = Role::Track;
  int difficultyFrom = 0;
  int obstaclesStartAt = 5;
  int nextObstacleStep = 10;
  bool canFlipHorizontal = true;
  bool canFlipVertical = true;
  glm::vec4 bounds{0};            // left, bottom, right, top
  std::vector<glm::vec2> points;  // the camera's path, first the start point, last the end point
  std::vector<WallLine> top;
  std::vector<WallLine> bottom;
  std::vector<Block> blocks;
  std::vector<Smashable> smashables;
  std::vector<Obstacle> obstacles;
  std::vector<glm::vec2> pickups;
  std::vector<ClampZone> clampZones;
  bool hasHint = false;
  Hint hint;

  glm::vec2 StartPoint() const { return points.front(); }
  glm::vec2 EndPoint() const { return points.back(); }

  // Reads and checks a piece; `name` is the file's name without its extension.
  static PieceFile Read(const engine::Json& json, std::string name);
  static PieceFile Load(const std::string& path);
};
