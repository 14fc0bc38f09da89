/*
 * Draws a level, or a single piece, from the asset files as a PNG map. DrawMap loads the pieces
 * into a Shelf, which has to outlive the layout because the layout points into it. The name is
 * tried as a level first and as a piece second, then laid out as a row of Placed pieces in world
 * coordinates. Draw writes that layout into an Svg from back to front, and the Svg's box decides
 * the picture's size before the text is rasterised and saved. Success and failure are each told in
 * one line of JSON.
 */
#include "tools/lab/level_map.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_files.h"
#include "core/game_settings.h"
#include "engine/graphics/image.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_file.h"
#include "gameplay/track/piece_file.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using Surface = PieceFile::Surface;

constexpr float kPixelsPerUnit = 16;
constexpr int kWidestPicture = 12000;  // pixels; longer levels are drawn smaller
constexpr float kMargin = 3;           // world units around the level
constexpr float kBallRadius = 0.5f;
constexpr float kCoinRadius = 0.55f;
constexpr float kMouthHalf = PieceFile::kMouthHeight / 2;
constexpr float kCheckerSize = 0.6f;
// Two checker cells wide, to match the two columns that DrawFinish lays; change it together with
// kCheckerSize.
constexpr float kFinishBand = 1.2f;

// The colours of the map, chosen to read at a glance rather than to match a theme.
namespace colour {
constexpr const char* kOutside = "#1b1f2e";
constexpr const char* kCorridor = "#3b4466";
constexpr const char* kDeadly = "#ff5c5c";
constexpr const char* kDeadlyInside = "#6e2230";
constexpr const char* kBouncy = "#4fe0c0";
constexpr const char* kBouncyInside = "#1f5a52";
constexpr const char* kSmashy = "#ffb347";
constexpr const char* kSmashyInside = "#7a4a14";
constexpr const char* kPath = "#ffffff";
constexpr const char* kPickup = "#ffd84a";
constexpr const char* kCheckpoint = "#5ab0ff";
constexpr const char* kRoute = "#a4acc8";
constexpr const char* kClamp = "#b887ff";
constexpr const char* kBall = "#ffffff";
}  // namespace colour

// A piece where the track puts it: world = offset + scale * local.
struct Placed {
  // Not owned: it points into the Shelf's map, whose entries stay where they are while others are
  // added.
  const PieceFile* file = nullptr;
  int index = 0;  // -1 the start piece, N the end piece
  // Each part of the scale is 1 or -1, so a piece is mirrored but never resized.
  glm::vec2 offset{0}, scale{1};
  int obstacles = 0;  // bit set of the obstacles that are on

  glm::vec2 World(glm::vec2 local) const { return offset + scale * local; }
  // A piece mirrored left to right is entered at its last point. With points from x = 0 to x = 10
  // and a scale of -1, the start is local 10, at offset - 10, and the end is local 0, at the
  // offset itself, so the piece still runs to the right.
  glm::vec2 LocalStart() const { return scale.x < 0 ? file->points.back() : file->points.front(); }
  glm::vec2 LocalEnd() const { return scale.x < 0 ? file->points.front() : file->points.back(); }
  glm::vec2 Start() const { return World(LocalStart()); }
  glm::vec2 End() const { return World(LocalEnd()); }
};

// All places are in world units. LayOutLevel fills the pickups, checkpoints and finish,
// LayOutPiece the coin places.
struct LevelLayout {
  std::vector<Placed> pieces;
  std::vector<glm::vec2> pickups;      // the level's pickup points
  std::vector<glm::vec2> coinPlaces;   // a piece's own coin places, for a piece on its own
  std::vector<glm::vec2> checkpoints;  // where the gates stand
  bool finish = false;
};

// Vector drawing in world units, y up; rasterised at the end.
class Svg {
 public:
  // Widens the box that the picture will show. The drawing methods do not call this, so whatever
  // must be visible has to be included by the caller; anything more than kMargin outside the box
  // is cut off.
  void Include(glm::vec2 p) {
    low_ = glm::min(low_, p);
    high_ = glm::max(high_, p);
  }
  void Polygon(const std::vector<glm::vec2>& points, const char* fill, const char* stroke = "none",
               float width = 0, float opacity = 1) {
    body_ << "<polygon points=\"" << Points(points) << "\" fill=\"" << fill << "\" fill-opacity=\""
          << opacity << "\" stroke=\"" << stroke << "\" stroke-width=\"" << width
          << "\" stroke-linejoin=\"round\"/>\n";
  }
  void Polyline(const std::vector<glm::vec2>& points, const char* stroke, float width,
                const char* dash = nullptr) {
    body_ << "<polyline points=\"" << Points(points) << "\" fill=\"none\" stroke=\"" << stroke
          << "\" stroke-width=\"" << width
          << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    // Dash lengths are world units like the widths, because the viewBox in Text makes one SVG unit
    // one world unit.
    if (dash) body_ << " stroke-dasharray=\"" << dash << "\"";
    body_ << "/>\n";
  }
  void Circle(glm::vec2 c, float r, const char* fill, const char* stroke = "none", float width = 0,
              const char* dash = nullptr) {
    body_ << fmt::format(
        "<circle cx=\"{:.3f}\" cy=\"{:.3f}\" r=\"{:.3f}\" fill=\"{}\" stroke=\"{}\" "
        "stroke-width=\"{:.3f}\"",
        c.x, -c.y, r, fill, stroke, width);
    if (dash) body_ << " stroke-dasharray=\"" << dash << "\"";
    body_ << "/>\n";
  }
  // The margin counts on both sides: a box of 100 by 20 units at 16 pixels a unit gives 106 * 16 =
  // 1696 by 26 * 16 = 416 pixels.
  glm::ivec2 PixelSize(float perUnit) const {
    glm::vec2 span = high_ - low_ + 2 * kMargin;
    return {static_cast<int>(std::ceil(span.x * perUnit)),
            static_cast<int>(std::ceil(span.y * perUnit))};
  }
  std::string Text(glm::ivec2 pixels) const {
    // The y axis is negated in the SVG, so the top edge of the view is -high_.y, less the margin.
    // The rectangle paints the background over the whole view.
    glm::vec2 span = high_ - low_ + 2 * kMargin;
    return fmt::format(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
               "viewBox=\"{:.3f} {:.3f} {:.3f} {:.3f}\">\n<rect x=\"{:.3f}\" y=\"{:.3f}\" "
               "width=\"{:.3f}\" height=\"{:.3f}\" fill=\"{}\"/>\n",
               pixels.x, pixels.y, low_.x - kMargin, -high_.y - kMargin, span.x, span.y,
               low_.x - kMargin, -high_.y - kMargin, span.x, span.y, colour::kOutside) +
           body_.str() + "</svg>\n";
  }

 private:
  static std::string Points(const std::vector<glm::vec2>& points) {
    std::string out;
    // SVG counts y downwards, so the sign is turned here, as Circle does for its centre: world (2,
    // 5) is written as 2.000,-5.000.
    for (glm::vec2 p : points) out += fmt::format("{:.3f},{:.3f} ", p.x, -p.y);
    return out;
  }
  std::ostringstream body_;
  // The box starts inside out, so that the first included point sets both corners. Until then the
  // span is negative and the size means nothing.
  glm::vec2 low_{1e9f}, high_{-1e9f};
};

const char* Edge(Surface surface) {
  return surface == Surface::Bouncy ? colour::kBouncy : colour::kDeadly;
}
const char* Inside(Surface surface) {
  return surface == Surface::Bouncy ? colour::kBouncyInside : colour::kDeadlyInside;
}

// Corners go round in order, turned counter-clockwise about the centre for positive degrees. A box
// of 4 by 2 turned by 90 degrees takes its corner (-2, -1) to (1, -2).
std::vector<glm::vec2> Box(glm::vec2 centre, glm::vec2 size, float degrees) {
  float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  std::vector<glm::vec2> out;
  for (glm::vec2 corner :
       {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    glm::vec2 p = corner * size * 0.5f;
    out.push_back(centre + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
  }
  return out;
}

std::vector<glm::vec2> InWorld(const Placed& piece, const std::vector<glm::vec2>& local) {
  std::vector<glm::vec2> out;
  for (glm::vec2 p : local) out.push_back(piece.World(p));
  return out;
}

void DrawCorridor(Svg& svg, const Placed& piece) {
  // One closed ring: along the top lines, then back along the bottom ones. Both the lines and
  // their points are reversed for the way back, since otherwise the outline would cross itself.
  std::vector<glm::vec2> outline;
  for (const auto& line : piece.file->top)
    outline.insert(outline.end(), line.points.begin(), line.points.end());
  for (auto it = piece.file->bottom.rbegin(); it != piece.file->bottom.rend(); ++it)
    outline.insert(outline.end(), it->points.rbegin(), it->points.rend());
  svg.Polygon(InWorld(piece, outline), colour::kCorridor);
  for (glm::vec2 p : InWorld(piece, outline)) svg.Include(p);
}

void DrawSolids(Svg& svg, const Placed& piece) {
  const PieceFile& file = *piece.file;
  for (const auto* lines : {&file.top, &file.bottom}) {
    for (const auto& line : *lines)
      svg.Polyline(InWorld(piece, line.points), Edge(line.surface), line.width);
  }
  for (const auto& block : file.blocks) {
    // The start and end pieces close the corridor with a block reaching far out.
    std::vector<glm::vec2> outline = InWorld(piece, block.outline);
    // Corners are held within one mouth height above and below the piece's start, so such a block
    // shows as a short stub beside the mouth.
    for (glm::vec2& p : outline)
      p.y = std::clamp(p.y, piece.Start().y - 2 * kMouthHalf, piece.Start().y + 2 * kMouthHalf);
    svg.Polygon(outline, Inside(block.surface), Edge(block.surface), 0.3f);
  }
  for (const auto& wall : file.smashables) {
    glm::vec2 centre = piece.World(wall.at);
    // One mirroring reverses the sense of a turn and two restore it: 30 degrees become -30 with a
    // scale of (-1, 1) and stay 30 with (-1, -1).
    float degrees = wall.angle * piece.scale.x * piece.scale.y;
    svg.Polygon(Box(centre, wall.size, degrees), colour::kSmashyInside, colour::kSmashy, 0.2f);
    svg.Polyline(Box(centre, wall.size * glm::vec2(0.4f, 0.9f), degrees), colour::kSmashy, 0.08f,
                 "0.3,0.3");
  }
}

void DrawObstacles(Svg& svg, const Placed& piece) {
  const auto& obstacles = piece.file->obstacles;
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    // Obstacle i is on when bit i is set, so flags of 5 draw the first and the third. The index
    // wraps at 32 because a shift by an int's full width is undefined; obstacle 32 therefore
    // shares bit 0.
    if (!(piece.obstacles >> (i % 32) & 1)) continue;
    const PieceFile::Obstacle& o = obstacles[i];
    // An obstacle with an empty path counts as still, which keeps front() and back() below from
    // being called on nothing.
    bool moves = !o.path.empty() &&
                 (o.motion == ObstacleMotion::Move || o.motion == ObstacleMotion::MoveAndRotate);
    bool spins = o.motion == ObstacleMotion::Rotate || o.motion == ObstacleMotion::MoveAndRotate;
    // A moving obstacle is drawn at one end of its path: the last point when its speed is
    // negative, otherwise the first.
    glm::vec2 at = piece.World(moves ? (o.speed < 0 ? o.path.back() : o.path.front()) : o.at);
    if (moves) {
      std::vector<glm::vec2> path = InWorld(piece, o.path);
      // With only two points the closing stroke would just retrace the line already there.
      if (o.loops && path.size() >= 3) path.push_back(path.front());
      svg.Polyline(path, colour::kPath, 0.1f, "0.4,0.3");
      for (glm::vec2 p : path) svg.Circle(p, 0.15f, colour::kPath);
    }
    bool round = o.shape == PieceFile::Obstacle::Shape::Circle;
    if (spins && !round) {
      // Half the diagonal is the radius that the corners sweep: a box of 3 by 4 gets a ring of
      // radius 2.5. A circle looks the same however it turns, so it gets none.
      float sweep = glm::length(o.size) / 2;
      svg.Circle(at, sweep, "none", Edge(o.surface), 0.08f, "0.35,0.35");
    }
    if (round) {
      svg.Circle(at, o.size.x / 2, Inside(o.surface), Edge(o.surface), 0.3f);
    } else {
      svg.Polygon(Box(at, o.size, 0), Inside(o.surface), Edge(o.surface), 0.3f);
    }
  }
}

void DrawMarks(Svg& svg, const Placed& piece) {
  for (const auto& zone : piece.file->clampZones) {
    std::vector<glm::vec2> box = Box(piece.World(zone.at), zone.size, 0);
    // A polyline does not close itself, so the first corner is repeated.
    box.push_back(box.front());
    svg.Polyline(box, colour::kClamp, 0.12f, "0.5,0.4");
  }
  if (piece.file->hasHint) {
    const auto& hint = piece.file->hint;
    svg.Polyline({piece.World(hint.a), piece.World(hint.b)}, colour::kPickup, 0.12f, "0.3,0.2");
    svg.Circle(piece.World(hint.b), 0.2f, colour::kPickup);
  }
}

void DrawFinish(Svg& svg, glm::vec2 at) {
  // The cast drops a part cell, and the rows are laid from the mouth's lower edge up, so any
  // remainder is left bare at the top.
  int rows = static_cast<int>(PieceFile::kMouthHeight / kCheckerSize);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < 2; ++column) {
      glm::vec2 corner{at.x - kFinishBand / 2 + static_cast<float>(column) * kCheckerSize,
                       at.y - kMouthHalf + static_cast<float>(row) * kCheckerSize};
      bool white = (row + column) % 2 == 0;
      svg.Polygon({corner, corner + glm::vec2(kCheckerSize, 0), corner + glm::vec2(kCheckerSize),
                   corner + glm::vec2(0, kCheckerSize)},
                  white ? "#ffffff" : "#202020");
    }
  }
}

void Draw(Svg& svg, const LevelLayout& layout) {
  // Later shapes cover earlier ones. All corridors are filled first, in a pass of their own, so
  // that no piece's fill hides the walls or obstacles of its neighbour; the route lies above the
  // fills and below the solids.
  for (const Placed& piece : layout.pieces) DrawCorridor(svg, piece);
  std::vector<glm::vec2> route;
  for (const Placed& piece : layout.pieces) {
    std::vector<glm::vec2> points = InWorld(piece, piece.file->points);
    if (piece.scale.x < 0) std::reverse(points.begin(), points.end());  // still left to right
    route.insert(route.end(), points.begin(), points.end());
  }
  svg.Polyline(route, colour::kRoute, 0.08f, "0.2,0.5");
  for (const Placed& piece : layout.pieces) {
    DrawSolids(svg, piece);
    DrawObstacles(svg, piece);
    DrawMarks(svg, piece);
  }
  for (glm::vec2 gate : layout.checkpoints) {
    svg.Polyline({gate - glm::vec2(0, kMouthHalf), gate + glm::vec2(0, kMouthHalf)},
                 colour::kCheckpoint, 0.35f);
  }
  for (glm::vec2 place : layout.coinPlaces)
    svg.Circle(place, kCoinRadius, "none", colour::kPickup, 0.12f);
  for (glm::vec2 pickup : layout.pickups)
    svg.Circle(pickup, kCoinRadius, colour::kPickup, "#000000", 0.08f);
  // A layout with finish set must hold a piece, since back() is called without a check;
  // LayOutLevel sets it only after appending.
  if (layout.finish) DrawFinish(svg, layout.pieces.back().End());
  if (!layout.pieces.empty()) svg.Circle(layout.pieces.front().Start(), kBallRadius, colour::kBall);
}

// A flip takes effect only along an axis the piece allows: FlipBoth on a piece that can only flip
// vertically gives (1, -1).
glm::vec2 Scale(const PieceFile& file, PieceFlipState flip) {
  bool h = (flip == PieceFlipState::FlipHor || flip == PieceFlipState::FlipBoth) &&
           file.canFlipHorizontal;
  bool v = (flip == PieceFlipState::FlipVert || flip == PieceFlipState::FlipBoth) &&
           file.canFlipVertical;
  return {h ? -1.0f : 1.0f, v ? -1.0f : 1.0f};
}

// Joined as the track joins them: each start point on the end point before it.
void Append(LevelLayout& layout, const PieceFile& file, int index, PieceFlipState flip,
            int obstacles) {
  Placed piece{&file, index, glm::vec2(0), Scale(file, flip), obstacles};
  glm::vec2 joint = layout.pieces.empty() ? glm::vec2(0) : layout.pieces.back().End();
  // Solves World(LocalStart()) = joint for the offset. With the joint at (20, 3), a scale of (-1,
  // 1) and a local start of (10, 0), the offset is (30, 3), and 30 - 10 is 20 again. The first
  // piece starts at the origin.
  piece.offset = joint - piece.scale * piece.LocalStart();
  layout.pieces.push_back(piece);
}

struct Shelf {
  std::map<std::string, PieceFile> pieces;
  const PieceFile* Find(const std::string& name) const {
    auto found = pieces.find(name);
    return found == pieces.end() ? nullptr : &found->second;
  }
  // The map is sorted by name, so when several pieces have the role, the first by name is taken.
  // Null when none has it.
  const PieceFile* Role(PieceFile::Role role) const {
    for (const auto& [name, file] : pieces) {
      if (file.role == role) return &file;
    }
    return nullptr;
  }
};

std::optional<fs::path> LevelPath(const std::string& name) {
  fs::path levels = fs::path(GameFiles::AssetsDir()) / "levels";
  // The name may be a set level's id, which its row turns into a template name, or a template name
  // itself, which passes through unchanged. The levels folder is searched before its community
  // folder.
  std::string templateName = name;
  DataTypes::SheetSetLevels& rows = Data::SetLevels();
  for (int i = 0; i < rows.Length(); ++i) {
    if (rows.Item(i).id == name) templateName = rows.Item(i).templateName;
  }
  for (const fs::path& candidate :
       {levels / (templateName + ".json"), levels / "community" / (templateName + ".json")}) {
    if (fs::exists(candidate)) return candidate;
  }
  return std::nullopt;
}

LevelLayout LayOutLevel(const LevelFile& level, const Shelf& shelf) {
  LevelLayout layout;
  // Role may answer null, so the caller has to make sure first that both a start and an end piece
  // exist, as DrawMap does.
  Append(layout, *shelf.Role(PieceFile::Role::Start), -1, PieceFlipState::NotFlipped, 0);
  const int count = static_cast<int>(level.pieces.size());
  // At least 1, because the remainder by zero below would be undefined.
  const int frequency = std::max(1, GameSettings::CheckpointFrequency());
  for (int p = 0; p < count; ++p) {
    const LevelFile::Piece& entry = level.pieces[static_cast<std::size_t>(p)];
    // The piece just appended is the one a gate would stand before. With 10 pieces and a frequency
    // of 3, gates stand at the starts of pieces 3 and 6; piece 9 fails p < 8.
    Append(layout, *shelf.Find(entry.piece), p, entry.flip, entry.obstaclesFlag);
    // Where a set level puts its checkpoints, as the track decides them.
    if (GameSettings::CheckpointsInSetLevels() && p >= 1 && p < count - 2 && p % frequency == 0)
      layout.checkpoints.push_back(layout.pieces.back().Start());
  }
  Append(layout, *shelf.Role(PieceFile::Role::End), count, PieceFlipState::NotFlipped, 0);
  layout.finish = true;
  for (const LevelFile::PickupPoint& point : level.pickups) {
    // Points naming a piece outside the level are skipped. The start piece holds slot 0 of the
    // layout, so the level's piece p is found in slot p + 1.
    if (point.piece < 0 || point.piece >= count) continue;
    // A point keeps its place relative to the piece's origin whatever the flip.
    layout.pickups.push_back(layout.pieces[static_cast<std::size_t>(point.piece) + 1].offset +
                             point.at);
  }
  return layout;
}

LevelLayout LayOutPiece(const PieceFile& file) {
  LevelLayout layout;
  // With ~0 every bit is set, so all of the piece's obstacles are drawn.
  Append(layout, file, 0, PieceFlipState::NotFlipped, ~0);
  for (glm::vec2 place : file.pickups)
    layout.coinPlaces.push_back(layout.pieces.back().World(place));
  return layout;
}

// Always answers false, so that a caller can report and fail in one return statement.
bool Report(std::ostream& out, const std::string& name, const std::string& error) {
  using engine::Json;
  out << Json::MakeObject({{"map", Json::MakeString(name)}, {"error", Json::MakeString(error)}})
             .Dump()
      << "\n";
  return false;
}

}  // namespace

bool DrawMap(const std::string& name, const std::string& pngPath, std::ostream& out) {
  Shelf shelf;
  LevelLayout layout;
  try {
    for (const auto& entry : fs::directory_iterator(fs::path(GameFiles::AssetsDir()) / "pieces")) {
      if (entry.path().extension() != ".json") continue;
      PieceFile file = PieceFile::Load(entry.path().string());
      // Keyed by the name inside the file, not the file's own name. When two files carry the same
      // name, the one loaded first stays.
      shelf.pieces.emplace(file.name, std::move(file));
    }
    if (auto path = LevelPath(name)) {
      LevelFile level = LevelFile::Load(
          path->string(), [&](const std::string& piece) { return shelf.Find(piece); });
      if (!shelf.Role(PieceFile::Role::Start) || !shelf.Role(PieceFile::Role::End))
        return Report(out, name, "the pieces lack a start or an end piece");
      layout = LayOutLevel(level, shelf);
    } else if (const PieceFile* piece = shelf.Find(name)) {
      layout = LayOutPiece(*piece);
    } else {
      return Report(out, name, "no level or piece of that name");
    }
  } catch (const std::exception& fault) {
    return Report(out, name, fault.what());
  }
  Svg svg;
  Draw(svg, layout);
  // Has to come before PixelSize and Text, which read the box. Mirroring may swap the two corners,
  // but Include takes the minimum and maximum, so their order does not matter.
  for (const Placed& piece : layout.pieces) {
    svg.Include(piece.World(glm::vec2(piece.file->bounds.x, piece.file->bounds.y)));
    svg.Include(piece.World(glm::vec2(piece.file->bounds.z, piece.file->bounds.w)));
  }
  float perUnit = kPixelsPerUnit;
  glm::ivec2 pixels = svg.PixelSize(perUnit);
  if (pixels.x > kWidestPicture) {
    // A level 1500 units wide with its margins would need 24000 pixels, so the scale is halved to
    // 8 pixels a unit. Both sides are then worked out again, which keeps the proportions.
    perUnit *= static_cast<float>(kWidestPicture) / static_cast<float>(pixels.x);
    pixels = svg.PixelSize(perUnit);
  }
  // The span passed below only views this string, so it needs a name and must last through the
  // call.
  std::string text = svg.Text(pixels);
  std::string error;
  auto image =
      engine::RasteriseSvg(std::span<const std::uint8_t>(
                               reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           pixels, error);
  // Without an image the second test is not reached, so the null is never dereferenced; either
  // failure is reported through the same error text.
  if (!image || !engine::SavePng(pngPath, *image, error)) return Report(out, name, error);
  using engine::Json;
  out << Json::MakeObject({{"map", Json::MakeString(name)},
                           {"file", Json::MakeString(pngPath)},
                           {"pieces", Json::MakeNumber(static_cast<double>(layout.pieces.size()))},
                           {"width", Json::MakeNumber(pixels.x)},
                           {"height", Json::MakeNumber(pixels.y)}})
             .Dump()
      << "\n";
  return true;
}

}  // namespace lab
