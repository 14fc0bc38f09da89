// What must stop the game before it opens a window or touches the data folder: a bad
// settings file, and a key that can read none of the progress saved there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/game.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

// Has the 32 printable ASCII characters that a defaultKey must have, so a launch with it gets past
// the settings checks and is judged by what it can read.
constexpr const char* kOtherKey = "0123456789abcdef0123456789abcdef";

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// a launch reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Every file under a folder with its bytes: what a refused start must leave as it was.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A folder that doesn't exist gives an empty map; the iterator below would throw on it.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    // An empty file sets the fail bit on this stream, but str() still gives an empty string, and
    // the next file gets a new stream.
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

// What a launch left behind: game is null when it was refused, and error then says why.
struct Launched {
  std::unique_ptr<app::Game> game;
  std::string error;
  bool platformOpened = false;
};

// Launches as the game's own entry point does, with a headless platform in place of
// the window.
Launched Launch(const fs::path& dataDir, const std::string& settingsFile = {}) {
  app::LaunchOptions options;
  options.dataDir = dataDir.string();
  options.settingsFile = settingsFile;
  Launched launched;
  launched.game = app::Game::Launch(
      options,
      [&](app::Game::Setup& setup, std::string&) {
        // Set first, so the flag shows that the launch got as far as asking for its platform even
        // if it fails later.
        launched.platformOpened = true;
        setup.platform = std::make_unique<engine::HeadlessPlatform>();
        return true;
      },
      launched.error);
  return launched;
}

// Some progress, saved by a launch with the shipped key.
void PlayALittle(const fs::path& dataDir) {
  // The game is a local, so it is gone before the caller reads the folder or launches on it again.
  // A failed ASSERT_TRUE returns from this helper only, and the calling test runs on.
  auto game = test_support::StartHeadlessGame(dataDir);
  ASSERT_TRUE(game);
  ScoreManager::IncrementDeathsForMarathon();
  ScoreManager::SetMarathonPlayed();
  GameSettings::SetPrefs("TotalBounces", std::int64_t{41});
  game->Step();
}

TEST(Launch, ABadSettingsFileStopsTheGameBeforeItsWindowOrDataFolder) {
  struct Case {
    const char* settings;
    const char* named;  // the file and field that the error names
  };
  const Case cases[] = {
      {R"({ "serverUrl": 3 })", "mine.json: serverUrl"},
      {R"({ "defaultKey": "abc" })", "mine.json: defaultKey: must be 32 characters"},
      {R"({ "defaultKey": "0123456789abcdef0123456789abcd\u00e9" })",
       "mine.json: defaultKey: must be printable ASCII"},
      {R"({ "defaultKey": "0123456789abcdef0123456789abcde\t" })",
       "mine.json: defaultKey: must be printable ASCII"},
      {R"({ "noSuchSetting": "" })", "mine.json: noSuchSetting"},
  };
  test_support::TempFolder folder("bad-settings");
  const fs::path data = folder.Path() / "data";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Write(folder.Path() / "mine.json", c.settings);
    Launched launched = Launch(data, (folder.Path() / "mine.json").string());
    EXPECT_FALSE(launched.game);
    EXPECT_FALSE(launched.platformOpened) << "a window would have flashed";
    EXPECT_NE(launched.error.find(c.named), std::string::npos) << launched.error;
    EXPECT_FALSE(fs::exists(data)) << "the data folder was made";
  }
}

TEST(Launch, AKeyThatReadsNoneOfTheSavedProgressIsRefusedAndChangesNothing) {
  test_support::TempFolder folder("foreign-key");
  const fs::path data = folder.Path() / "data";
  PlayALittle(data);
  Write(folder.Path() / "other.json", std::string(R"({ "defaultKey": ")") + kOtherKey + "\" }");
  const auto before = Snapshot(data);
  // Without a saved file the comparison below could hold between two empty maps and prove nothing.
  ASSERT_TRUE(before.count("prefs.db"));

  Launched refused = Launch(data, (folder.Path() / "other.json").string());
  EXPECT_FALSE(refused.game);
  EXPECT_FALSE(refused.platformOpened);
  EXPECT_NE(refused.error.find("other.json: the defaultKey reads none"), std::string::npos)
      << refused.error;
  EXPECT_NE(refused.error.find(data.string()), std::string::npos) << refused.error;
  // The maps compare names and bytes, so an added file, a lost file and a changed byte would each
  // show.
  EXPECT_EQ(Snapshot(data), before) << "a refused start changed the data folder";

  // The key it was saved with still reads it all.
  Launched again = Launch(data);
  ASSERT_TRUE(again.game) << again.error;
  EXPECT_EQ(ScoreManager::GetDeathsForMarathon(), 1);
  EXPECT_EQ(ScoreManager::TotalBounces(), 41);
}

TEST(Launch, AnotherKeyMayStartAFolderWithNothingItCouldFailToRead) {
  test_support::TempFolder folder("fresh-key");
  Write(folder.Path() / "other.json", std::string(R"({ "defaultKey": ")") + kOtherKey + "\" }");
  const fs::path data = folder.Path() / "data";
  {
    // Plain entries only, as the cross-promotion banner keeps them.
    engine::Preferences plain(data);
    plain.Set("CrossPromoTime", "2026-03-01T12:00:00");
    plain.Flush();
  }
  {
    // This game ends with its block, so the launch after it has to get the 7 from the folder.
    Launched launched = Launch(data, (folder.Path() / "other.json").string());
    ASSERT_TRUE(launched.game) << launched.error;
    GameSettings::SetPrefs("TotalBounces", std::int64_t{7});
    launched.game->Step();
  }
  Launched relaunched = Launch(data, (folder.Path() / "other.json").string());
  ASSERT_TRUE(relaunched.game) << relaunched.error;
  EXPECT_EQ(ScoreManager::TotalBounces(), 7);
}

TEST(Launch, OneDamagedValueStillReadsAsItsDefault) {
  test_support::TempFolder folder("damaged-value");
  const fs::path data = folder.Path() / "data";
  PlayALittle(data);
  {
    engine::Preferences saved(data);
    std::string entry = saved.Get("TotalBounces");
    // Changes one character, an A to B or anything else to A, so the entry is sure to differ while
    // its length stays the same. The entry must be longer than 20 characters for this index.
    entry[20] = entry[20] == 'A' ? 'B' : 'A';
    saved.Set("TotalBounces", entry);
    saved.Flush();
  }
  Launched launched = Launch(data);
  ASSERT_TRUE(launched.game) << launched.error;
  // The damage costs this one value: the 41 reads as 0, while the death saved beside it still
  // reads as 1 and the launch goes ahead.
  EXPECT_EQ(ScoreManager::TotalBounces(), 0);
  EXPECT_EQ(ScoreManager::GetDeathsForMarathon(), 1);
}

}  // namespace
