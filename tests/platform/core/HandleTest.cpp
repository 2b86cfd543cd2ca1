#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

class Bowl : public Behaviour<Bowl> {
 public:
  int water = 0;
};

// Dereferencing a handle whose target is gone stops a debug build at once, naming the object
// by the name it last had, instead of reading through a null pointer.
TEST(HandleTest, DereferencingAnEmptyHandleNamesWhatItReferredTo) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is the debug builds'";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Log::SetEcho(false);
  World w;
  w.StartGame();
  SceneObject& object = w.CreateObject("Bowl");
  const Handle<Bowl> bowl = HandleTo(object.AddComponent<Bowl>());
  const Handle<SceneObject> held = object.handle();
  object.name = "Full Bowl";
  w.Destroy(object);
  w.Frame(0.1f);

  EXPECT_DEATH((void)bowl->water, "\"Full Bowl\" no longer exists");
  EXPECT_DEATH((void)(*held).name, "\"Full Bowl\" no longer exists");
  EXPECT_DEATH((void)Handle<Bowl>()->water, "never set");
  EXPECT_EQ(bowl.get(), nullptr);  // reading without dereferencing stays quiet
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
