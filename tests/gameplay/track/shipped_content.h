// The shipped piece and level files read straight from the assets folder, and a
// probe of a piece's corridor, for tests that check what the data alone can show.
#pragma once

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/game_files.h"
#include "gameplay/level/level_file.h"
#include "gameplay/track/piece_file.h"

namespace shipped {

inline std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline std::filesystem::path Assets() { return GameFiles::AssetsDir(); }

inline const std::map<std::string, PieceFile>& Pieces() {
  static const std::map<std::string, PieceFile> pieces = [] {
    std::map<std::string, PieceFile> out;
    for (const auto& path : JsonFilesIn(Assets() / "pieces")) {
      PieceFile file = PieceFile::Load(path.string());
      out.emplace(file.name, std::move(file));
    }
    return out;
  }();
  return pieces;
}

// Set levels first, then the community levels, each with the file it came from.
struct ShippedLevel {
  std::filesystem::path path;
  LevelFile file;
  bool community = false;
};

inline std::vector<ShippedLevel> Levels() {
  LevelFile::PieceLookup find = [](const std::string& name) -> const PieceFile* {
    auto found = Pieces().find(name);
    return found == Pieces().end() ? nullptr : &found->second;
  };
  std::vector<ShippedLevel> out;
  for (bool community : {false, true}) {
    std::filesystem::path folder = Assets() / "levels";
    if (community) folder /= "community";
    for (const auto& path : JsonFilesIn(folder))
      out.push_back({path, LevelFile::Load(path.string(), find), community});
  }
  return out;
}

// The corridor's floor and roof at x: the highest bottom wall and the lowest top
// wall over x. Vertical wall segments are skipped, so probe between them.
struct Span {
  float floor = -std::numeric_limits<float>::infinity();
  float roof = std::numeric_limits<float>::infinity();
};

inline void Over(const std::vector<PieceFile::WallLine>& lines, float x, bool top, Span& span) {
  for (const PieceFile::WallLine& line : lines) {
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
      glm::vec2 a = line.points[i], b = line.points[i + 1];
      if (a.x > b.x) std::swap(a, b);
      if (x < a.x || x > b.x || b.x - a.x < 1e-4f) continue;
      float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (top) {
        span.roof = std::min(span.roof, y);
      } else {
        span.floor = std::max(span.floor, y);
      }
    }
  }
}

inline Span CorridorAt(const PieceFile& piece, float x) {
  Span span;
  Over(piece.top, x, true, span);
  Over(piece.bottom, x, false, span);
  return span;
}

inline bool InsideOutline(const std::vector<glm::vec2>& outline, glm::vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    glm::vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Whether a ball of `radius` fits at p: between the walls and outside every block.
inline bool BallFits(const PieceFile& piece, glm::vec2 p, float radius) {
  Span span = CorridorAt(piece, p.x);
  if (p.y - radius < span.floor || p.y + radius > span.roof) return false;
  for (const PieceFile::Block& block : piece.blocks) {
    for (glm::vec2 probe : {p, p + glm::vec2(radius, 0), p - glm::vec2(radius, 0),
                            p + glm::vec2(0, radius), p - glm::vec2(0, radius)}) {
      if (InsideOutline(block.outline, probe)) return false;
    }
  }
  return true;
}

}  // namespace shipped
