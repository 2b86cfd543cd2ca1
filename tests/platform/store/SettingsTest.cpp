/*
 * Runs the shared Settings against a real folder and checks what lands on disk, what is read back
 * and what is logged. Settings::Current() hands out the settings of the current DataFolder, and
 * Settings::Forget() drops them so that the next Current() reads the file again; together they act
 * out a restart of the game. Both the folder and the loaded settings outlast a single test, so the
 * fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/Settings.h"
#include "tests/platform/store/LogGuard.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The members are already built here, so dir has its path. Forget drops whatever an earlier test
  // left loaded.
  SettingsTest() {
    DataFolder::SetCurrent(dir.path());
    Settings::Forget();
  }
  // This body runs before the members are destroyed, so the shared state lets go of the folder
  // while it still exists.
  ~SettingsTest() override {
    Settings::Forget();
    DataFolder::SetCurrent("");
  }
  void WriteFile(const std::string& bytes) {
    std::ofstream(dir / Settings::kFileName, std::ios::binary) << bytes;
  }
  // What a fresh run of the game reads back.
  Settings& Reopened() {
    Settings::Forget();
    return Settings::Current();
  }

  // Declared before dir and so destroyed after it: the echo stays off until the folder is gone.
  testing::LogGuard log;
  testing::TempDir dir;
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsQuietlyAndWritesNothing) {
  Settings& s = Settings::Current();
  EXPECT_FLOAT_EQ(s.musicVolume(), Settings::kDefaultMusicVolume);
  EXPECT_FLOAT_EQ(s.effectsVolume(), Settings::kDefaultEffectsVolume);
  EXPECT_FALSE(s.muteAll());
  EXPECT_TRUE(s.hintsDone().empty());
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_FALSE(Files::Exists(dir / Settings::kFileName));
}

TEST_F(SettingsTest, EveryChangeIsOnDiskForTheNextRun) {
  Settings& s = Settings::Current();
  s.SetMusicVolume(0.3f);
  s.SetEffectsVolume(0.6f);
  s.SetMuteAll(true);
  s.MarkHintDone("feed");
  s.MarkHintDone("swipe");

  Settings& again = Reopened();
  EXPECT_FLOAT_EQ(again.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(again.effectsVolume(), 0.6f);
  EXPECT_TRUE(again.muteAll());
  EXPECT_TRUE(again.HintDone("feed"));
  EXPECT_TRUE(again.HintDone("swipe"));
  EXPECT_FALSE(again.HintDone("jump"));

  again.ShowHintsAgain();
  EXPECT_TRUE(Reopened().hintsDone().empty());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SettingsTest, MuteSilencesBothGainsAndKeepsTheVolumes) {
  Settings& s = Settings::Current();
  s.SetMusicVolume(0.5f);
  s.SetMuteAll(true);
  EXPECT_EQ(s.musicGain(), 0.0f);
  EXPECT_EQ(s.effectsGain(), 0.0f);
  s.SetMuteAll(false);
  EXPECT_FLOAT_EQ(s.musicGain(), 0.5f);
  EXPECT_FLOAT_EQ(s.effectsGain(), Settings::kDefaultEffectsVolume);
}

TEST_F(SettingsTest, TheListenerHearsOnlyRealChanges) {
  Settings& s = Settings::Current();
  int calls = 0;
  s.SetOnChange([&](const Settings&) { ++calls; });
  // Three calls that leave things as they stand: the same volume, mute already off, and no hints
  // to clear.
  s.SetMusicVolume(s.musicVolume());
  s.SetMuteAll(false);
  s.ShowHintsAgain();
  EXPECT_EQ(calls, 0);
  s.SetMusicVolume(2.0f);  // clamped to 1
  s.SetMusicVolume(1.5f);  // still 1: no change
  s.MarkHintDone("feed");
  s.MarkHintDone("feed");
  // One call for the volume reaching 1 and one for the first "feed"; the 1.5 and the repeated hint
  // add none.
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(s.musicVolume(), 1.0f);
  // The listener holds a reference to the local calls, and the settings outlive this test body, so
  // it has to be taken off here.
  s.SetOnChange(nullptr);
}

// A file the game did not write, or one cut short: one error line, the file kept aside for a
// look, and the game goes on with the defaults (and writes a good file at the next change).
TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
  // In turn: cut short inside a word, well-formed but an array instead of an object, empty, and
  // bytes that are not text.
  const char* damaged[] = {"{\"musicVolume\": 0.2, \"muteAll\": tr", "[0.2, 0.4]", "", "\x01\xff"};
  for (const char* bytes : damaged) {
    SCOPED_TRACE(bytes);
    // The fixture's log guard spans the whole test, so each sample needs its own clean count.
    Log::Clear();
    WriteFile(bytes);
    Settings& s = Reopened();
    EXPECT_FLOAT_EQ(s.musicVolume(), Settings::kDefaultMusicVolume);
    EXPECT_FALSE(s.muteAll());
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("settings.json.unreadable", LogLevel::Error));
    // The name is the same in every round, so a newly damaged file must replace the one set aside
    // before it.
    EXPECT_EQ(Files::ReadAll(dir / "settings.json.unreadable"), std::string(bytes));
    EXPECT_FALSE(Files::Exists(dir / Settings::kFileName));

    s.SetMuteAll(true);
    EXPECT_TRUE(Reopened().muteAll());
    // Still the single line from the damaged read: the file that SetMuteAll wrote reads back
    // quietly.
    EXPECT_EQ(Log::ErrorCount(), 1);
  }
}

// Hand-edited values: each bad member falls back on its own, volumes are brought into range.
TEST_F(SettingsTest, BadMembersFallBackOneByOne) {
  WriteFile(R"({"musicVolume": "loud", "effectsVolume": 7, "muteAll": 1,
                "hintsDone": ["feed", 3, "swipe"]})");
  Settings& s = Reopened();
  // A string is no volume, so the default stands, while 7 is a number and is clamped to 1. The
  // number 1 does not count as true for muteAll, and the 3 among the hints is dropped, leaving
  // two.
  EXPECT_FLOAT_EQ(s.musicVolume(), Settings::kDefaultMusicVolume);
  EXPECT_FLOAT_EQ(s.effectsVolume(), 1.0f);
  EXPECT_FALSE(s.muteAll());
  EXPECT_EQ(s.hintsDone().size(), 2u);
  EXPECT_FALSE(Files::Exists(dir / "settings.json.unreadable"));
}

TEST_F(SettingsTest, AnInMemoryRunKeepsChangesOnlyForTheRun) {
  DataFolder::SetCurrent("");
  Settings& s = Settings::Current();
  s.SetMuteAll(true);
  EXPECT_TRUE(Settings::Current().muteAll());
  EXPECT_FALSE(Files::Exists(dir / Settings::kFileName));
  // Going back to a real folder reads that folder's settings.
  DataFolder::SetCurrent(dir.path());
  // There is no Forget here: the change of folder alone must make Current() load anew.
  EXPECT_FALSE(Settings::Current().muteAll());
}

}  // namespace
}  // namespace engine
