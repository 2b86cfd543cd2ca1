#include "platform/store/PreferencesStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

// Stored in the table's type column; never renumber, files on players' machines hold them.
constexpr int kStoredInt = 0;
constexpr int kStoredFloat = 1;
constexpr int kStoredText = 2;

constexpr int kBusyWaitMilliseconds = 2000;
// The page's file system has no shared memory for a WAL index, so there the journal is SQLite's
// own default, the plain rollback file deleted after each commit; and its syncs do nothing, so
// how often it syncs does not matter. A page's start thus runs no pragma of its own.
#if defined(__EMSCRIPTEN__)
constexpr const char* kJournalSetup = nullptr;
#else
constexpr const char* kJournalSetup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
#endif
constexpr const char* kTable = "prefs";
constexpr const char* kInMemoryName = ":memory:";
constexpr const char* kSidecars[] = {"-wal", "-shm"};
constexpr const char* kInMemoryTail =
    "; the game runs on an in-memory store and nothing it saves will last";

PreferencesStore* gCurrent = nullptr;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

using StoredValue = std::variant<int, float, std::string>;

// The value of a row of (key, type, value) at `statement`, or nothing for a row of an unknown
// kind (a type this game never writes, or a value that does not fit it).
std::optional<StoredValue> Decode(sqlite3_stmt* statement) {
  const int type = sqlite3_column_int(statement, 1);
  const int storage = sqlite3_column_type(statement, 2);
  if (type == kStoredInt && storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      return static_cast<int>(v);
    }
  } else if (type == kStoredFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    return static_cast<float>(sqlite3_column_double(statement, 2));
  } else if (type == kStoredText && storage == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
  }
  return std::nullopt;
}

std::string KeyOf(sqlite3_stmt* statement) {
  const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  return std::string(keyText ? keyText : "",
                     static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
}

// Every row of the table into `values`; rows of an unknown kind are counted in `skipped`.
// SQLITE_DONE when the whole table was read.
int ReadRows(sqlite3* db, std::map<std::string, StoredValue, std::less<>>* values, int* skipped) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    if (std::optional<StoredValue> value = Decode(select)) {
      values->emplace(KeyOf(select), std::move(*value));
    } else {
      ++*skipped;
    }
  }
  sqlite3_finalize(select);
  return rc;
}

// The file as an SQLite URI that opens it immutable (no locks, no -wal, no -shm).
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// What can still be read of a damaged store: every row reached by walking the table from
// either end and the index of keys from either end, each walk stopping at the damage. Keys
// seen without a readable value (in the index only, or of an unknown kind) are the lost ones.
struct Salvage {
  std::map<std::string, StoredValue, std::less<>> values;
  std::set<std::string, std::less<>> keys;
  int lost() const { return static_cast<int>(keys.size() - values.size()); }
};

Salvage SalvageEntries(const std::string& path) {
  Salvage found;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const char* walks[] = {
        "SELECT key, type, value FROM prefs ORDER BY rowid",
        "SELECT key, type, value FROM prefs ORDER BY rowid DESC",
        "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key",
        "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key DESC",
    };
    for (const char* sql : walks) {
      sqlite3_stmt* walk = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &walk, nullptr) == SQLITE_OK) {
        const bool withValues = sqlite3_column_count(walk) == 3;
        while (sqlite3_step(walk) == SQLITE_ROW) {
          std::string key = KeyOf(walk);
          if (withValues) {
            if (std::optional<StoredValue> value = Decode(walk)) found.values.emplace(key, *value);
          }
          found.keys.insert(std::move(key));
        }
      }
      sqlite3_finalize(walk);
    }
  }
  sqlite3_close(db);
  return found;
}

bool Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& filePath) {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  std::string whyNot;
  if (store->OpenDatabase(filePath, &whyNot)) {
    store->filePath_ = filePath;
    return store;
  }
  const int code = store->lastOpenError_;
  std::string message;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
    // Another copy of the game is using it: the file is fine and must not be moved.
    message = "preferences: " + Quoted(filePath) + " is in use (" + whyNot + ")" + kInMemoryTail;
  } else if (!Files::Exists(filePath)) {
    message = "preferences: " + Quoted(filePath) + " could not be created (" + whyNot + ")" +
              kInMemoryTail;
  } else {
    const std::string aside = filePath + kUnreadableSuffix;
    // Read before the move: SQLite finds the -wal beside the file it opens.
    Salvage salvage = SalvageEntries(filePath);
    std::string moveError;
    if (!Files::MoveAside(filePath, aside, &moveError)) {
      message = "preferences: " + Quoted(filePath) + " could not be read (" + whyNot +
                ") nor moved aside (" + moveError + ")" + kInMemoryTail;
    } else {
      for (const char* sidecar : kSidecars) {
        // An older unreadable file's sidecar must not pair up with the new one.
        if (!Files::MoveAside(filePath + sidecar, aside + sidecar)) {
          std::remove((aside + sidecar).c_str());
        }
      }
      message = "preferences: " + Quoted(filePath) + " could not be read (" + whyNot +
                "); it was moved to " + Quoted(aside);
      std::string freshError;
      if (store->OpenDatabase(filePath, &freshError)) {
        store->filePath_ = filePath;
        if (salvage.keys.empty()) {
          Log::Error(message + " and the game starts with an empty store");
          return store;
        }
        for (auto& [key, value] : salvage.values) store->Write(key, std::move(value));
        store->Flush();
        Log::Error(message + "; " + std::to_string(salvage.values.size()) +
                   " entries were saved into a new store and " + std::to_string(salvage.lost()) +
                   " lost");
        return store;
      }
      message += ", and a new store could not be made (" + freshError + ")" + kInMemoryTail;
    }
  }
  Log::Error(message);
  return OpenInMemory();
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  std::string whyNot;
  // Without even an in-memory database the cache alone still serves every read and write.
  store->OpenDatabase(kInMemoryName, &whyNot);
  return store;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenReadOnly(const std::string& filePath) {
  std::unique_ptr<PreferencesStore> store = OpenInMemory();
  // A plain read-only open reads the -wal of a game that was killed; without one, in a folder
  // where SQLite may not make its -shm, only an immutable open can read the file at all.
  for (const std::string& name : {filePath, ImmutableUri(filePath)}) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::map<std::string, StoredValue, std::less<>> values;
    int skipped = 0;
    const bool read = opened == SQLITE_OK && ReadRows(db, &values, &skipped) == SQLITE_DONE;
    sqlite3_close(db);
    if (!read) continue;
    for (auto& [key, value] : values) store->values_.emplace(key, std::move(value));
    break;
  }
  return store;
}

PreferencesStore::~PreferencesStore() {
  Flush();
  if (gCurrent == this) gCurrent = nullptr;
  CloseDatabase();
}

void PreferencesStore::MakeCurrent() { gCurrent = this; }
PreferencesStore* PreferencesStore::Current() { return gCurrent; }

bool PreferencesStore::OpenDatabase(const std::string& path, std::string* whyNot) {
  CloseDatabase();
  values_.clear();
  lastOpenError_ = SQLITE_OK;
  auto fail = [&](int code) {
    lastOpenError_ = code;
    *whyNot = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    CloseDatabase();
    values_.clear();
    return false;
  };

  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  if (kJournalSetup) {
    rc = sqlite3_exec(db_, kJournalSetup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  // Reads the file's schema: a file that is not a store, or a damaged first page, fails here.
  rc = sqlite3_table_column_metadata(db_, nullptr, kTable, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
  tableMissing_ = rc == SQLITE_ERROR;
  if (tableMissing_) return true;
  if (rc != SQLITE_OK) return fail(rc);
  // A damaged page can read as a few odd rows or none; a check of every page finds it first.
  std::string verdict;
  rc = sqlite3_exec(
      db_, "PRAGMA quick_check(1)",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &verdict, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  if (verdict != "ok") {
    // The verdict opens with a heading line ("*** in database main ***"); its last line names
    // the damage.
    lastOpenError_ = SQLITE_CORRUPT;
    *whyNot = "it is damaged: " + verdict.substr(verdict.find_last_of('\n') + 1);
    CloseDatabase();
    return false;
  }

  int skipped = 0;
  rc = ReadRows(db_, &values_, &skipped);
  if (rc != SQLITE_DONE) return fail(rc);
  if (skipped > 0) {
    Log::Error("preferences: " + Quoted(path) + " holds " + std::to_string(skipped) +
               " entries of an unknown kind; the game reads them as missing");
  }
  return true;
}

bool PreferencesStore::PrepareWrites() {
  if (tableMissing_) {
    const char* table =
        "CREATE TABLE IF NOT EXISTS prefs ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type INTEGER NOT NULL,"
        "  value);";
    if (sqlite3_exec(db_, table, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    tableMissing_ = false;
  }
  const struct {
    sqlite3_stmt** statement;
    const char* sql;
  } statements[] = {
      {&begin_, "BEGIN"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    if (*s.statement) continue;
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) !=
        SQLITE_OK) {
      return false;
    }
  }
  return true;
}

void PreferencesStore::CloseDatabase() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PreferencesStore::Commit(std::string* whyNot) {
  if (!db_) return true;
  if (!PrepareWrites()) {
    *whyNot = sqlite3_errmsg(db_);
    return false;
  }
  bool ok = Run(begin_);
  if (ok && deleteAllPending_) ok = Run(deleteAll_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    if (!it->second) {
      sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = Run(delete_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const Value& value = *it->second;
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, kStoredInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kStoredFloat);
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kStoredText);
      sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    ok = Run(upsert_);
  }
  if (ok) ok = Run(commit_);
  if (!ok) {
    *whyNot = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    return false;
  }
  return true;
}

void PreferencesStore::LetWait(std::string key) { waitingKeys_.push_back(std::move(key)); }

bool PreferencesStore::OnlyWaitingKeysPending() const {
  if (deleteAllPending_) return false;
  for (const auto& [key, value] : pending_) {
    if (std::find(waitingKeys_.begin(), waitingKeys_.end(), key) == waitingKeys_.end()) {
      return false;
    }
  }
  return true;
}

void PreferencesStore::EndOfFrame() {
  if (!hasPendingWrites()) return;
  const double now = Time::now();
  // A new world restarts game time: a clock that went back counts as due.
  const bool due = now < lastCommitAt_ || now - lastCommitAt_ >= kLateCommitSeconds;
  if (!due && OnlyWaitingKeysPending()) return;
  CommitPending();
}

void PreferencesStore::Flush() {
  if (hasPendingWrites()) CommitPending();
}

bool PreferencesStore::CommitNow(std::string* whyNot) {
  if (!hasPendingWrites()) return true;
  if (!Commit(whyNot)) return false;
  pending_.clear();
  deleteAllPending_ = false;
  commitFailureLogged_ = false;
  lastCommitAt_ = Time::now();
  ++commits_;
  return true;
}

void PreferencesStore::CommitPending() {
  std::string whyNot;
  if (CommitNow(&whyNot)) return;
  if (!commitFailureLogged_) {
    Log::Error("preferences: could not save to " + Quoted(filePath_) + " (" + whyNot +
               "); the game tries again at the end of the next frame");
    commitFailureLogged_ = true;
  }
}

void PreferencesStore::Write(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), value).first;
  } else {
    it->second = value;
  }
  pending_.insert_or_assign(std::string(key), std::optional<Value>(std::move(value)));
}

const PreferencesStore::Value* PreferencesStore::Lookup(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PreferencesStore::SetInt(std::string_view key, int value) { Write(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

int PreferencesStore::GetInt(std::string_view key, int fallback) const {
  const Value* v = Lookup(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
  const Value* v = Lookup(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* v = Lookup(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

bool PreferencesStore::HasKey(std::string_view key) const { return Lookup(key) != nullptr; }

void PreferencesStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferencesStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  deleteAllPending_ = true;
}

PreferencesStore::Entry PreferencesStore::MakeEntry(const std::string& key, const Value& value) {
  Entry e;
  e.key = key;
  if (const int* i = std::get_if<int>(&value)) {
    e.type = Type::Int;
    e.intValue = *i;
  } else if (const float* f = std::get_if<float>(&value)) {
    e.type = Type::Float;
    e.floatValue = *f;
  } else {
    e.type = Type::Text;
    e.textValue = std::get<std::string>(value);
  }
  return e;
}

std::optional<PreferencesStore::Entry> PreferencesStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return MakeEntry(it->first, it->second);
}

std::vector<PreferencesStore::Entry> PreferencesStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back(MakeEntry(key, value));
  return entries;
}

const char* PreferencesStore::TypeName(Type type) {
  switch (type) {
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::Text: return "text";
  }
  return "int";
}

}  // namespace engine
