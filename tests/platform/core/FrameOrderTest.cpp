// The frame's numbered steps (World.h) pinned by a journal: every part below writes a line when
// the world gives it its turn, and each test compares one frame's whole journal, so any two
// steps that swap, or a step that runs too often or not at all, fail here. A new step of the
// frame gets its own line in FrameJournal and its place in the expected lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

Lines& Journal() {
  static Lines journal;
  return journal;
}
void Note(std::string line) { Journal().push_back(std::move(line)); }

// The engine's own parts, each writing its turn: steps 2 and 3, and what follows step 7.
class JournalSubsystem : public Subsystem {
 public:
  // What a tap handler does in step 3.
  std::function<void()> duringInput;

  void FixedStep(float) override { Note("fixed step"); }
  void DispatchInput() override {
    Note("input");
    if (duringInput) duringInput();
  }
  void EndOfFrame() override { Note("end of frame"); }
  void Flush() override { Note("flush"); }
};

// A game component writing the moments a frame gives it: steps 1, 4, 6 and 7.
class Part : public Behaviour<Part> {
 public:
  std::string label;
  void Start() override { Note(label + " Start"); }
  void Update() override { Note(label + " Update"); }
  void LateUpdate() override { Note(label + " LateUpdate"); }
  void OnDestroy() override { Note(label + " OnDestroy"); }
  void OnAppQuit() override { Note(label + " OnAppQuit"); }
};

// What serves the game's pause itself (its panel): it keeps its Update while paused.
class PausePanelPart : public Behaviour<PausePanelPart> {
 public:
  bool RunsWhilePaused() const override { return true; }
  void Update() override { Note("panel Update"); }
  void LateUpdate() override { Note("panel LateUpdate"); }
};

// Parts with only one of the two moments, or none: the world visits only the classes that have
// an Update or LateUpdate of their own.
class UpdateOnlyPart : public Behaviour<UpdateOnlyPart> {
 public:
  void Update() override { Note("u Update"); }
};
class LateOnlyPart : public Behaviour<LateOnlyPart> {
 public:
  void LateUpdate() override { Note("l LateUpdate"); }
};
class StillPart : public Behaviour<StillPart> {
 public:
  void Start() override { Note("still Start"); }
};

// Step 5: a routine that writes its name once its wait is over.
Routine NoteAfter(std::string name, double seconds) {
  co_await Wait(seconds);
  Note(name);
}

Part& AddPart(World& w, const std::string& label) {
  Part* part = w.CreateObject(label).AddComponent<Part>();
  part->label = label;
  return *part;
}

// Scene "Room" holds the parts "a" and "b"; scene "Next" notes that it was built.
class FrameJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    Log::Clear();
    Log::SetEcho(false);
    world.AddSubsystem(&engineParts);
    world.StartGame();
    a = &AddPart(world, "a");
    b = &AddPart(world, "b");
    world.Frame(World::kFixedStepSeconds);  // both start; one fixed step, nothing left over
    Journal().clear();
  }
  void TearDown() override {
    world.RemoveSubsystem(&engineParts);
    Log::SetEcho(true);
  }

  Lines Frame(float deltaSeconds) {
    world.Frame(deltaSeconds);
    Lines taken;
    taken.swap(Journal());
    return taken;
  }

  JournalSubsystem engineParts;
  World world{SceneList{{"Room", [](World&) {}}, {"Next", [](World&) { Note("Next built"); }}}};
  Part* a = nullptr;
  Part* b = nullptr;
};

TEST_F(FrameJournal, OneFrameRunsEveryStepInItsNumberedOrder) {
  AddPart(world, "fresh");  // not started yet
  a->StartRoutine(NoteAfter("routine", 0.03));
  world.Destroy(b->gameObject());
  world.LoadScene("Next");
  EXPECT_EQ(Frame(0.05f), (Lines{
                              "fresh Start",                                       // 1
                              "fixed step", "fixed step",                          // 2
                              "input",                                             // 3
                              "a Update", "b Update", "fresh Update",              // 4
                              "routine",                                           // 5
                              "a LateUpdate", "b LateUpdate", "fresh LateUpdate",  // 6
                              "b OnDestroy",                                       // 7 destroys
                              "a OnDestroy", "fresh OnDestroy", "Next built",      // 7 load
                              "end of frame", "flush",                             // after 7
                          }));
}

TEST_F(FrameJournal, AFrameWithoutALoadEndsWithoutAFlush) {
  EXPECT_EQ(Frame(World::kFixedStepSeconds),
            (Lines{"fixed step", "input", "a Update", "b Update", "a LateUpdate", "b LateUpdate",
                   "end of frame"}));
}

TEST_F(FrameJournal, PartsWithOnlyOneMomentKeepTheirTurnInCreationOrder) {
  static_assert(!kHasFrameMoments<StillPart> && kHasFrameMoments<LateOnlyPart>);
  SceneObject& still = world.CreateObject("still");
  still.AddComponent<StillPart>();
  still.AddComponent<LateOnlyPart>();
  SceneObject& updating = world.CreateObject("updating");
  updating.AddComponent<UpdateOnlyPart>();
  AddPart(world, "c");
  EXPECT_EQ(Frame(World::kFixedStepSeconds),
            (Lines{"still Start", "c Start", "fixed step", "input", "a Update", "b Update",
                   "u Update", "c Update", "a LateUpdate", "b LateUpdate", "l LateUpdate",
                   "c LateUpdate", "end of frame"}));
  // Destroyed, they leave the world's lists with the rest of their objects.
  world.Destroy(updating);
  world.Destroy(still);
  Frame(World::kFixedStepSeconds);
  EXPECT_EQ(Frame(World::kFixedStepSeconds),
            (Lines{"fixed step", "input", "a Update", "b Update", "c Update", "a LateUpdate",
                   "b LateUpdate", "c LateUpdate", "end of frame"}));
}

TEST_F(FrameJournal, AQuitEndsTheFrameAfterItsDestroysWithTheSubsystemsLastTurn) {
  world.Destroy(b->gameObject());
  world.RequestQuit();
  EXPECT_EQ(Frame(0.0f),
            (Lines{"input", "a Update", "b Update", "a LateUpdate", "b LateUpdate", "b OnDestroy",
                   "a OnAppQuit", "a OnDestroy", "end of frame", "flush"}));
  EXPECT_EQ(Frame(0.1f), Lines{});  // the quit world runs no more frames
}

// A long stall takes at most five fixed steps and is not caught up afterwards: the game slows
// down rather than spiralling.
TEST_F(FrameJournal, FixedStepsFollowTheTimeUpToFiveAFrame) {
  struct Case {
    float deltaSeconds;
    int fixedSteps;
  };
  const std::vector<Case> frames = {{0.0f, 0}, {0.01f, 0}, {0.01f, 1}, {0.06f, 3},
                                    {1.0f, 5}, {0.02f, 1}, {0.1f, 5}};
  for (size_t i = 0; i < frames.size(); ++i) {
    const Lines journal = Frame(frames[i].deltaSeconds);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fixed step"), frames[i].fixedSteps)
        << "frame " << i << " of " << frames[i].deltaSeconds << " s";
  }
}

// Routines due in the same frame resume in the order they were started, whatever their waits;
// one whose wait is not over stays for a later frame.
TEST_F(FrameJournal, DueRoutinesResumeInStartOrder) {
  a->StartRoutine(NoteAfter("first", 0.3));
  b->StartRoutine(NoteAfter("second", 0.1));
  a->StartRoutine(NoteAfter("third", 0.2));
  b->StartRoutine(NoteAfter("later", 1.0));
  EXPECT_EQ(Frame(0.02f), (Lines{"fixed step", "input", "a Update", "b Update", "a LateUpdate",
                                 "b LateUpdate", "end of frame"}));
  EXPECT_EQ(Frame(0.5f), (Lines{"fixed step", "fixed step", "fixed step", "fixed step",
                                "fixed step", "input", "a Update", "b Update", "first", "second",
                                "third", "a LateUpdate", "b LateUpdate", "end of frame"}));
  EXPECT_EQ(world.routineCount(), 1);
}

// A component made during a frame (here by a tap in step 3, or by an Update) starts in the next
// frame's step 1, still before that frame's fixed steps, and takes no part in the frame that
// made it.
TEST_F(FrameJournal, APartMadeDuringAFrameStartsFirstInTheNext) {
  engineParts.duringInput = [this] { AddPart(world, "tapped"); };
  EXPECT_EQ(Frame(World::kFixedStepSeconds),
            (Lines{"fixed step", "input", "a Update", "b Update", "a LateUpdate", "b LateUpdate",
                   "end of frame"}));
  engineParts.duringInput = nullptr;
  EXPECT_EQ(Frame(World::kFixedStepSeconds),
            (Lines{"tapped Start", "fixed step", "input", "a Update", "b Update", "tapped Update",
                   "a LateUpdate", "b LateUpdate", "tapped LateUpdate", "end of frame"}));
}

// A paused game's frame: starts, the UI and the pause panel; no physics, no game updates, no
// routine however due, no delayed destroy; and a load (the pause's quit) still happens.
TEST_F(FrameJournal, APausedFrameRunsStartsTheUiAndWhatServesThePauseOnly) {
  world.CreateObject("panel").AddComponent<PausePanelPart>();
  a->StartRoutine(NoteAfter("routine", 0.01));
  world.Destroy(b->gameObject(), 0.01f);
  world.SetGamePaused(true);
  AddPart(world, "fresh");
  EXPECT_EQ(Frame(0.05f),
            (Lines{"fresh Start", "input", "panel Update", "panel LateUpdate", "end of frame"}));
  world.LoadScene("Next");
  EXPECT_EQ(Frame(0.05f),
            (Lines{"input", "panel Update", "panel LateUpdate", "a OnDestroy", "b OnDestroy",
                   "fresh OnDestroy", "Next built", "end of frame", "flush"}));
  EXPECT_FALSE(world.gamePaused());
}

}  // namespace
}  // namespace engine
