/*
 * Runs FinishLaunchOptions over pairs of window size and platform text, checking which pairs are
 * refused, that an unknown platform is named in the error, and what a good pair leaves in the
 * options.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, SizesAndPlatformsAreCheckedAndNamedInTheError) {
  struct Case {
    const char* size;
    const char* platform;
    bool good;
  };
  const Case cases[] = {
      {"1280x720", "android", true},  {"2560x1080", "desktop", true}, {"", "editor", true},
      {"1280X720", "android", false}, {"1280x", "android", false},    {"x720", "ios", false},
      {"99999999x1", "ios", false},   {"100x50", "ios", false},       {"800x600", "web", false},
  };
  for (const Case& c : cases) {
    app::LaunchOptions options;
    auto error = app::FinishLaunchOptions(options, {c.size, c.platform});
    EXPECT_EQ(!error.has_value(), c.good) << c.size << " " << c.platform;
    if (error && c.good == false && std::string(c.platform) == "web") {
      EXPECT_NE(error->find("web"), std::string::npos);
    }
  }
  app::LaunchOptions options;
  // The result holds a value only on an error, so an empty one means that the options were filled
  // in.
  ASSERT_FALSE(app::FinishLaunchOptions(options, {"2560x1080", "desktop"}));
  EXPECT_EQ(options.windowSize, glm::ivec2(2560, 1080));
  EXPECT_EQ(options.platform, app::TargetPlatform::Desktop);
  EXPECT_FALSE(options.dataDir.empty());
}

}  // namespace
