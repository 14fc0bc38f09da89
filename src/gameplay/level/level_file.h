// The file of one hand-made level (assets/levels/NAME.json, JSON with comments): its
// pieces in track order with their flips and obstacles, and its three pickup
// points. Read and checked as it is loaded, against the pieces there are; a fault
// throws an engine::JsonError that names the file and the field.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "gameplay/track/piece_flip_state.h"

namespace engine {
class Json;
}
struct PieceFile;

struct LevelFile {
  static constexpr int kMinPieces = 3;
  static constexpr int kPickupPoints = 3;

  struct Piece {
    std::string piece;  // the piece file's name
    PieceFlipState flip = PieceFlipState::NotFlipped;
    int obstaclesFlag = 0;  // bit i: obstacle i of the piece is on
  };
  struct PickupPoint {
    int piece = -99;  // the piece's place in the list; -99: never placed
    glm::vec2 at{0};  // relative to that piece's origin
  };

  std::string name;  // the template name the tables use
  std::vector<Piece> pieces;
  std::vector<PickupPoint> pickups;

  // The pieces a level may name, by name; none when there is no such piece.
  using PieceLookup = std::function<const PieceFile*(const std::string& name)>;
  static LevelFile Read(const engine::Json& json, std::string name, const PieceLookup& findPiece);
  static LevelFile Load(const std::string& path, const PieceLookup& findPiece);
};
