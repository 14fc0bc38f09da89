/*
 * Checks that an open DataFolder keeps its path to itself: a second Open fails with a message
 * until the first handle is destroyed.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DataFolder, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstLetsGo) {
  auto path = std::filesystem::temp_directory_path() / "quibbly-lock-test" / "nested";
  // Neither folder exists when Open is first called.
  std::filesystem::remove_all(path.parent_path());
  std::string error;
  auto first = engine::DataFolder::Open(path.string(), error);
  ASSERT_TRUE(first) << error;
  auto second = engine::DataFolder::Open(path.string(), error);
  EXPECT_FALSE(second);
  EXPECT_NE(error.find("already running"), std::string::npos);
  first.reset();
  EXPECT_TRUE(engine::DataFolder::Open(path.string(), error));
  std::filesystem::remove_all(path.parent_path());
}

}  // namespace
