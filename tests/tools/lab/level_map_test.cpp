// The designers' map: a whole level laid out in one picture, a piece on its own,
// and a plain error for a name that is neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/graphics/image.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/level_map.h"

namespace {

TEST(LevelMap, DrawsAWholeLevelOrAPieceAndNamesWhatItCannotFind) {
  auto folder = std::filesystem::temp_directory_path() / "quibbly-lab-map";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  lab::LabOptions options;
  options.game.dataDir = (folder / "data").string();
  options.pictures = false;
  std::string error;
  auto game = lab::LabGame::Start(options, error);
  ASSERT_TRUE(game) << error;

  struct Case {
    const char* name;
    float widestAspect;  // width over height, at least
  };
  // Four pieces between the start and the end, 20 units each, 16 high: long and low.
  for (Case c : {Case{"Spinny", 6}, Case{"Double Rotation", 6}, Case{"Spinner", 1}}) {
    std::string png = (folder / (std::string(c.name) + ".png")).string();
    std::ostringstream out;
    ASSERT_TRUE(lab::DrawMap(c.name, png, out)) << out.str();
    auto image = engine::LoadImageFile(png, error);
    ASSERT_TRUE(image) << error;
    EXPECT_GT(static_cast<float>(image->size.x), c.widestAspect * image->size.y) << c.name;
  }
  std::ostringstream out;
  EXPECT_FALSE(lab::DrawMap("NoSuchLevel", (folder / "none.png").string(), out));
  EXPECT_NE(out.str().find("no level or piece"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
  game.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
