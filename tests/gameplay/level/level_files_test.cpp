// The shipped piece and level files, and what a faulty one is told.
#include <gtest/gtest.h>

#include "app/templates/level_templates.h"
#include "content/sheet_community_levels.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_file.h"
#include "gameplay/track/piece_file.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// Loads the level behind each table row and plays a sample, then checks the messages for faulty
// files. The fault tests start from a text that reads without error, swap one fragment for a bad
// one, and look for the file and field in the error. Both readers report through JsonError, which
// the helpers turn into a string, empty when nothing was thrown.
TEST(LevelFiles, EveryRowOfTheLevelTablesHasALevelThatLoads) {
  LevelGame game("files-all");
  Assets& assets = Assets::Instance();
  for (const auto& row : Data::SetLevels()) {
    EXPECT_NE(assets.LoadSetLevelByName(row.templateName), nullptr) << row.id;
  }
  for (const auto& row : Data::MinimumBounceLevels()) {
    EXPECT_NE(assets.LoadSetLevelByName(row.templateName), nullptr) << row.id;
  }
  for (const auto& row : Data::CommunityLevels()) {
    EXPECT_NE(assets.LoadCommunityLevelByName(row.templateName), nullptr) << row.id;
  }
  // Takes rows 0, 7, 14 and so on; the load is asserted because the run that follows needs its
  // level.
  for (int i = 0; i < Data::SetLevels().Length(); i += 7) {  // a sample builds and starts
    ASSERT_NE(LevelCommon::LoadSetLevel(i), nullptr);
    game.StartRun();
    EXPECT_NE(game.Track().LivePiece(4), nullptr) << Data::SetLevels().Item(i).id;
  }
}

// The cases below search for exact fragments of this text, so its spacing and number format matter
// as much as its values.
const char* kGoodPiece = R"({
  // a plain corridor
  "bounds": [0, -8, 20, 8],
  "points": [[0, 0], [20, 0]],
  "top": [{ "points": [[0, 6], [20, 6]] }],
  "bottom": [{ "points": [[0, -6], [20, -6]] }]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Changes only the first match. A fragment that is not there makes replace throw out_of_range,
  // so a stale case fails loudly instead of testing the good text.
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string PieceError(const std::string& text) {
  try {
    PieceFile::Read(engine::Json::Parse(text, "pieces/Bad.json"), "Bad");
  } catch (const engine::JsonError& error) {
    // Other exception types are not caught and fail the test.
    return error.what();
  }
  return "";
}

// As many still round blocks at the piece's middle, one for each bit of the flags and more.
std::string ManyObstacles(int count) {
  std::string list;
  for (int i = 0; i < count; ++i)
    list += std::string(i ? ", " : "") + R"({ "radius": 1, "at": [10, 0] })";
  return list;
}

TEST(PieceFiles, AFaultNamesTheFileAndTheField) {
  // Proves the base text reads without error, so each error below comes from its swap.
  EXPECT_EQ(PieceError(kGoodPiece), "");
  struct Case {
    std::string from, to, field;
  };
  // Putting a new field in front of "bounds" adds it without touching the rest. The surface case
  // includes [0, -6] in its search so that it hits the bottom wall, not the top one.
  const Case cases[] = {
      {"[0, -8, 20, 8]", "[0, -8, 30, 8]", "bounds"},                // too wide
      {"[[0, 6], [20, 6]]", "[[0, 5], [20, 6]]", "top"},             // not the shared mouth
      {"[[0, -6], [20, -6]] }", "[[0, -6], [20, -5]] }", "bottom"},  // not at the end either
      {"\"bounds\"", "\"role\": \"end\", \"bounds\"", "points"},     // an end piece ends at 0, 0
      {"[{ \"points\": [[0, -6]", "[{ \"surface\": \"sticky\", \"points\": [[0, -6]", "surface"},
      {"\"bounds\"", "\"pickups\": [[25, 0]], \"bounds\"", "pickups[0]"},  // off the piece
      {"[[0, 0], [20, 0]]", "[[0, 0], [0, 4], [20, 0]]", "points[1]"},     // no camera place
      {"\"bounds\"", "\"nextObstacleStep\": 0, \"bounds\"", "nextObstacleStep"},
      {"\"bounds\"", "\"obstacles\": [" + ManyObstacles(33) + "], \"bounds\"", "obstacles"},
  };
  for (const Case& c : cases) {
    std::string error = PieceError(Replace(kGoodPiece, c.from, c.to));
    EXPECT_NE(error.find("pieces/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.field << ": " << error;
  }
}

std::string LevelError(const std::string& text) {
  PieceFile flat = PieceFile::Read(engine::Json::Parse(kGoodPiece, "Flat.json"), "Flat");
  // Gives the piece exactly one obstacle, so index 0 is valid and index 1 is the first bad one.
  flat.obstacles.resize(1);
  // Hands out a pointer to the local piece, good only until this function returns; any other name
  // gives null, which is how "Steep" becomes unknown.
  auto find = [&flat](const std::string& name) { return name == "Flat" ? &flat : nullptr; };
  try {
    LevelFile::Read(engine::Json::Parse(text, "levels/Bad.json"), "Bad", find);
  } catch (const engine::JsonError& error) {
    return error.what();
  }
  return "";
}

TEST(LevelFilesChecks, AFaultNamesTheFileAndTheField) {
  // The flipped piece spans x from -20 to 0 instead of 0 to 20, so its pickup sits at -5. An entry
  // with a null piece is valid and counts towards the three.
  const std::string good = R"({
    "pieces": ["Flat", { "piece": "Flat", "flip": "horizontal", "obstacles": [0] }, "Flat"],
    "pickups": [{ "piece": 0, "at": [5, 0] }, { "piece": 1, "at": [-5, 0] }, { "piece": null }]
  })";
  EXPECT_EQ(LevelError(good), "");
  struct Case {
    std::string from, to, field;
  };
  // Dropping the first piece also leaves pickup 0 at x 5 on the mirrored one, so the piece count
  // has to be reported before the pickups.
  const Case cases[] = {
      {"\"Flat\", {", "{", "pieces"},                                // two pieces are too few
      {"[\"Flat\",", "[\"Steep\",", "pieces[0]"},                    // no such piece
      {"\"obstacles\": [0]", "\"obstacles\": [1]", "obstacles[0]"},  // the piece has one
      {"\"at\": [-5, 0]", "\"at\": [5, 0]", "pickups[1].at"},  // mirrored, it lies off the piece
      {", { \"piece\": null }", "", "pickups"},                // three points are needed
  };
  for (const Case& c : cases) {
    std::string error = LevelError(Replace(good, c.from, c.to));
    EXPECT_NE(error.find("levels/Bad.json"), std::string::npos) << error;
    // Matches part of the message, so its wording may change as long as the field's path stays in
    // it.
    EXPECT_NE(error.find(c.field), std::string::npos) << c.field << ": " << error;
  }
}

}  // namespace
}  // namespace level_test
