#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Time.h"
#include "platform/store/Files.h"
#include "platform/store/PreferencesStore.h"
#include "tests/platform/store/LogGuard.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogGuard;
using testing::TempDir;

TEST(PreferencesStore, KeepsEachTypeAndGivesTheFallbackForAnotherType) {
  TempDir dir;
  auto store = PreferencesStore::Open(dir / "prefs.db");
  store->SetInt("_money", 250);
  store->SetFloat("_hunger", 59.5f);
  store->SetString("_name", "Bubá");

  EXPECT_EQ(store->GetInt("_money"), 250);
  EXPECT_FLOAT_EQ(store->GetFloat("_hunger"), 59.5f);
  EXPECT_EQ(store->GetString("_name"), "Bubá");
  // Wrong type or missing: the caller's fallback, never a conversion.
  EXPECT_EQ(store->GetInt("_hunger", -1), -1);
  EXPECT_FLOAT_EQ(store->GetFloat("_money", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("_money", "none"), "none");
  EXPECT_EQ(store->GetInt("absent", 7), 7);

  // A key written with another type takes that type.
  store->SetString("_money", "lots");
  EXPECT_EQ(store->GetInt("_money", -1), -1);
  EXPECT_EQ(store->GetString("_money"), "lots");
}

TEST(PreferencesStore, HasDeleteAndDeleteAllSurviveAReopen) {
  TempDir dir;
  {
    auto store = PreferencesStore::Open(dir / "prefs.db");
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    store->EndOfFrame();
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    store->EndOfFrame();
  }
  auto store = PreferencesStore::Open(dir / "prefs.db");
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("c"), 3);

  // A delete-all followed by a write in the same frame keeps only the write.
  store->DeleteAll();
  store->SetInt("d", 4);
  store->EndOfFrame();
  store.reset();
  store = PreferencesStore::Open(dir / "prefs.db");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

// A new store makes its table with its first commit, whatever that commit holds; opened and
// closed without a write, it is still an empty store the next time.
TEST(PreferencesStore, ANewStoresFirstCommitMakesItsTable) {
  const struct {
    const char* what;
    void (*firstFrame)(PreferencesStore&);
  } cases[] = {
      {"a write", [](PreferencesStore& s) { s.SetInt("a", 1); }},
      {"a delete", [](PreferencesStore& s) { s.DeleteKey("a"); }},
      {"a delete-all", [](PreferencesStore& s) { s.DeleteAll(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogGuard log;
    TempDir dir;
    PreferencesStore::Open(dir / "prefs.db").reset();
    {
      auto store = PreferencesStore::Open(dir / "prefs.db");
      EXPECT_TRUE(store->Entries().empty());
      c.firstFrame(*store);
      std::string whyNot;
      EXPECT_TRUE(store->CommitNow(&whyNot)) << whyNot;
      store->SetInt("b", 2);
      EXPECT_TRUE(store->CommitNow(&whyNot)) << whyNot;
    }
    auto store = PreferencesStore::Open(dir / "prefs.db");
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
}

TEST(PreferencesStore, CommitsOnlyAtTheEndOfAFrameThatWrote) {
  TempDir dir;
  auto store = PreferencesStore::Open(dir / "prefs.db");
  EXPECT_FALSE(store->hasPendingWrites());
  store->SetInt("frames", 1);
  store->SetInt("frames", 2);
  EXPECT_TRUE(store->hasPendingWrites());
  store->EndOfFrame();
  EXPECT_FALSE(store->hasPendingWrites());
  store->EndOfFrame();
  EXPECT_FALSE(store->hasPendingWrites());
}

// The ad timer changes every frame: a frame that changed only it commits once a second has
// passed since the last commit; any other write, and a flush (pause, quit, scene load), commit
// at once.
TEST(PreferencesStore, WritesThatMayWaitCommitAtMostOnceASecond) {
  TempDir dir;
  Time::Reset();
  auto store = PreferencesStore::Open(dir / "prefs.db");
  store->LetWait("AdTimer");
  auto frame = [&](float seconds) {
    Time::BeginFrame(seconds);
    store->EndOfFrame();
  };
  store->SetInt("_money", 250);
  frame(0.0f);
  EXPECT_FALSE(store->hasPendingWrites());

  store->SetFloat("AdTimer", 90.0f);
  frame(0.5f);
  EXPECT_TRUE(store->hasPendingWrites());
  store->SetFloat("AdTimer", 89.5f);
  frame(0.5f);
  EXPECT_FALSE(store->hasPendingWrites()) << "a second after the last commit";

  store->SetFloat("AdTimer", 89.0f);
  frame(0.1f);
  EXPECT_TRUE(store->hasPendingWrites());
  store->SetInt("Bowl", 2);
  frame(0.1f);
  EXPECT_FALSE(store->hasPendingWrites()) << "with another key beside it";

  store->SetFloat("AdTimer", 88.0f);
  frame(0.1f);
  store->Flush();
  EXPECT_FALSE(store->hasPendingWrites());
  EXPECT_FLOAT_EQ(PreferencesStore::Open(dir / "prefs.db")->GetFloat("AdTimer"), 88.0f);
}

// The child writes a key, ends its frame and is killed before it can close anything: the
// frame's commit alone must have made the key last.
TEST(PreferencesStore, AKeyCommittedByAFrameSurvivesSigkill) {
  TempDir dir;
  const std::string file = dir / "prefs.db";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = PreferencesStore::Open(file);
    store->SetInt("_money", 1234);
    store->SetString("then", "12/22/2026 8:30:0");
    store->EndOfFrame();
    char done = 1;
    (void)!::write(ready[1], &done, 1);
    ::pause();
    ::_exit(0);
  }
  char done = 0;
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ::close(ready[0]);
  ::close(ready[1]);

  auto store = PreferencesStore::Open(file);
  EXPECT_EQ(store->GetInt("_money"), 1234);
  EXPECT_EQ(store->GetString("then"), "12/22/2026 8:30:0");
}

TEST(PreferencesStore, AFileThatIsNotADatabaseIsSetAsideWithOneErrorLine) {
  LogGuard log;
  TempDir dir;
  const std::string file = dir / "prefs.db";
  { std::ofstream(file) << "these are not the pages of a database, just some words"; }

  auto store = PreferencesStore::Open(file);
  EXPECT_FALSE(store->HasKey("_money"));
  EXPECT_EQ(store->filePath(), file);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains(file + PreferencesStore::kUnreadableSuffix, LogLevel::Error));
  EXPECT_EQ(Files::ReadAll(file + PreferencesStore::kUnreadableSuffix),
            "these are not the pages of a database, just some words");

  // The new file works and lasts.
  store->SetInt("_money", 5);
  store->EndOfFrame();
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(file)->GetInt("_money"), 5);
}

// A store with one damaged page: the check at open finds it, the file is kept aside, every
// entry that still reads goes into a fresh store, and one line counts the saved and the lost.
TEST(PreferencesStore, ADamagedStoreIsSetAsideAndWhatStillReadsIsCarriedOver) {
  constexpr int kEntries = 400;
  constexpr size_t kPage = 4096;
  TempDir dir;
  const std::string file = dir / "prefs.db";
  {
    auto store = PreferencesStore::Open(file);
    for (int i = 0; i < kEntries; ++i) {
      store->SetString("key-" + std::to_string(1000 + i),
                       "value-" + std::to_string(1000 + i) + std::string(60, '.'));
    }
    store->EndOfFrame();
  }
  // Zero the table page that holds one entry's value, halfway through.
  std::string bytes = *Files::ReadAll(file);
  const size_t at = bytes.find("value-1200");
  ASSERT_NE(at, std::string::npos);
  const size_t page = at / kPage * kPage;
  ASSERT_GT(page, 0u);
  std::fill_n(bytes.begin() + static_cast<long>(page), kPage, '\0');
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }

  LogGuard log;
  auto store = PreferencesStore::Open(file);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Files::Exists(file + PreferencesStore::kUnreadableSuffix));
  const int saved = static_cast<int>(store->Entries().size());
  EXPECT_GT(saved, kEntries / 2);
  EXPECT_LT(saved, kEntries);
  EXPECT_FALSE(store->HasKey("key-1200"));
  EXPECT_EQ(store->GetString("key-1000"), "value-1000" + std::string(60, '.'));
  EXPECT_TRUE(Log::Contains(std::to_string(saved) + " entries were saved into a new store and " +
                                std::to_string(kEntries - saved) + " lost",
                            LogLevel::Error));
  store.reset();
  // The fresh store holds them and reads without a word.
  EXPECT_EQ(Log::Lines().back().text.find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(static_cast<int>(PreferencesStore::Open(file)->Entries().size()), saved);
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(PreferencesStore, AFolderThatCannotHoldAFileRunsInMemory) {
  LogGuard log;
  auto store = PreferencesStore::Open("/proc/no-such-folder/prefs.db");
  store->SetInt("a", 1);
  store->EndOfFrame();
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_GE(Log::ErrorCount(), 1);
}

}  // namespace
}  // namespace engine
