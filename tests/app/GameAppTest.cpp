#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Prefs.h"
#include "tests/app/DemoScenes.h"
#include "tests/platform/store/OrdinaryUser.h"
#include "tests/support/TempDir.h"

namespace {

// A file where the data folder should be: the game still runs, on a store in memory, and
// says once why nothing will last.
TEST(GameApp, AnUnusableDataFolderRunsOnAnInMemoryStoreWithOneErrorLine) {
  const engine::testing::TempDir dir;
  const std::filesystem::path blocker = dir / "not-a-folder";
  { std::ofstream(blocker) << "a file, not a folder"; }
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  {
    GameApp app({.dataDir = blocker.string(), .headless = true}, DemoScenes());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("in-memory store", engine::LogLevel::Error));
    EXPECT_TRUE(app.dataFolder().empty());
    EXPECT_TRUE(engine::DataFolder::Current().empty());
    app.Start();
    app.Frame(1.0f / 60.0f);
    EXPECT_GE(engine::Prefs::GetInt("frames"), 1);
    app.Quit();
  }
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  engine::Log::SetEcho(true);
}

// A data folder the game may read but not write (here: no write permission, checked as an
// ordinary user): the saved pet is played, its changes stay in memory, one line says that
// progress will not be saved, and the folder is left as it was.
TEST(GameApp, AReadOnlyDataFolderPlaysTheSavedGameWithoutSavingIt) {
  const engine::testing::TempDir dir;
  // The ordinary user must be able to reach the folder inside.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const std::filesystem::path folder = dir / "read-only";
  {
    GameApp app({.dataDir = folder.string(), .headless = true}, DemoScenes());
    engine::Prefs::SetString("_name", "Rex");
    app.Start();
    app.Frame(1.0f / 60.0f);
    app.Quit();
  }
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  {
    const engine::testing::OrdinaryUser user;
    GameApp app({.dataDir = folder.string(), .headless = true}, DemoScenes());
    EXPECT_EQ(engine::Prefs::GetString("_name"), "Rex");
    EXPECT_TRUE(engine::DataFolder::ReadOnly());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("progress will not be saved", engine::LogLevel::Error));
    engine::Prefs::SetString("_name", "Max");
    app.Start();
    app.Frame(1.0f / 60.0f);
    app.Quit();
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
  }
  engine::Log::SetEcho(true);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  {
    GameApp app({.dataDir = folder.string(), .headless = true}, DemoScenes());
    EXPECT_EQ(engine::Prefs::GetString("_name"), "Rex");
  }
}

// Game code finds its files through the folder the app chose.
TEST(GameApp, TellsGameCodeWhichDataFolderItUses) {
  const engine::testing::TempDir dir;
  const std::string folder = dir / "data";
  GameApp app({.dataDir = folder + "/", .headless = true}, DemoScenes());
  EXPECT_EQ(engine::DataFolder::Current(), folder);
  EXPECT_EQ(app.dataFolder(), folder);
}

// A write killed half way leaves its temporary file beside the save; the next start, holding
// the folder's lock, removes those and nothing else.
TEST(GameApp, AStartRemovesWhatKilledWritesLeftAndOnlyThat) {
  const engine::testing::TempDir dir;
  const std::filesystem::path folder = dir.path();
  const char* stale[] = {".newsave.json.tmp-a1B2c3", ".settings.json.tmp-ZZZZZZ"};
  const char* kept[] = {"newsave.json", ".newsave.json.tmp-", "notes.tmp-123456",
                        ".newsave.json.tmp-abc"};
  for (const char* name : stale) std::ofstream(folder / name) << "{\"serializ";
  for (const char* name : kept) std::ofstream(folder / name) << "{}";
  std::filesystem::create_directory(folder / ".box.tmp-folder");
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  { GameApp app({.dataDir = folder.string(), .headless = true}, DemoScenes()); }
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder / ".box.tmp-folder"));
  EXPECT_TRUE(
      engine::Log::Contains("removed 2 unfinished temporary file(s)", engine::LogLevel::Info));
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  engine::Log::SetEcho(true);
}

}  // namespace
