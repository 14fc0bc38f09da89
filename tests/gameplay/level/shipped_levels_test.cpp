// What the shipped hand-made levels promise that their files alone can show: each
// is its own, says what it is about, puts its coins where a ball can take them, and
// the sets grow longer and harder as the player goes.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <set>

#include "../track/shipped_content.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/scene/service_store.h"

namespace {

// Coins are tested with the ball's radius, so a spot must leave room for the whole ball and not
// merely lie outside a wall.
constexpr float kBallRadius = 0.5f;

// The space after each name keeps different lists apart: "A", "BC" gives "A BC " and "AB", "C"
// gives "AB C ". Flips and coins are left out, so two levels that differ only in those count as
// the same.
std::string Sequence(const LevelFile& level) {
  std::string out;
  for (const LevelFile::Piece& piece : level.pieces) out += piece.piece + " ";
  return out;
}

TEST(ShippedLevels, NoTwoShareASequenceOfPieces) {
  std::map<std::string, std::string> seen;
  for (const shipped::ShippedLevel& level : shipped::Levels()) {
    // emplace leaves an existing entry as it is, so on a repeat `at` points to the level that had
    // the sequence first, and the message can name both.
    auto [at, fresh] = seen.emplace(Sequence(level.file), level.file.name);
    EXPECT_TRUE(fresh) << level.file.name << " repeats " << at->second;
  }
}

TEST(ShippedLevels, EachOpensWithACommentThatSaysWhatItIsAbout) {
  constexpr std::size_t kShortestIdea = 12;  // "// " and a few words
  for (const shipped::ShippedLevel& level : shipped::Levels()) {
    std::ifstream file(level.path);
    std::string first;
    std::getline(file, first);
    // rfind with position 0 looks only at the start of the line. A file that is empty or cannot be
    // opened leaves `first` empty and fails both checks.
    EXPECT_EQ(first.rfind("// ", 0), 0u) << level.path;
    EXPECT_GE(first.size(), kShortestIdea) << level.path;
  }
}

// A coin is given relative to the piece's origin, mirrored with the piece's flip.
glm::vec2 Unflipped(glm::vec2 at, PieceFlipState flip) {
  // FlipBoth matches both conditions, so (2, 3) becomes (-2, -3). Mirroring twice gives the point
  // back, so the same function serves in either direction.
  if (flip == PieceFlipState::FlipHor || flip == PieceFlipState::FlipBoth) at.x = -at.x;
  if (flip == PieceFlipState::FlipVert || flip == PieceFlipState::FlipBoth) at.y = -at.y;
  return at;
}

TEST(ShippedLevels, PutAllThreeCoinsInsideTheCorridorOnThreeDifferentSpots) {
  for (const shipped::ShippedLevel& level : shipped::Levels()) {
    // The set drops duplicates, so two coins on one spot leave two entries and fail the count of
    // three. The piece index is part of the key: equal coordinates on different pieces are
    // different spots.
    std::set<std::pair<int, std::pair<float, float>>> spots;
    for (const LevelFile::PickupPoint& point : level.file.pickups) {
      // A negative index means a coin without a piece; the test has to stop here, before the index
      // is used on the next line.
      ASSERT_GE(point.piece, 0) << level.file.name << ": every coin is placed";
      const LevelFile::Piece& entry = level.file.pieces[point.piece];
      const PieceFile& piece = shipped::Pieces().at(entry.piece);
      glm::vec2 at = Unflipped(point.at, entry.flip);
      EXPECT_TRUE(shipped::BallFits(piece, at, kBallRadius))
          << level.file.name << ": the coin on piece " << point.piece << " at (" << point.at.x
          << ", " << point.at.y << ") is in a wall";
      spots.insert({point.piece, {at.x, at.y}});
    }
    EXPECT_EQ(spots.size(), 3u) << level.file.name;
  }
}

// A piece that occurs twice weighs twice: difficulties 1, 1 and 4 give 2. The level must have at
// least one piece, and `at` throws for a piece name that is not among the shipped ones.
float MeanDifficulty(const LevelFile& level) {
  float sum = 0;
  for (const LevelFile::Piece& piece : level.pieces)
    sum += static_cast<float>(shipped::Pieces().at(piece.piece).difficultyFrom);
  return sum / static_cast<float>(level.pieces.size());
}

TEST(ShippedLevels, RunFromShortToLongAndTheHardSetsAndCommunityLevelsAreHardest) {
  engine::ScopedServiceStore services;
  constexpr int kSetSize = 12, kFirstHardSet = 7, kHardSets = 3;
  constexpr std::size_t kShortest = 3, kLongSetLevel = 20;
  std::map<std::string, const shipped::ShippedLevel*> byName;
  std::vector<shipped::ShippedLevel> levels = shipped::Levels();
  // The map points into the local vector, which must therefore neither grow nor go away while the
  // map is in use.
  for (const auto& level : levels) byName[level.file.name] = &level;

  std::vector<float> setMeans(Data::SetLevels().Length() / kSetSize, 0);
  std::size_t shortest = 100, longest = 0;
  for (int n = 0; n < Data::SetLevels().Length(); ++n) {
    const LevelFile& file = byName.at(Data::SetLevels().Item(n).templateName)->file;
    // Integer division picks the set, so level 85 falls in set 7, and adding a twelfth of each
    // level's mean makes the sum the mean of the set. This relies on the number of levels being a
    // multiple of 12.
    setMeans[n / kSetSize] += MeanDifficulty(file) / kSetSize;
    shortest = std::min(shortest, file.pieces.size());
    longest = std::max(longest, file.pieces.size());
  }
  EXPECT_EQ(shortest, kShortest);
  EXPECT_GE(longest, kLongSetLevel);
  // The hard sets are those with index 7, 8 and 9. Each set before them is held against the
  // easiest of the three, so one soft hard set is enough to fail.
  float easiestHard = *std::min_element(setMeans.begin() + kFirstHardSet,
                                        setMeans.begin() + kFirstHardSet + kHardSets);
  for (int set = 0; set < kFirstHardSet; ++set) EXPECT_LT(setMeans[set], easiestHard) << set;
  EXPECT_LT(setMeans[0], *std::min_element(setMeans.begin() + 1, setMeans.end()));
  for (const auto& level : levels) {
    if (!level.community) continue;
    // Community levels must be strictly longer than the longest set level, but need only match the
    // mean difficulty of the first hard set.
    EXPECT_GT(level.file.pieces.size(), longest) << level.file.name;
    EXPECT_GE(MeanDifficulty(level.file), setMeans[kFirstHardSet]) << level.file.name;
  }
}

}  // namespace
