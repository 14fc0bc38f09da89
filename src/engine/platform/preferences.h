// The key-value store that keeps the player's progress: texts under text keys, in
// prefs.db of the data folder. Writes are held in memory (reads see them at once)
// until Flush(), which the engine calls at the end of each frame and which saves the
// frame's changes in one transaction.
//
// Bad luck is absorbed: a file that can't be read is set aside under another name and
// the game starts afresh; when the disk is full or the folder can't be written the game
// goes on, says so once in the log, and saves what is pending at a later flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PreferencesOptions {
  // Caps the file's size in database pages; 0 leaves it unlimited. Lets a test run
  // out of room without filling a real disk.
  std::int64_t maxPageCount = 0;
};

class Preferences {
 public:
  static constexpr const char* kFileName = "prefs.db";
  using Options = PreferencesOptions;

  // Keeps everything in memory only (nothing is saved); for tools and tests.
  Preferences();
  explicit Preferences(std::filesystem::path dataDir, Options options = {});
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  using Entries = std::map<std::string, std::string, std::less<>>;
  // The entries saved in the data folder, read without changing anything there: no
  // file is made, set aside or written. Empty when nothing is saved or it can't be read.
  static Entries ReadSaved(const std::filesystem::path& dataDir);

  bool Has(std::string_view key) const;
  // The entry's text; the empty text when there is none.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Saves every change since the last successful flush in one transaction; does
  // nothing when nothing changed. A failed save keeps the changes for the next call.
  void Flush();
  bool HasUnsavedChanges() const { return clearAll_ || !pending_.empty(); }
  // How many flushes have saved changes: lets a watcher look only when something did.
  std::int64_t Saves() const { return saves_; }
  // Where the entries are saved; empty for a store kept in memory.
  const std::filesystem::path& FilePath() const { return path_; }

 private:
  struct Database;
  enum class OpenResult { Opened, Unreadable, Unavailable };

  void OpenAtLaunch();
  OpenResult TryOpen(bool loadEntries);
  OpenResult Configure(Database& db);
  OpenResult LoadEntries(Database& db);
  OpenResult PrepareWrites(Database& db);
  OpenResult Failed(Database& db, int code);
  void SetAsideUnreadableFile();
  bool WritePending();
  void ReportSaveFailure(std::string_view why);

  std::filesystem::path dir_;
  std::filesystem::path path_;
  Options options_;
  std::unique_ptr<Database> db_;
  Entries entries_;
  // Changed keys since the last save: a text to write, or none to delete.
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  std::string lastError_;
  bool clearAll_ = false;
  bool saveFailing_ = false;
  std::int64_t saves_ = 0;
};

}  // namespace engine
