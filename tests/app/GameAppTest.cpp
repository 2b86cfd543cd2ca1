#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Prefs.h"
#include "tests/app/DemoScenes.h"

namespace {

// A file where the data folder should be: the game still runs, on a store in memory, and
// says once why nothing will last.
TEST(GameApp, AnUnusableDataFolderRunsOnAnInMemoryStoreWithOneErrorLine) {
  const std::filesystem::path blocker =
      std::filesystem::temp_directory_path() / "petgame-not-a-folder";
  std::filesystem::remove_all(blocker);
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
  std::filesystem::remove_all(blocker);
  engine::Log::SetEcho(true);
}

// Game code finds its files through the folder the app chose.
TEST(GameApp, TellsGameCodeWhichDataFolderItUses) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "petgame-data-folder";
  std::filesystem::remove_all(folder);
  GameApp app({.dataDir = folder.string() + "/", .headless = true}, DemoScenes());
  EXPECT_EQ(engine::DataFolder::Current(), folder.string());
  EXPECT_EQ(app.dataFolder(), folder.string());
  std::filesystem::remove_all(folder);
}

}  // namespace
