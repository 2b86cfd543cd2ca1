/*
 * Runs override strings and a GPU flag through ParseRendererOverride and ChooseRenderer, comparing
 * the chosen kind and the number of errors logged, then checks two video driver names that count
 * as having no GPU.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/sdl/RendererChoice.h"

namespace engine {
namespace {

class RendererChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(RendererChoiceTest, OverrideWinsAndUnknownValuesFallBackToTheMachine) {
  struct Case {
    const char* env;
    bool hasGpu;
    RendererKind expected;
    bool logsError;
  };
  // Names match by exact case: "Software" on a machine with a GPU is unknown, so it gives
  // Accelerated and one error, while "software" gives Software and none.
  const Case cases[] = {
      {nullptr, false, RendererKind::Software, false},
      {nullptr, true, RendererKind::Accelerated, false},
      {"", true, RendererKind::Accelerated, false},
      {"software", true, RendererKind::Software, false},
      {"accelerated", false, RendererKind::Accelerated, false},
      {"Software", true, RendererKind::Accelerated, true},
      {"gpu", false, RendererKind::Software, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env ? c.env : "(unset)");
    // The error count is compared exactly, so an error left by the previous case would fail this
    // one.
    Log::Clear();
    EXPECT_EQ(ChooseRenderer(ParseRendererOverride(c.env), c.hasGpu), c.expected);
    EXPECT_EQ(Log::ErrorCount(), c.logsError ? 1 : 0);
    if (c.logsError) {
      EXPECT_TRUE(Log::Contains("renderer:", LogLevel::Error));
    }
  }
}

TEST_F(RendererChoiceTest, OffscreenVideoDriversHaveNoGpu) {
  EXPECT_FALSE(MachineHasGpu("offscreen"));
  EXPECT_FALSE(MachineHasGpu("dummy"));
}

}  // namespace
}  // namespace engine
