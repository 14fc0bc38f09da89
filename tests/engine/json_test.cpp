/*
 * Parses a small commented piece and reads it back by field, index and default, then checks that
 * bad lookups, wrong types and broken text throw.
 */
#include "engine/platform/json.h"

#include <gtest/gtest.h>

namespace {

TEST(Json, ReadsCommentedFilesInOrderAndNamesTheFieldInErrors) {
  auto piece = engine::Json::Parse(R"({
    // a chicane
    "name": "S-turn", "width": 20,
    "walls": [ { "points": [[0, 0], [1, 2]] }, { "bouncy": true } ]
  })",
                                   "pieces/s_turn.json");
  EXPECT_EQ(piece["name"].String(), "S-turn");
  EXPECT_EQ(piece.Members()[1].first, "width");
  EXPECT_EQ(piece["walls"].At(0)["points"].At(1).At(1).Int(), 2);
  EXPECT_TRUE(piece["walls"].At(1).Bool("bouncy", false));
  EXPECT_EQ(piece.Int("difficulty", 40), 40);

  // The second wall has no points, so the lookup itself throws, and FAIL() catches the case where
  // it doesn't.
  try {
    piece["walls"].At(1)["points"];
    FAIL();
  } catch (const engine::JsonError& error) {
    EXPECT_STREQ(error.what(), "pieces/s_turn.json: walls[1]: missing field \"points\"");
  }
  EXPECT_THROW(piece["name"].Int(), engine::JsonError);
  EXPECT_THROW(engine::Json::Parse("{ \"a\": ", "broken.json"), engine::JsonError);
}

}  // namespace
