// Every input the fuzzers have kept, and the seeds they started from, read again by
// the same targets: a fault once found stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_targets.h"

namespace {

TEST(FuzzCases, EveryKeptCaseReadsSafely) {
  std::filesystem::path root = std::filesystem::path(QUIBBLY_TESTS_DIR) / "fuzz" / "cases";
  for (const fuzz::Target& target : fuzz::Targets()) {
    std::filesystem::path folder = root / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " keeps no cases";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(entry.path().string());
      fuzz::Run(target, bytes);
      ++cases;
    }
    EXPECT_GT(cases, 0) << target.name;
  }
}

}  // namespace
