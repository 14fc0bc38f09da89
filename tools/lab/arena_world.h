// What the simulated player reads of an arena to plan its lines: every solid shape
// as a convex outline or a disc, marked deadly, safe (a bumper that scores) or plain
// (a bumper that only gives the ball back), and where the moving ones will be over
// the next few seconds: the survival arena's walls heading for their squeeze and its
// obstacles running along their paths.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

class LevelCommon;

namespace lab {

class ArenaWorld {
 public:
  enum class Kind { Deadly, Safe, Plain };

  struct Touch {
    Kind kind;
    glm::vec2 normal;  // from the shape towards the ball
  };

  // A snapshot of the running arena, with the moving shapes foreseen `frames` ahead.
  static ArenaWorld Capture(LevelCommon& level, int frames);

  // The room between the ball's centre at `point`, `frame` frames from now, and the
  // nearest deadly shape, out to `reach`.
  float DeadlyClearance(int frame, glm::vec2 point, float reach) const;
  // The shape that a ball of `radius` at `point` touches then, deadly ones first.
  std::optional<Touch> Touching(int frame, glm::vec2 point, float radius) const;
  // The middle of the room inside the walls as they stand now.
  glm::vec2 RoomCentre() const { return roomCentre_; }
  glm::vec2 RoomHalfSize() const { return roomHalf_; }

 private:
  struct Shape {
    Kind kind = Kind::Deadly;
    std::vector<glm::vec2> outline;  // convex, world units; empty for a disc
    float radius = 0;                // of the disc about `centre`
    glm::vec2 centre{0};
    std::vector<glm::vec2> offsets;  // where it will have moved, frame by frame
    bool obstacle = false;           // crosses the room rather than closing it
  };

  glm::vec2 Offset(const Shape& shape, int frame) const;
  // Signed distance from `point` to the shape: negative inside.
  float Distance(const Shape& shape, int frame, glm::vec2 point, glm::vec2* nearest) const;

  std::vector<Shape> shapes_;
  glm::vec2 roomCentre_{0}, roomHalf_{0};
};

}  // namespace lab
