// What the simulated player reads of the running level to plan: the solid edges
// with what each does to the ball (kills it, gives it back whole, or gives it back
// and cracks), the moving obstacles with their poses worked out step by step from
// their paths, speeds and spin, the finish line, the live pickups, and the route,
// the live pieces' path points in track order, along which progress is measured.
#pragma once

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

class LevelCommon;

namespace lab {

struct Segment {
  glm::vec2 a, b;
};

enum class Surface { Deadly, Bouncy, Smashy };

// One edge of something solid that stands still.
struct Solid {
  Segment edge;
  Surface surface = Surface::Deadly;
  float restitution = 0;
  int wall = -1;  // the smashable wall it belongs to, or -1
};

// A smashable wall as it stands: how many more hits break it.
struct SmashWall {
  int hitsLeft = 1;
};

// A moving obstacle: its shape in its body's frame and its pose at each coming step.
struct MovingObstacle {
  struct Pose {
    glm::vec2 position{0};
    float degrees = 0;
  };
  Surface surface = Surface::Deadly;
  float restitution = 0;
  bool round = false;
  float radius = 0;                // round ones
  std::vector<glm::vec2> outline;  // the others, in the body's frame
  std::vector<Pose> poses;         // poses[k]: after k more physics steps

  const Pose& At(int step) const;
};

// The nearest solid thing to a point, at a given step.
struct Contact {
  float distance = 1e30f;
  glm::vec2 closest{0};
  Surface surface = Surface::Deadly;
  float restitution = 0;
  int wall = -1;
  glm::vec2 surfaceVelocity{0};  // of a moving obstacle where it is touched
};

class Course {
 public:
  static constexpr int kHorizonSteps = 360;  // how far ahead obstacles are worked out

  // A snapshot of the running level as it stands now.
  static Course Capture(LevelCommon& level);

  // The nearest solid edge within `reach` of `point`, `step` physics steps from now,
  // leaving out the smashable walls whose bits are set in `broken`.
  Contact Nearest(glm::vec2 point, float reach, int step, unsigned broken = 0) const;
  // The distance to the nearest solid edge, out to `reach`.
  float Clearance(glm::vec2 point, float reach, int step = 0, unsigned broken = 0) const {
    Contact c = Nearest(point, reach, step, broken);
    return c.distance < reach ? c.distance : reach;
  }
  bool InFinish(glm::vec2 point, float radius) const;
  // The pickups within `radius` of `point`, as bits of Pickups().
  unsigned PickupsAt(glm::vec2 point, float radius) const;
  // How far along the route `point` is, in world units from the route's start.
  float Progress(glm::vec2 point) const;
  float RouteLength() const { return routeLength_.empty() ? 0 : routeLength_.back(); }
  const std::vector<glm::vec2>& Route() const { return route_; }
  const std::vector<glm::vec2>& Pickups() const { return pickups_; }
  const std::vector<Solid>& Solids() const { return solids_; }
  const std::vector<SmashWall>& SmashWalls() const { return smashWalls_; }
  const std::vector<MovingObstacle>& Obstacles() const { return obstacles_; }
  const std::vector<Segment>& Finish() const { return finish_; }
  bool FinishLive() const { return !finishShapes_.empty(); }

 private:
  void Index();
  long long CellKey(int x, int y) const;
  void NearestObstacle(glm::vec2 point, int step, Contact& best) const;

  std::vector<Solid> solids_;
  std::vector<SmashWall> smashWalls_;
  std::vector<MovingObstacle> obstacles_;
  std::vector<Segment> finish_;
  std::vector<std::vector<glm::vec2>> finishShapes_;
  std::vector<glm::vec2> pickups_;
  std::vector<glm::vec2> route_;
  std::vector<float> routeLength_;
  std::unordered_map<long long, std::vector<int>> grid_;  // solids by cell
};

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2* closest = nullptr);

}  // namespace lab
