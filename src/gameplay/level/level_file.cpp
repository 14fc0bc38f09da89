/*
 * Turns a level's JSON into a LevelFile and rejects whatever the track could not build. Read takes
 * the pieces first, looking each one up by name, because pickups refer to pieces by index and are
 * checked against their bounds and flips. Errors are reported through Fail on the offending JSON
 * value, and the code after such a check relies on Fail not returning.
 */
#include "gameplay/level/level_file.h"

#include <fmt/format.h>
#include <array>
#include <filesystem>

#include "engine/platform/json.h"
#include "gameplay/track/piece_file.h"

namespace {

// A missing "flip" counts as "none". "both" needs the piece to allow each direction, so a piece
// that allows only horizontal flips refuses it.
PieceFlipState ReadFlip(const engine::Json& entry, const PieceFile& piece) {
  static constexpr std::array<std::pair<const char*, PieceFlipState>, 4> kFlips = {{
      {"none", PieceFlipState::NotFlipped},
      {"horizontal", PieceFlipState::FlipHor},
      {"vertical", PieceFlipState::FlipVert},
      {"both", PieceFlipState::FlipBoth},
  }};
  std::string flip = entry.String("flip", "none");
  for (const auto& [name, value] : kFlips) {
    if (flip != name) continue;
    bool horizontal = value == PieceFlipState::FlipHor || value == PieceFlipState::FlipBoth;
    bool vertical = value == PieceFlipState::FlipVert || value == PieceFlipState::FlipBoth;
    if ((horizontal && !piece.canFlipHorizontal) || (vertical && !piece.canFlipVertical)) {
      entry["flip"].Fail(
          fmt::format("asks for a flip that the piece \"{}\" does not allow", piece.name));
    }
    return value;
  }
  entry["flip"].Fail("must be \"none\", \"horizontal\", \"vertical\" or \"both\"");
}

// Packs the listed indices into a bit mask, one bit per obstacle: [0, 2] gives 1 | 4 = 5. A
// repeated index changes nothing, and a missing or empty list gives 0.
int ReadObstacles(const engine::Json& entry, const PieceFile& piece) {
  int flag = 0;
  if (!entry.Has("obstacles")) return flag;
  const engine::Json& list = entry["obstacles"];
  for (const engine::Json& index : list.Array()) {
    int i = index.Int();
    if (i < 0 || i >= static_cast<int>(piece.obstacles.size())) {
      index.Fail(fmt::format("names obstacle {}, but the piece \"{}\" has {}", i, piece.name,
                             piece.obstacles.size()));
    }
    flag |= 1 << i;
  }
  return flag;
}

LevelFile::Piece ReadPiece(const engine::Json& entry, const LevelFile::PieceLookup& findPiece,
                           std::vector<const PieceFile*>& used) {
  LevelFile::Piece piece;
  // An entry may be just the piece's name or an object with a "piece" key. The short form keeps
  // the default flip and obstacles.
  const engine::Json& name = entry.IsString() ? entry : entry["piece"];
  piece.piece = name.String();
  const PieceFile* file = findPiece(piece.piece);
  if (!file) name.Fail(fmt::format("names the piece \"{}\", which does not exist", piece.piece));
  if (file->role != PieceFile::Role::Track)
    name.Fail("names a start or end piece; the track adds those");
  // Kept in step with level.pieces, one pointer per entry in the same order, so ReadPickup can use
  // one index for both lists. The pointers come from the lookup and must stay valid until Read
  // ends.
  used.push_back(file);
  if (entry.IsObject()) {
    piece.flip = ReadFlip(entry, *file);
    piece.obstaclesFlag = ReadObstacles(entry, *file);
  }
  return piece;
}

// A point keeps its place relative to the piece's origin whatever the flip, so on a
// flipped piece it is given mirrored, and mirrored back it must lie on the piece.
glm::vec2 OnPiece(glm::vec2 at, PieceFlipState flip) {
  // Mirroring is its own inverse, so the same sign change works in both directions: (2, 1) under
  // FlipHor gives (-2, 1).
  bool horizontal = flip == PieceFlipState::FlipHor || flip == PieceFlipState::FlipBoth;
  bool vertical = flip == PieceFlipState::FlipVert || flip == PieceFlipState::FlipBoth;
  return {horizontal ? -at.x : at.x, vertical ? -at.y : at.y};
}

LevelFile::PickupPoint ReadPickup(const engine::Json& entry,
                                  const std::vector<const PieceFile*>& used,
                                  const std::vector<LevelFile::Piece>& pieces) {
  LevelFile::PickupPoint point;
  // The empty point is still added to the list, so it counts towards the required number and keeps
  // later points in their slots.
  if (entry["piece"].IsNull()) return point;  // a point that is never placed
  point.piece = entry["piece"].Int();
  if (point.piece < 0 || point.piece >= static_cast<int>(used.size())) {
    entry["piece"].Fail(fmt::format("must be a place in \"pieces\", 0 to {}", used.size() - 1));
  }
  const engine::Json& at = entry["at"];
  if (!at.IsArray() || at.Size() != 2) at.Fail("must be a point [x, y]");
  point.at = {static_cast<float>(at.At(0).Number()), static_cast<float>(at.At(1).Number())};
  auto index = static_cast<std::size_t>(point.piece);
  glm::vec4 b = used[index]->bounds;
  glm::vec2 p = OnPiece(point.at, pieces[index].flip);
  // Bounds hold the minimum in x, y and the maximum in z, w; the minimum edge is inside and the
  // maximum edge outside. With x from -1 to 3 and a horizontal flip, a point at -2 is tested as 2
  // and passes, while 2 is tested as -2 and fails. The stored point stays as written.
  if (p.x < b.x || p.x >= b.z || p.y < b.y || p.y >= b.w) {
    at.Fail("lies outside that piece's bounds (on a flipped piece it is given mirrored)");
  }
  return point;
}

}  // namespace

LevelFile LevelFile::Read(const engine::Json& json, std::string name,
                          const PieceLookup& findPiece) {
  if (!json.IsObject()) json.Fail("must be an object");
  LevelFile level;
  level.name = std::move(name);
  const engine::Json& pieces = json["pieces"];
  std::vector<const PieceFile*> used;
  for (const engine::Json& entry : pieces.Array())
    level.pieces.push_back(ReadPiece(entry, findPiece, used));
  // Only track pieces are counted, since ReadPiece refuses start and end pieces.
  if (static_cast<int>(level.pieces.size()) < kMinPieces) {
    pieces.Fail(
        fmt::format("has {} pieces; a level has at least {}", level.pieces.size(), kMinPieces));
  }
  const engine::Json& pickups = json["pickups"];
  for (const engine::Json& entry : pickups.Array())
    level.pickups.push_back(ReadPickup(entry, used, level.pieces));
  if (static_cast<int>(level.pickups.size()) != kPickupPoints) {
    pickups.Fail(fmt::format("must hold {} pickup points, one for each slot of the game screen",
                             kPickupPoints));
  }
  return level;
}

// The level takes its name from the file name without folder or extension, so "levels/first.json"
// becomes "first". Renaming the file renames the level.
LevelFile LevelFile::Load(const std::string& path, const PieceLookup& findPiece) {
  return Read(engine::Json::ParseFile(path), std::filesystem::path(path).stem().string(),
              findPiece);
}
