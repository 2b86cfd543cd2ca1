#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/view/Canvas.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/RectTransform.h"

namespace engine {

// A clean headless world with the input dispatch, a canvas at the origin, and frames of 1/60 s.
// Taps and typing go through the real input path: fed to Input, dispatched in a frame.
class ViewFixture : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(7);
    Input::Reset();
    world = std::make_unique<World>();
    world->StartGame();
    world->AddSubsystem(&dispatch);
    canvas = &world->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    world->RemoveSubsystem(&dispatch);
    world.reset();
    Input::Reset();
    Log::SetEcho(true);
  }

  void Frame() { world->Frame(kFrameSeconds); }

  // Press in one frame, release in the next, as a finger does.
  void Tap(Vec2 canvasPx) {
    Input::FeedPointerButton(0, true, canvasPx);
    Frame();
    Input::FeedPointerButton(0, false, canvasPx);
    Frame();
  }
  // Each character's key held for one frame together with its text, as a keyboard types.
  void Type(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
      size_t n = 1;
      while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
      const auto key = KeyForCharacter(utf8[i]);
      if (key) Input::FeedKey(*key, true);
      Input::FeedText(utf8.substr(i, n));
      Frame();
      if (key) Input::FeedKey(*key, false);
      i += n;
    }
  }
  void PressKey(Key key) {
    Input::FeedKey(key, true);
    Frame();
    Input::FeedKey(key, false);
    Frame();
  }

  // A UI element under `parent` (the canvas by default), centred at `center` canvas px.
  SceneObject& AddElement(const std::string& name, Vec2 center, Vec2 size,
                          SceneObject* parent = nullptr) {
    SceneObject& o = world->CreateObject(name, parent ? parent : canvas);
    o.transform().SetLocalPosition(center);
    o.AddComponent<RectTransform>()->size = size;
    return o;
  }

  InputDispatch dispatch;
  std::unique_ptr<World> world;
  SceneObject* canvas = nullptr;
};

}  // namespace engine
