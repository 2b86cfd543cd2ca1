/*
 * Checks the order in which a World wakes, starts, updates, hides and destroys its objects, and
 * when scene loads, routines, pausing and quitting take effect. Recorder components append a line
 * for each moment they see to one shared journal. A test sets up a World, advances it with Frame
 * calls of a chosen length, and compares the lines drained by Take with the expected sequence.
 * Because Take empties the journal, a call whose result is ignored discards the setup noise before
 * the step under test. Routines mostly report through a vector or counter owned by the test, and
 * time moves only as far as the frame lengths add up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Static, so its lines outlive a single test; the fixture's SetUp clears it, otherwise one test's
// leftovers would show up in the next one's first comparison.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes every moment it sees, prefixed by its label.
class Recorder : public Behaviour<Recorder> {
 public:
  std::string label;
  bool throwInUpdate = false;
  // Scene to ask for from inside Awake; empty asks for none. It has to be set before Awake runs,
  // which works inside a scene's builder because waking waits until the builder has returned.
  std::string loadInAwake;

  void Awake() override {
    Note("Awake");
    if (!loadInAwake.empty()) LoadScene(loadInAwake);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so the journal shows that the handler was entered even when it
    // fails.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* moment) { Journal().push_back(label + "." + moment); }
};

Recorder& AddRecorder(World& w, const std::string& name, SceneObject* parent = nullptr) {
  SceneObject& o = w.CreateObject(name, parent);
  Recorder* r = o.AddComponent<Recorder>();
  // Set only after AddComponent returns. Within a scene's builder that is early enough for
  // "a.Awake" to carry the name; in a running world the component has already woken by now with an
  // empty label, so tests drop those lines with Take before comparing.
  r->label = name;
  return *r;
}

// Holds only the process-wide state: journal, log and random seed. The World is a local of each
// test, so it can be given its own scene list, and it is gone before TearDown turns the log's echo
// back on.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(1);
  }
  void TearDown() override { Log::SetEcho(true); }

  static std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping hands over the lines and leaves the journal empty in one step, so the next Take
    // sees only what happened after this one.
    taken.swap(Journal());
    return taken;
  }
};

using Lines = std::vector<std::string>;

TEST_F(WorldTest, FreshSceneWakesEveryoneBeforeAnyStartAndStartsBeforeUpdate) {
  World w({{"A", [](World& world) {
              AddRecorder(world, "a");
              AddRecorder(world, "b");
            }}});
  w.StartGame();
  // StartGame builds and wakes the scene but starts nothing. Each object gets Awake and OnEnable
  // together before the next one wakes; Start waits for the first frame.
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  w.Frame(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameThenHandlesReadEmpty) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  AddRecorder(w, "child", &r.gameObject());
  Handle<SceneObject> object = r.gameObject().handle();
  Handle<Recorder> component = r.self();
  w.Frame(0.1f);
  Take();

  // Only marks the object. It still gets its Update in the coming frame, and the handles turn
  // empty once that frame has ended.
  w.Destroy(*object);
  EXPECT_TRUE(object) << "still exists until the frame's logic ends";
  w.Frame(0.1f);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(w.Find("child"), nullptr) << "children go with their parent";
  // The parent is disabled and destroyed completely before its child's turn comes.
  EXPECT_EQ(Take(), (Lines{"a.Update", "child.Update", "a.OnDisable", "a.OnDestroy",
                           "child.OnDisable", "child.OnDestroy"}));
}

TEST_F(WorldTest, DestroyingAComponentKeepsItsObject) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  SceneObject& o = r.gameObject();
  Recorder* second = o.AddComponent<Recorder>();
  second->label = "second";
  // A handle to the component, not to its object: it must empty while the object and its second
  // Recorder live on.
  Handle<Recorder> doomed = r.self();
  w.Frame(0.1f);
  Take();
  w.Destroy(r);
  EXPECT_TRUE(doomed);
  w.Frame(0.1f);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(o.GetComponent<Recorder>(), second);
  EXPECT_EQ(Take(), (Lines{"a.Update", "second.Update", "a.OnDisable", "a.OnDestroy"}));
  w.Frame(0.1f);
  EXPECT_EQ(Take(), (Lines{"second.Update"}));
}

TEST_F(WorldTest, DelayedDestroyCountsGameTime) {
  World w;
  w.StartGame();
  Handle<SceneObject> object = AddRecorder(w, "a").gameObject().handle();
  w.Destroy(*object, 0.5f);
  // 29 frames come to about 0.483 s, just short of the 0.5 s delay; the next one reaches it.
  for (int i = 0; i < 29; ++i) w.Frame(1.0f / 60);
  EXPECT_TRUE(object);
  w.Frame(1.0f / 60);
  EXPECT_FALSE(object) << "thirty frames of 1/60 s make the half second";
}

// List order gives the build index, "First" 0 and "Second" 1, and StartGame opens the first entry.
// Both builders add one recorder, so the labels "old" and "new" tell which scene a line came from.
SceneList TwoScenes() {
  return {{"First", [](World& w) { AddRecorder(w, "old"); }},
          {"Second", [](World& w) { AddRecorder(w, "new"); }}};
}

TEST_F(WorldTest, SceneLoadHappensAtTheEndOfTheFrame) {
  World w(TwoScenes());
  w.StartGame();
  w.Frame(0.1f);
  Take();
  w.LoadScene("Second");
  EXPECT_EQ(w.ActiveScene().name, "First");
  w.Frame(0.1f);
  // One frame does the whole exchange: the old scene gets its last Update, is torn down, and the
  // new one is built and woken. The new objects' Start is left for the following frame.
  EXPECT_EQ(Take(),
            (Lines{"old.Update", "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
  EXPECT_EQ(w.ActiveScene().name, "Second");
  EXPECT_EQ(w.ActiveScene().buildIndex, 1);
  w.Frame(0.1f);
  EXPECT_EQ(Take(), (Lines{"new.Start", "new.Update"}));
}

TEST_F(WorldTest, UnknownSceneIsLoggedAndTheGameGoesOn) {
  World w(TwoScenes());
  w.StartGame();
  w.LoadScene("Nowhere");
  // The list ends at index 1, so this fails like the unknown name above. Each bad request logs its
  // own error, which makes the count of two.
  w.LoadScene(7);
  w.Frame(0.1f);
  EXPECT_EQ(w.ActiveScene().name, "First");
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_TRUE(Log::Contains("\"Nowhere\"", LogLevel::Error));
}

TEST_F(WorldTest, LoadAskedForDuringCreationReplacesTheSceneBeforeAnythingStarts) {
  World w({{"Forward",
            [](World& world) {
              Recorder& keeper = AddRecorder(world, "kept");
              world.KeepAcrossLoads(keeper.gameObject());
              // The request is made while the scene is still waking. It doesn't cut that short:
              // "bystander", created later, is woken as well before the scene is replaced.
              AddRecorder(world, "forwarder").loadInAwake = "Target";
              AddRecorder(world, "bystander");
            }},
           {"Target", [](World& world) { AddRecorder(world, "target"); }}});
  w.StartGame();
  EXPECT_EQ(w.ActiveScene().name, "Target");
  // Nothing from "Forward" is started, and its unkept objects are still disabled and destroyed
  // properly. "kept" passes through without an OnDisable, and its pending Start runs in the first
  // frame, ahead of the target's.
  EXPECT_EQ(Take(), (Lines{"kept.Awake", "kept.OnEnable", "forwarder.Awake", "forwarder.OnEnable",
                           "bystander.Awake", "bystander.OnEnable", "forwarder.OnDisable",
                           "forwarder.OnDestroy", "bystander.OnDisable", "bystander.OnDestroy",
                           "target.Awake", "target.OnEnable"}));
  w.Frame(0.1f);
  EXPECT_EQ(Take(), (Lines{"kept.Start", "target.Start", "kept.Update", "target.Update"}));
}

TEST_F(WorldTest, KeptObjectsSurviveLoadsWithTheirChildren) {
  World w(TwoScenes());
  w.StartGame();
  Recorder& music = AddRecorder(w, "music");
  AddRecorder(w, "note", &music.gameObject());
  w.KeepAcrossLoads(*w.Find("note"));  // keeps the whole tree from its root
  w.Frame(0.1f);
  w.LoadScene(1);
  w.Frame(0.1f);
  ASSERT_NE(w.Find("music"), nullptr);
  EXPECT_NE(w.Find("note"), nullptr);
  EXPECT_EQ(w.Find("old"), nullptr);
}

TEST_F(WorldTest, HiddenObjectsAreNotUpdatedNorFoundAndTheirRoutinesEnd) {
  World w;
  w.StartGame();
  Recorder& parent = AddRecorder(w, "parent");
  Recorder& child = AddRecorder(w, "child", &parent.gameObject());
  int ticks = 0;
  // The counter comes in as a parameter because a coroutine copies its parameters into its own
  // frame, whereas a lambda's captures stay in the closure object. The loop has no end of its own,
  // so only hiding the object can finish it here.
  auto ticking = [](int* count) -> Routine {
    for (;;) {
      ++*count;
      co_await NextFrame();
    }
  };
  RoutineHandle routine = child.StartRoutine(ticking(&ticks));
  w.Frame(0.1f);
  Take();
  parent.gameObject().SetActive(false);
  EXPECT_FALSE(child.gameObject().activeInHierarchy());
  EXPECT_TRUE(child.gameObject().activeSelf());
  // The routine ends inside SetActive itself, not at the next frame. Hiding the parent is enough,
  // although the child's own flag stays true.
  EXPECT_TRUE(routine->done);
  const int ticksWhenHidden = ticks;
  w.Frame(0.1f);
  EXPECT_EQ(ticks, ticksWhenHidden);
  EXPECT_EQ(w.Find("child"), nullptr);
  EXPECT_EQ(Take(), (Lines{"parent.OnDisable", "child.OnDisable"}));
  parent.gameObject().SetActive(true);
  w.Frame(0.1f);
  // Showing the tree again brings OnEnable only; Awake and Start are not repeated.
  EXPECT_EQ(Take(), (Lines{"parent.OnEnable", "child.OnEnable", "parent.Update", "child.Update"}));
  EXPECT_EQ(ticks, ticksWhenHidden) << "a routine ended by hiding does not come back";
}

TEST_F(WorldTest, SetActiveWithoutChangeFiresNothing) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  Take();
  r.gameObject().SetActive(true);
  EXPECT_TRUE(Take().empty());
}

TEST_F(WorldTest, InstantiateDeepCopiesAndTemplatesStayInert) {
  World w;
  w.StartGame();
  SceneObject& tmpl = w.CreateTemplate("Coin");
  tmpl.tag = "coin";
  tmpl.SetActive(false);
  tmpl.AddComponent<Recorder>()->label = "tmpl";
  // Created through the ordinary call, yet inert too, because its parent is a template.
  SceneObject& part = w.CreateObject("Shine", &tmpl);
  part.transform().SetLocalPosition({0, 1});
  part.AddComponent<Recorder>()->label = "shine";
  w.Frame(0.1f);
  EXPECT_TRUE(Take().empty()) << "a template is never woken or updated";
  EXPECT_EQ(w.Find("Coin"), nullptr);

  SceneObject& copy = w.Instantiate(tmpl, Vec2{3, 4}, 0.0f);
  EXPECT_EQ(copy.name, "Coin");
  EXPECT_EQ(copy.tag, "coin");
  EXPECT_TRUE(copy.activeSelf()) << "the copy is shown even from a hidden template";
  EXPECT_EQ(copy.transform().position(), (Vec2{3, 4}));
  ASSERT_EQ(copy.transform().childCount(), 1);
  // The part's local (0, 1) is kept by the copy, so under a parent at (3, 4) it lands at (3, 5).
  EXPECT_EQ(copy.transform().GetChild(0).transform().position(), (Vec2{3, 5}));
  Recorder* copied = copy.GetComponent<Recorder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, tmpl.GetComponent<Recorder>());
  EXPECT_EQ(copied->label, "tmpl");
  copied->label = "copy";
  EXPECT_EQ(tmpl.GetComponent<Recorder>()->label, "tmpl");
  // The labels are those of the template since fields are copied before the copy wakes; renaming
  // it to "copy" came after these lines were written.
  EXPECT_EQ(Take(), (Lines{"tmpl.Awake", "tmpl.OnEnable", "shine.Awake", "shine.OnEnable"}));
  EXPECT_EQ(w.Find("Coin"), &copy);
}

TEST_F(WorldTest, FindingFollowsCreationOrder) {
  World w;
  w.StartGame();
  std::vector<SceneObject*> made;
  for (int i = 0; i < 16; ++i) {
    SceneObject& card = w.CreateObject(std::to_string(i));
    card.tag = "PuzzleButton";
    made.push_back(&card);
  }
  made[5]->SetActive(false);
  std::vector<SceneObject*> found = w.FindAllWithTag("PuzzleButton");
  // The hidden card is left out of the search, so the expected list drops it too: 15 cards, still
  // in creation order.
  made.erase(made.begin() + 5);
  EXPECT_EQ(found, made);
  EXPECT_EQ(w.FindWithTag("PuzzleButton"), made[0]);
  EXPECT_EQ(w.FindObjectOfType<Recorder>(), nullptr);
}

// Two waits, 0.5 s and then 0.25 s, so "3" is due 0.75 s after the start. The log must outlive the
// routine, which keeps only the pointer.
Routine Steps(std::vector<std::string>* log) {
  log->push_back("1");
  co_await Wait(0.5);
  log->push_back("2");
  co_await Wait(0.25);
  log->push_back("3");
}

TEST_F(WorldTest, RoutineRunsEagerlyToItsFirstWaitThenByGameTime) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  std::vector<std::string> steps;
  RoutineHandle h = r.StartRoutine(Steps(&steps));
  // StartRoutine has already run the body up to its first wait, with no frame in between.
  EXPECT_EQ(steps, (Lines{"1"}));
  int frames = 0;
  while (steps.size() < 2) {
    w.Frame(1.0f / 60);
    ++frames;
  }
  // 0.5 s at 60 frames a second is 30 frames; the further 0.25 s takes 15 more, hence 45 below.
  EXPECT_EQ(frames, 30);
  while (steps.size() < 3) {
    w.Frame(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(frames, 45);
  EXPECT_TRUE(h->done);
  EXPECT_EQ(w.routineCount(), 0);
}

TEST_F(WorldTest, RoutinesResumeAfterUpdateInStartOrderAndNestedOnesFinishFirst) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  w.Frame(0.1f);
  Take();
  auto nested = [](std::vector<std::string>* log) -> Routine {
    // Waits for the whole inner routine, both of its waits included, so "after" can't come before
    // "3".
    co_await Steps(log);
    log->push_back("after");
  };
  std::vector<std::string> first;
  std::vector<std::string> second;
  r.StartRoutine(nested(&first));
  r.StartRoutine([](std::vector<std::string>* log) -> Routine {
    co_await NextFrame();
    log->push_back("next");
    Journal().push_back("routine");
  }(&second));
  w.Frame(0.1f);
  EXPECT_EQ(Take(), (Lines{"a.Update", "routine"}));
  EXPECT_EQ(second, (Lines{"next"}));
  // With the frame above this makes 1.1 s, well past the 0.75 s the inner routine needs.
  for (int i = 0; i < 10; ++i) w.Frame(0.1f);
  EXPECT_EQ(first, (Lines{"1", "2", "3", "after"}));
}

// The desktop loop sleeps until this: the soonest routine wait or delayed destroy still ahead.
TEST_F(WorldTest, NextTimedStepIsTheSoonestWaitOrDelayedDestroyAhead) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  w.Frame(0.1f);
  EXPECT_EQ(w.NextTimedStep(), kNone);
  std::vector<std::string> steps;
  // The wait sits in the inner routine, so this also checks that a nested wait is seen through the
  // outer one.
  r.StartRoutine([](std::vector<std::string>* log) -> Routine { co_await Steps(log); }(&steps));
  r.StartRoutine([]() -> Routine {
    for (;;) co_await NextFrame();
  }());
  EXPECT_DOUBLE_EQ(w.NextTimedStep(), Time::now() + 0.5) << "a frame's wait is no timed step";
  w.Destroy(w.CreateObject("spark"), 0.2f);
  // A tolerance is needed because the delay is a float, and 0.2f is not exactly 0.2 once widened
  // to double.
  EXPECT_NEAR(w.NextTimedStep(), Time::now() + 0.2, 1e-6);
  w.SetGamePaused(true);
  EXPECT_EQ(w.NextTimedStep(), kNone) << "paused, nothing falls due";
  w.SetGamePaused(false);
  const double waitEnds = Time::now() + 0.5;
  for (int i = 0; i < 3; ++i) w.Frame(0.1f);
  EXPECT_DOUBLE_EQ(w.NextTimedStep(), waitEnds) << "the destroy is done";
  for (int i = 0; i < 3; ++i) w.Frame(0.1f);
  // Six frames put the clock at about 0.6 s: past the first wait and short of 0.75 s, so "2" is
  // logged and "3" is still ahead.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NEAR(w.NextTimedStep(), waitEnds + 0.25, 1e-6) << "the second wait, from the first's end";
}

TEST_F(WorldTest, StopAllRoutinesEndsThemAndDisablingTheComponentDoesNot) {
  World w;
  w.StartGame();
  Recorder& r = AddRecorder(w, "a");
  std::vector<std::string> steps;
  RoutineHandle h = r.StartRoutine(Steps(&steps));
  r.SetEnabled(false);
  // One frame more than the 30 that the first wait needs, so "2" must have come even though the
  // component is disabled.
  for (int i = 0; i < 31; ++i) w.Frame(1.0f / 60);
  EXPECT_EQ(steps.size(), 2u) << "only hiding or destroying the object ends a routine";
  r.StopAllRoutines();
  EXPECT_TRUE(h->done);
  // Half a second, twice the remaining wait: had the routine survived, "3" would be there by now.
  for (int i = 0; i < 30; ++i) w.Frame(1.0f / 60);
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(WorldTest, AThrowingHandlerIsLoggedOnceAndTheFrameGoesOn) {
  World w;
  w.StartGame();
  AddRecorder(w, "bad").throwInUpdate = true;
  AddRecorder(w, "good");
  Recorder& host = AddRecorder(w, "host");
  std::vector<std::string> steps;
  host.StartRoutine([](std::vector<std::string>* log) -> Routine {
    // Without this wait the throw would happen inside StartRoutine, which runs eagerly, and not in
    // the frame's turn for routines.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
    log->push_back("never");
  }(&steps));
  Take();
  w.Frame(0.1f);
  EXPECT_EQ(Take(), (Lines{"bad.Start", "good.Start", "host.Start", "bad.Update", "good.Update",
                           "host.Update"}));
  // One error from the failed Update and one from the routine, both in the same frame. The failed
  // routine is dropped, so it can't be resumed and fail again.
  ASSERT_EQ(Log::ErrorCount(), 2);
  EXPECT_TRUE(Log::Contains("Recorder.Update on \"bad\": boom", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("routine broke", LogLevel::Error));
  EXPECT_EQ(w.routineCount(), 0);
  for (const LogLine& line : Log::Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

TEST_F(WorldTest, QuitDestroysEverythingIncludingKeptObjects) {
  World w(TwoScenes());
  w.StartGame();
  Recorder& kept = AddRecorder(w, "kept");
  w.KeepAcrossLoads(kept.gameObject());
  w.Frame(0.1f);
  Take();
  w.RequestQuit();
  w.Frame(0.1f);
  EXPECT_FALSE(w.running());
  const Lines journal = Take();
  // Looks for single lines instead of comparing the whole journal, so the order among the
  // destroyed objects is left open here.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "kept.OnDestroy"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "old.OnDisable"), journal.end());
  EXPECT_TRUE(w.objects().empty());
}

// Notes its fixed steps and input turns in the journal.
class StepRecorder : public Subsystem {
 public:
  void FixedStep(float) override { Journal().push_back("fixed"); }
  void DispatchInput() override { Journal().push_back("input"); }
};

// What keeps running while the game is paused: the pause panel's own handler.
class PausePanel : public Behaviour<PausePanel> {
 public:
  bool RunsWhilePaused() const override { return true; }
  void Update() override { Journal().push_back("panel.Update"); }
};

TEST_F(WorldTest, APausedFrameStandsStillButForStartsTheUiAndWhatRunsWhilePaused) {
  World w(TwoScenes());
  StepRecorder steps;
  w.AddSubsystem(&steps);
  w.StartGame();
  Recorder& game = AddRecorder(w, "game");
  w.CreateObject("panel").AddComponent<PausePanel>();
  std::vector<std::string> routine;
  game.StartRoutine(Steps(&routine));
  // Uses up 0.1 s of the routine's 0.5 s wait before the pause; the count after resuming depends
  // on it.
  w.Frame(0.1f);
  Take();

  w.SetGamePaused(true);
  const double frozenAt = Time::now();
  AddRecorder(w, "late");
  Take();
  w.Frame(0.1f);
  // A new object is still started while paused. "input" shows that the UI keeps its turn, and
  // "game.Update" and "fixed" are absent.
  EXPECT_EQ(Take(), (Lines{"late.Start", "input", "panel.Update"}));
  // Ten seconds of paused frames, far longer than the routine's wait, so any leak of time into the
  // game clock would wake it.
  for (int i = 0; i < 600; ++i) w.Frame(1.0f / 60);
  EXPECT_EQ(Time::now(), frozenAt);
  EXPECT_EQ(Time::delta(), 0.0f);
  EXPECT_EQ(routine, (Lines{"1"}));
  const Lines journal = Take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "fixed"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "game.Update"), 0);

  // Resumed, the routine's wait goes on from where it stood: 0.4 s of its 0.5 s were left.
  w.SetGamePaused(false);
  // Brings the wait to 0.4 s of 0.5 s; the single frame after it completes the half second.
  for (int i = 0; i < 3; ++i) w.Frame(0.1f);
  EXPECT_EQ(routine, (Lines{"1"}));
  w.Frame(0.1f);
  EXPECT_EQ(routine, (Lines{"1", "2"}));

  // Leaving the scene ends the pause: the next scene plays.
  w.SetGamePaused(true);
  w.LoadScene("Second");
  w.Frame(0.1f);
  EXPECT_FALSE(w.gamePaused());
  // The world was given the address of a local declared after it, which is therefore destroyed
  // first; it has to be taken out before that happens.
  w.RemoveSubsystem(&steps);
}

}  // namespace
}  // namespace engine
