#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Subsystem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's saved settings: typed values (32-bit int, 32-bit float, UTF-8 text) by key, kept
// in one SQLite database file (WAL journal, a rollback journal on the web, synchronous=NORMAL,
// one table).
//
// Every value lives in memory: reads never touch the database, and a write is visible at once.
// When the writes reach the file:
//   - the writes, deletes and delete-alls of a frame are committed together, in one
//     transaction, at the frame's end (EndOfFrame), so a killed process loses at most the writes
//     of the frame it died in;
//   - except a frame whose only changes are to keys that may wait (LetWait; the app names the
//     ad timer "AdTimer", which changes every frame): those commit at most once a second of game
//     time, with the next commit that is due, so a kill loses at most a second of the timer;
//   - an app pause, an app quit and a scene load commit everything at once (Flush), and so does
//     destroying the store.
// A commit that fails (a full disk) logs one line, keeps the writes and tries again at the next
// frame's end.
//
// At open every page of the file is checked (quick_check). A file that fails the check, or
// cannot be opened or read, is moved aside to "<file>.unreadable" (with its -wal and -shm
// files); every entry that still reads (the table walked from either end up to the damage) is
// carried into a fresh store on a new file, and one error line says where the old file went
// and how many entries were saved and how many lost. When not even a new file can be made, the
// store runs in memory only (one line). Main thread only. The app owns the store and makes it
// current for the Prefs facade.
class PreferencesStore : public Subsystem {
 public:
  enum class Type { Int, Float, Text };
  struct Entry {
    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string textValue;
  };

  static constexpr const char* kUnreadableSuffix = ".unreadable";

  // Never fails: a bad or unopenable file gives the fallbacks above.
  static std::unique_ptr<PreferencesStore> Open(const std::string& filePath);
  // Nothing is kept after the store goes.
  static std::unique_ptr<PreferencesStore> OpenInMemory();
  // A store in memory that starts with the values of the file, for a folder the game may read
  // but not write: the file is never written. A missing or unreadable file gives an empty
  // store; nothing is logged (the caller says once that progress will not be saved).
  static std::unique_ptr<PreferencesStore> OpenReadOnly(const std::string& filePath);
  ~PreferencesStore() override;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // The store the Prefs facade acts on. Open does not make a store current; the app does. A
  // current store that is destroyed stops being current.
  void MakeCurrent();
  static PreferencesStore* Current();

  // A read of a missing key, or of a key holding another type, gives `fallback` (an int read
  // of a float key is not converted).
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // One key, or every key in byte order of the keys (for debug dumps).
  std::optional<Entry> Find(std::string_view key) const;
  std::vector<Entry> Entries() const;
  // "int", "float" or "text".
  static const char* TypeName(Type type);

  // Seconds of game time a frame's writes to keys that may wait can be held back.
  static constexpr double kLateCommitSeconds = 1.0;
  // Writes to `key` alone need not be committed in their frame.
  void LetWait(std::string key);

  // Commits the frame's writes, unless they may all wait and the last commit was less than
  // kLateCommitSeconds ago; does nothing when there are none.
  void EndOfFrame() override;
  // Commits every pending write now.
  void Flush() override;
  // Commits every pending write now and says whether they are on disk; on failure the writes
  // stay pending (the next frame's end tries again) and `whyNot` says why, nothing is logged.
  bool CommitNow(std::string* whyNot);
  // Writes made since the last successful commit.
  bool hasPendingWrites() const { return deleteAllPending_ || !pending_.empty(); }
  // Successful commits since the store opened (the page copies the file out after them).
  uint64_t commits() const { return commits_; }
  // The database file; empty for a store in memory.
  const std::string& filePath() const { return filePath_; }

 private:
  using Value = std::variant<int, float, std::string>;

  PreferencesStore() = default;
  // Opens and loads `path` (":memory:" for none); on failure returns false with the reason
  // and leaves the store closed and empty.
  bool OpenDatabase(const std::string& path, std::string* whyNot);
  void CloseDatabase();
  // Makes the table if the store has none yet and readies the statements of a commit: done by
  // the first commit, so a start reads the saved game without compiling SQL it may not need.
  bool PrepareWrites();
  bool Commit(std::string* whyNot);
  // Commit, logging a failure once until a commit succeeds again.
  void CommitPending();
  bool OnlyWaitingKeysPending() const;
  void Write(std::string_view key, Value value);
  const Value* Lookup(std::string_view key) const;
  static Entry MakeEntry(const std::string& key, const Value& value);

  std::string filePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  // The file has no table yet (a new store): the first commit makes it.
  bool tableMissing_ = false;
  std::map<std::string, Value, std::less<>> values_;
  // Keys written since the last commit: the new value, or nullopt for a delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  // A delete-all since the last commit, applied before pending_.
  bool deleteAllPending_ = false;
  // Keys whose writes alone may wait (LetWait), and the game time of the last commit.
  std::vector<std::string> waitingKeys_;
  double lastCommitAt_ = 0.0;
  // So a failing disk logs once, not every frame.
  bool commitFailureLogged_ = false;
  uint64_t commits_ = 0;
  // SQLite's code for the last failed OpenDatabase: a busy file is left where it is.
  int lastOpenError_ = 0;
};

}  // namespace engine
