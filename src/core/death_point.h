// Where the ball died: the index of the track piece and the position on that piece,
// in the piece's own space, so that the marker stands on the same spot next time.
#pragma once

#include <glm/vec2.hpp>

struct DeathPoint {
  int pieceIndex = 0;
  glm::vec2 localPos{0.0f};
};
