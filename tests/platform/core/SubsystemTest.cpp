#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Notes each frame end and each flush, in order.
class JournalSubsystem : public Subsystem {
 public:
  std::vector<std::string> notes;
  void EndOfFrame() override { notes.push_back("EndOfFrame"); }
  void Flush() override { notes.push_back("Flush"); }
  std::vector<std::string> Take() { return std::exchange(notes, {}); }
};

using Lines = std::vector<std::string>;

// What a subsystem holds back (the store's late writes) goes out at a scene load, an app pause
// and an app quit, and only then.
TEST(Subsystem, FlushFollowsASceneLoadAPauseAndAQuit) {
  Time::Reset();
  World w({{"First", [](World&) {}}, {"Second", [](World&) {}}});
  JournalSubsystem journal;
  w.AddSubsystem(&journal);
  w.StartGame();
  w.Frame(0.1f);
  EXPECT_EQ(journal.Take(), Lines{"EndOfFrame"});
  w.LoadScene("Second");
  w.Frame(0.1f);
  EXPECT_EQ(journal.Take(), (Lines{"EndOfFrame", "Flush"}));
  w.Pause(true);
  EXPECT_EQ(journal.Take(), Lines{"Flush"});
  w.Shutdown();
  EXPECT_EQ(journal.Take(), (Lines{"EndOfFrame", "Flush"}));
  w.RemoveSubsystem(&journal);
}

}  // namespace
}  // namespace engine
