/*
 * Puts its own listeners on the engine's log and checks which lines reach them and how their
 * placeholders are filled. Listeners and the echo level outlast a test, so each one removes its
 * listener and the second sets the level back to Info.
 */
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

TEST(Log, DebugLinesAreMadeOnlyWhileTheEchoLevelAsksForThem) {
  std::vector<std::string> heard;
  int id = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Debug) heard.emplace_back(text);
  });
  engine::SetLogEchoLevel(engine::LogLevel::Info);
  // The echo level holds back debug lines from listeners too: this one goes unheard, and frame 2
  // is heard.
  engine::LogDebug("Frame shown {}", 1);
  engine::SetLogEchoLevel(engine::LogLevel::Debug);
  engine::LogDebug("Frame shown {}", 2);
  engine::SetLogEchoLevel(engine::LogLevel::Info);
  engine::RemoveLogListener(id);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "Frame shown 2");
}
