/*
 * Checks that engine::Preferences keeps text values across launches and survives files it cannot
 * read or write. Each test works in its own TempDir, and opening a second Preferences on the same
 * folder stands for another launch, which sees what was flushed or saved on closing. Warnings
 * listens to the engine's log, so tests can also require that a lasting failure is reported once
 * instead of every frame.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quibbly-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder, so it needs the string's own
    // writable buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The listener captures this, so the object has to stay in place until its destructor unregisters
// it. Declare it before the store whose messages it should hear.
class Warnings {
 public:
  Warnings()
      : id_(engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
          if (level != engine::LogLevel::Info) lines.emplace_back(text);
        })) {}
  ~Warnings() { engine::RemoveLogListener(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Preferences, ChangesAreReadAtOnceAndSavedAtTheFlush) {
  TempDir dir;
  {
    engine::Preferences prefs(dir.Path());
    prefs.Set("a", "1");
    prefs.Set("b", "2");
    prefs.Set("gone", "3");
    prefs.Delete("gone");
    EXPECT_EQ(prefs.Get("a"), "1");
    EXPECT_FALSE(prefs.Has("gone"));
    EXPECT_EQ(prefs.Get("gone"), "");
    engine::Preferences otherLaunch(dir.Path());
    EXPECT_FALSE(otherLaunch.Has("a")) << "nothing is written before the frame's flush";
    prefs.Flush();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  engine::Preferences next(dir.Path());
  EXPECT_EQ(next.Get("a"), "1");
  EXPECT_EQ(next.Get("b"), "2");
  EXPECT_FALSE(next.Has("gone"));
  next.Delete("a");
  next.DeleteAll();
  // Delete, DeleteAll and Set all wait for one flush and must be applied in call order; otherwise
  // the erase would take "c" with it.
  next.Set("c", "after the erase");
  next.Flush();
  engine::Preferences last(dir.Path());
  EXPECT_FALSE(last.Has("a"));
  EXPECT_FALSE(last.Has("b"));
  EXPECT_EQ(last.Get("c"), "after the erase");
}

// Without a folder there is nothing to save to, so a change must not count as unsaved.
TEST(Preferences, AStoreInMemoryKeepsNothingPending) {
  Warnings warnings;
  {
    engine::Preferences prefs;
    prefs.Set("k", "v");
    EXPECT_EQ(prefs.Get("k"), "v");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(Preferences, ClosingSavesWhatIsPending) {
  TempDir dir;
  { engine::Preferences(dir.Path()).Set("k", "v"); }
  // The store above was a temporary that was never flushed, so its destructor did the saving.
  EXPECT_EQ(engine::Preferences(dir.Path()).Get("k"), "v");
}

TEST(Preferences, AnUnreadableFileIsSetAsideNeverOverwritten) {
  TempDir dir;
  const fs::path file = dir.Path() / engine::Preferences::kFileName;
  const std::string first(4096, 'x');
  // Starts with the words of a real SQLite header before turning to junk, so a look at the first
  // letters alone would not catch it.
  const std::string second = "SQLite format 3" + std::string(200, '\x7f');
  for (const std::string& garbage : {first, second}) {
    // On the second pass this replaces the good store that the first pass saved when it closed.
    WriteFile(file, garbage);
    Warnings warnings;
    engine::Preferences prefs(dir.Path());
    EXPECT_FALSE(prefs.Has("anything"));
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("could not be read"), std::string::npos);
    prefs.Set("fresh", "start");
    prefs.Flush();
  }
  EXPECT_EQ(ReadFile(dir.Path() / "prefs.db.unreadable"), first);
  // The second file gets a numbered name, so the one set aside first is not lost.
  EXPECT_EQ(ReadFile(dir.Path() / "prefs.db.unreadable-2"), second);
  EXPECT_EQ(engine::Preferences(dir.Path()).Get("fresh"), "start");
}

TEST(Preferences, AnUnwritableFolderLogsOnceAndSavesWhenItCan) {
  TempDir dir;
  const fs::path blocker = dir.Path() / "blocker";
  const fs::path dataDir = blocker / "data";
  // A plain file in the folder's place stops even a root user, whom permission bits would not.
  WriteFile(blocker, "a file where the folder should be");
  Warnings warnings;
  {
    engine::Preferences prefs(dataDir);
    for (int frame = 0; frame < 5; ++frame) {
      prefs.Set("frame", std::to_string(frame));
      prefs.Flush();
    }
    EXPECT_EQ(prefs.Get("frame"), "4");
    // Five flushes failed, but only one line was logged.
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    fs::remove(blocker);
    prefs.Set("later", "yes");
    // This flush must write the older pending change too: "frame" is still "4" from the loop and
    // was not set again.
    prefs.Flush();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  engine::Preferences next(dataDir);
  EXPECT_EQ(next.Get("frame"), "4");
  EXPECT_EQ(next.Get("later"), "yes");
}

TEST(Preferences, AFullDiskKeepsTheGameGoingAndSavesOnceThereIsRoom) {
  TempDir dir;
  constexpr std::int64_t kTinyFilePages = 8;
  Warnings warnings;
  {
    engine::Preferences prefs(dir.Path(), {.maxPageCount = kTinyFilePages});
    prefs.Set("small", "kept");
    // At SQLite's usual 4 KiB a page, eight pages hold 32 KiB, far less than this 256 KiB value.
    prefs.Set("big", std::string(256 * 1024, 'b'));
    prefs.Flush();
    prefs.Flush();
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(warnings.lines.size(), 1u);
    // Values are still answered while the save keeps failing.
    EXPECT_EQ(prefs.Get("small"), "kept");
    // Replaces the pending big value, so what is left to write now fits in the allowed pages.
    prefs.Set("big", "now small");
    prefs.Flush();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  engine::Preferences next(dir.Path());
  EXPECT_EQ(next.Get("small"), "kept");
  EXPECT_EQ(next.Get("big"), "now small");
}

TEST(Preferences, KeepsTheDocumentedTable) {
  TempDir dir;
  {
    engine::Preferences prefs(dir.Path());
    prefs.Set("key", "value");
  }
  // The layout others may read: one text table keyed by text, in a write-ahead log.
  std::string bytes = ReadFile(dir.Path() / engine::Preferences::kFileName);
  // SQLite keeps the CREATE statement as it was written, so spelling and spacing count. The store
  // is closed before the file is read, which moves the log's content into the main file.
  EXPECT_NE(bytes.find("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"), std::string::npos);
  EXPECT_EQ(bytes[18], 2) << "write-ahead log mode";
}

// Reading what is saved before the game decides to start must leave no trace: no folder,
// no store, no log or index file beside it.
TEST(Preferences, ReadingWhatIsSavedMakesAndChangesNoFile) {
  TempDir dir;
  // A snapshot of names and contents, sorted because a directory is listed in no fixed order.
  // Equal snapshots mean no file was added, removed or changed.
  auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      names.push_back(entry.path().filename().string() + ":" + ReadFile(entry.path()));
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_TRUE(engine::Preferences::ReadSaved(dir.Path() / "none").empty());
  EXPECT_FALSE(fs::exists(dir.Path() / "none"));
  EXPECT_TRUE(engine::Preferences::ReadSaved(dir.Path()).empty());
  EXPECT_TRUE(files().empty());

  {
    engine::Preferences prefs(dir.Path());
    prefs.Set("saved", "1");
  }
  const auto closed = files();
  EXPECT_EQ(engine::Preferences::ReadSaved(dir.Path()),
            (engine::Preferences::Entries{{"saved", "1"}}));
  EXPECT_EQ(files(), closed);

  // While a game has the store open, what it has saved is read from its log.
  engine::Preferences running(dir.Path());
  running.Set("later", "2");
  running.Flush();
  // The running store is still open, so its change may be in the log alone and not yet in the main
  // file.
  EXPECT_EQ(engine::Preferences::ReadSaved(dir.Path()).count("later"), 1u);
}

}  // namespace
