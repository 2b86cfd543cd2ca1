#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalDateTime.h"
#include "platform/services/Services.h"
#include "platform/view/Input.h"

// What every headless test of the game starts from: no sound device, a cleared log that does
// not echo, Random seeded with 7, no input held, fresh recording services, and the local clock
// a settable one at 2026-12-22 08:30:00 (a test moves it with `clock`). A fixture derived from
// this calls its SetUp first and its TearDown last.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kSeed = 7;

  void SetUp() override {
    engine::Mixer::Install(nullptr);
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    engine::Random::Seed(kSeed);
    engine::Input::Reset();
    engine::Services::Reset();
    clock.Set(*engine::LocalDateTime::Parse("2026-12-22 08:30:00"));
    engine::Clock::Install(&clock);
  }
  void TearDown() override {
    engine::Clock::Install(nullptr);
    engine::Services::Reset();
    engine::Log::SetEcho(true);
  }

  engine::ManualClock clock;
};
