#include "engine/scene/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersHearEachLevelUntilRemoved) {
  std::vector<std::pair<engine::LogLevel, std::string>> heard;
  int id = engine::AddLogListener(
      [&](engine::LogLevel level, std::string_view text) { heard.emplace_back(level, text); });
  engine::LogInfo("QUALITY LEVEL: {}", 2);
  engine::LogError("Could not find font asset {}", "Ja");
  engine::RemoveLogListener(id);
  engine::LogWarning("unheard");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, engine::LogLevel::Info);
  EXPECT_EQ(heard[0].second, "QUALITY LEVEL: 2");
  EXPECT_EQ(heard[1].second, "Could not find font asset Ja");
}
