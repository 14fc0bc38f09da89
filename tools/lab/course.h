// What the simulated player reads of the level to plan: the solid shapes as world
// segments (deadly walls and the others it also keeps clear of), the finish line's
// shapes, the live pickups, and the route, the live pieces' path points in track
// order, along which progress toward the finish is measured.
#pragma once

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

class LevelCommon;

namespace lab {

struct Segment {
  glm::vec2 a, b;
};

class Course {
 public:
  // A snapshot of the running level as it stands now.
  static Course Capture(LevelCommon& level);

  // The distance from `point` to the nearest solid edge, searched out to `reach`
  // (returns `reach` when nothing is nearer).
  float Clearance(glm::vec2 point, float reach) const;
  bool InFinish(glm::vec2 point, float radius) const;
  // How far along the route `point` is, in world units from the route's start.
  float Progress(glm::vec2 point) const;
  float RouteLength() const { return routeLength_.empty() ? 0 : routeLength_.back(); }
  const std::vector<glm::vec2>& Route() const { return route_; }
  const std::vector<glm::vec2>& Pickups() const { return pickups_; }
  const std::vector<Segment>& Solids() const { return solids_; }
  const std::vector<Segment>& Finish() const { return finish_; }
  // Whether the finish line was found among the live pieces.
  bool FinishLive() const { return !finishShapes_.empty(); }

 private:
  void AddSolid(Segment segment);
  void Index();
  long long CellKey(int x, int y) const;

  std::vector<Segment> solids_, finish_;
  std::vector<std::vector<glm::vec2>> finishShapes_;
  std::vector<glm::vec2> pickups_;
  std::vector<glm::vec2> route_;
  std::vector<float> routeLength_;
  std::unordered_map<long long, std::vector<int>> grid_;  // solid segments by cell
};

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2* closest = nullptr);

}  // namespace lab
