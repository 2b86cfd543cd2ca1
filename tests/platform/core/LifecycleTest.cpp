#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes every moment it sees, prefixed by its label.
class Recorder : public Behaviour<Recorder> {
 public:
  std::string label;
  bool throwInUpdate = false;
  std::string loadInAwake;

  void Awake() override {
    Note("Awake");
    if (!loadInAwake.empty()) LoadScene(loadInAwake);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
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
  r->label = name;
  return *r;
}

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
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  w.Frame(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

}  // namespace
}  // namespace engine
