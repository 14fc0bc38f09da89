/*
 * Mirrors an SQLite table in memory. Reads are answered from entries_, while changes go to both
 * entries_ and pending_; Flush writes pending_ out in one transaction and forgets it after the
 * commit. Opening runs through TryOpen, which configures, checks, optionally loads and prepares,
 * and fills db_ when every stage has passed. An Unreadable result at launch moves the file aside,
 * while an Unavailable one leaves db_ null for Flush to try again. An empty path_ marks a store
 * that lives in memory alone. ReadSaved stands apart, with a read-only connection of its own.
 */
#include "engine/platform/preferences.h"

#include <sqlite3.h>

#include <cctype>
#include <string>
#include <system_error>
#include <utility>

#include "engine/scene/log.h"

namespace engine {
namespace {

// How long SQLite keeps retrying a lock held by another connection; a flush can hold up its frame
// for that long.
constexpr int kBusyTimeoutMs = 200;
constexpr const char* kSetAsideSuffix = ".unreadable";

struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

struct ConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// Codes that say the file itself is not a store we can read, as opposed to a folder,
// disk or lock that may come right later.
bool MeansUnreadableFile(int code) {
  // Extended codes carry the primary code in their low byte: 267 & 0xFF is 11, SQLITE_CORRUPT.
  // SQLITE_ERROR counts because a prefs table without the expected columns fails to prepare with
  // it.
  int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_MISMATCH || primary == SQLITE_FORMAT;
}

// A path as an SQLite file name in URI form, where "?", "#" and "%" would mean more.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  // The unsigned type matters: isalnum is undefined for negative values, which bytes of UTF-8 text
  // can be as plain char. "a b?" comes out as "a%20b%3F".
  for (unsigned char c : path.string()) {
    bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return uri;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The text is fetched before its byte count, since fetching may convert the value. A NULL column
  // becomes the empty text.
  return bytes
             ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
             : std::string();
}

}  // namespace

// Members are destroyed in reverse order, so the statements are finalized before their connection
// closes.
struct Preferences::Database {
  Connection connection;
  Statement upsert;
  Statement erase;
  Statement eraseAll;

  int Exec(const char* sql) {
    return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
  }
  std::string Error() const { return sqlite3_errmsg(connection.get()); }

  int Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(connection.get(), sql, -1, &raw, nullptr);
    out.reset(raw);
    return code;
  }

  // For statements that return no rows: SQLITE_DONE means success. The reset makes the statement
  // ready to run again, and clearing matters because a reset alone keeps the old bindings.
  static int Step(const Statement& statement) {
    int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return code;
  }

  static void BindText(const Statement& statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need not outlive this call.
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }
};

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path dataDir, Options options)
    : dir_(std::move(dataDir)), path_(dir_ / kFileName), options_(options) {
  OpenAtLaunch();
}

Preferences::~Preferences() {
  Flush();
  if (HasUnsavedChanges()) {
    LogError("Preferences: {} unsaved change(s) lost at exit", pending_.size());
  }
}

void Preferences::OpenAtLaunch() {
  OpenResult result = TryOpen(true);
  if (result == OpenResult::Unreadable) {
    SetAsideUnreadableFile();
    // LoadEntries may have read some rows before it met the damage; they must not mix with the
    // fresh store.
    entries_.clear();
    if (path_.empty()) return;
    result = TryOpen(true);
  }
  if (result != OpenResult::Opened) {
    saveFailing_ = true;
    LogWarning("Preferences: could not open {} ({}); progress is kept until it can be saved",
               path_.string(), lastError_);
  }
}

// Flush passes false for loadEntries: by then entries_ may hold newer values, which rows from the
// file would overwrite.
Preferences::OpenResult Preferences::TryOpen(bool loadEntries) {
  db_.reset();
  std::error_code ignored;
  std::filesystem::create_directories(dir_, ignored);
  auto db = std::make_unique<Database>();
  sqlite3* raw = nullptr;
  int code =
      sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the code is checked, because a failed open usually still yields a handle that has
  // to be closed.
  db->connection.reset(raw);
  if (code != SQLITE_OK) {
    lastError_ = raw ? sqlite3_errmsg(raw) : "out of memory";
    return OpenResult::Unavailable;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  OpenResult result = Configure(*db);
  if (result == OpenResult::Opened && loadEntries) result = LoadEntries(*db);
  if (result == OpenResult::Opened) result = PrepareWrites(*db);
  if (result == OpenResult::Opened) db_ = std::move(db);
  return result;
}

Preferences::OpenResult Preferences::Failed(Database& db, int code) {
  lastError_ = db.Error();
  return MeansUnreadableFile(code) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

// The write-ahead log, the table, and a check that the file is sound.
Preferences::OpenResult Preferences::Configure(Database& db) {
  int code;
  if ((code = db.Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return Failed(db, code);
  // With the log, a commit costs no sync; a power cut may lose the last frame's change.
  if ((code = db.Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Failed(db, code);
  if (options_.maxPageCount > 0) {
    db.Exec(fmt::format("PRAGMA max_page_count={}", options_.maxPageCount).c_str());
  }
  code = db.Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
  // A read-only answer is let through, so that entries which can be read are still loaded. The
  // mask also catches extended forms such as 264, which is 8 + 256.
  if (code != SQLITE_OK && (code & 0xFF) != SQLITE_READONLY) return Failed(db, code);

  Statement check;
  if ((code = db.Prepare("PRAGMA quick_check", check)) != SQLITE_OK) return Failed(db, code);
  // A sound file gives one row reading "ok"; otherwise the rows describe the damage. The step is
  // tested first, so the column is read when there is a row.
  if (sqlite3_step(check.get()) != SQLITE_ROW ||
      std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) !=
          "ok") {
    lastError_ = "its integrity check failed";
    return OpenResult::Unreadable;
  }
  return OpenResult::Opened;
}

Preferences::OpenResult Preferences::LoadEntries(Database& db) {
  Statement all;
  int code = db.Prepare("SELECT key, value FROM prefs", all);
  if (code != SQLITE_OK) return Failed(db, code);
  while ((code = sqlite3_step(all.get())) == SQLITE_ROW) {
    entries_[ColumnText(all.get(), 0)] = ColumnText(all.get(), 1);
  }
  // The loop also ends on an error, so reaching SQLITE_DONE is what proves that every row was
  // read.
  return code == SQLITE_DONE ? OpenResult::Opened : Failed(db, code);
}

Preferences::OpenResult Preferences::PrepareWrites(Database& db) {
  int code;
  if ((code = db.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", db.upsert)) !=
          SQLITE_OK ||
      (code = db.Prepare("DELETE FROM prefs WHERE key = ?1", db.erase)) != SQLITE_OK ||
      (code = db.Prepare("DELETE FROM prefs", db.eraseAll)) != SQLITE_OK) {
    return Failed(db, code);
  }
  return OpenResult::Opened;
}

void Preferences::SetAsideUnreadableFile() {
  // The connection must be closed before its file is renamed.
  db_.reset();
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    // Earlier set-aside files keep their names: the first becomes prefs.db.unreadable, the next
    // prefs.db.unreadable-2.
    aside = n == 1 ? fmt::format("{}{}", path_.string(), kSetAsideSuffix)
                   : fmt::format("{}{}-{}", path_.string(), kSetAsideSuffix, n);
    std::error_code exists;
    if (!std::filesystem::exists(aside, exists) && !exists) break;
  }
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  // The log and index files belong to the file set aside, not to the fresh one.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = path_, to = aside;
    // The += joins without a separator, giving prefs.db-wal; a slash operator would name a file
    // inside a folder.
    from += companion;
    to += companion;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
  }
  if (error) {
    LogError("Preferences: {} can't be read nor moved aside ({}); progress won't be saved",
             path_.string(), error.message());
    // Never write over it: keep the store in memory only.
    dir_.clear();
    // Set, Delete, DeleteAll and Flush all test this path, so emptying it stops both queueing and
    // writing.
    path_.clear();
    return;
  }
  LogWarning("Preferences: {} could not be read ({}); kept it as {} and started afresh",
             path_.string(), lastError_, aside.string());
}

Preferences::Entries Preferences::ReadSaved(const std::filesystem::path& dataDir) {
  std::filesystem::path path = dataDir / kFileName;
  std::error_code failure;
  if (!std::filesystem::is_regular_file(path, failure)) return {};
  // A read-only connection still makes the log and index files beside the store; with
  // no log left by a running or interrupted game, the file is read as it stands instead.
  std::filesystem::path log = path;
  log += "-wal";
  bool logged = std::filesystem::exists(log, failure);
  std::string uri = FileUri(path) + (logged ? "?mode=ro" : "?immutable=1");
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK) return {};
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  sqlite3_stmt* rawStatement = nullptr;
  code = sqlite3_prepare_v2(raw, "SELECT key, value FROM prefs", -1, &rawStatement, nullptr);
  Statement all(rawStatement);
  if (code != SQLITE_OK) return {};
  Entries entries;
  while ((code = sqlite3_step(all.get())) == SQLITE_ROW) {
    entries[ColumnText(all.get(), 0)] = ColumnText(all.get(), 1);
  }
  // A read that breaks off midway returns nothing rather than part of the entries.
  return code == SQLITE_DONE ? entries : Entries();
}

bool Preferences::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::string Preferences::Get(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? std::string() : it->second;
}

void Preferences::Set(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), std::string(value));
  // One slot per key, so the last change wins: setting "a" to 1 and then 2 within a frame writes
  // one row. A memory store queues nothing and so never reports unsaved changes.
  if (!path_.empty()) pending_.insert_or_assign(std::string(key), std::string(value));
}

void Preferences::Delete(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  // The empty optional tells WritePending to delete the row; dropping the key from pending_ would
  // leave the saved one in place.
  if (!path_.empty()) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
  entries_.clear();
  // Queued changes are moot once the table is to be emptied. Those made afterwards queue anew and
  // are written after the erase, so DeleteAll followed by Set("a", "1") saves just "a".
  pending_.clear();
  clearAll_ = !path_.empty();
}

void Preferences::Flush() {
  if (!HasUnsavedChanges() || path_.empty()) return;
  if (!db_) {
    if (TryOpen(false) != OpenResult::Opened) {
      ReportSaveFailure(lastError_);
      return;
    }
  }
  // On failure pending_ and clearAll_ stay as they are, so the next flush repeats the whole batch.
  if (!WritePending()) return;
  pending_.clear();
  clearAll_ = false;
  ++saves_;
  if (saveFailing_) {
    saveFailing_ = false;
    LogInfo("Preferences: saving again to {}", path_.string());
  }
}

bool Preferences::WritePending() {
  Database& db = *db_;
  auto failed = [&](const char* step) {
    // The message is copied before the rollback, which would replace it with its own result.
    std::string why = std::string(step) + ": " + db.Error();
    db.Exec("ROLLBACK");
    ReportSaveFailure(why);
    return false;
  };
  // IMMEDIATE takes the write lock up front, so a competing writer shows up here, before any row
  // is touched.
  if (db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) return failed("begin");
  if (clearAll_ && Database::Step(db.eraseAll) != SQLITE_DONE) return failed("erase all");
  for (const auto& [key, value] : pending_) {
    int code;
    if (value) {
      Database::BindText(db.upsert, 1, key);
      Database::BindText(db.upsert, 2, *value);
      code = Database::Step(db.upsert);
    } else {
      Database::BindText(db.erase, 1, key);
      code = Database::Step(db.erase);
    }
    if (code != SQLITE_DONE) return failed("write");
  }
  if (db.Exec("COMMIT") != SQLITE_OK) return failed("commit");
  return true;
}

void Preferences::ReportSaveFailure(std::string_view why) {
  // Stays quiet until a save succeeds and clears the flag; a failed open at launch has set it
  // already.
  if (saveFailing_) return;
  saveFailing_ = true;
  LogWarning("Preferences: could not save to {} ({}); will try again", path_.string(), why);
}

}  // namespace engine
