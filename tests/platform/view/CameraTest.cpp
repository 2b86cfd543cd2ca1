/*
 * Checks which camera counts as the main one, and the chain of conversions from window pixels to
 * canvas pixels to world units. Letterbox covers the first step, fitting the canvas into a window
 * with bars, and Camera covers the second with its size and position. Points are sent through both
 * steps and back, and compared within a small tolerance because the arithmetic is in floats.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/view/Camera.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/Letterbox.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

using CameraTest = ViewFixture;

TEST_F(CameraTest, MainIsTheFirstShownCameraAndFollowsShowingAndHiding) {
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject& first = world->CreateObject("Main Camera");
  Camera* a = first.AddComponent<Camera>();
  SceneObject& second = world->CreateObject("Other Camera");
  Camera* b = second.AddComponent<Camera>();
  // Both cameras are shown, and the one created first wins.
  EXPECT_EQ(Camera::main(), a);
  first.SetActive(false);
  EXPECT_EQ(Camera::main(), b);
  first.SetActive(true);
  EXPECT_EQ(Camera::main(), a) << "creation order decides, not the order of showing";
  world->Destroy(first);
  Frame();
  EXPECT_EQ(Camera::main(), b);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForSeveralSizesAndPositions) {
  Camera* camera = world->CreateObject("Main Camera").AddComponent<Camera>();
  struct Case {
    float size;
    Vec2 position;
  };
  for (const Case& c : {Case{5.0f, {0, 0}}, Case{2.5f, {3, -1}}, Case{12.0f, {-7.5f, 40}}}) {
    SCOPED_TRACE(c.size);
    camera->orthographicSize = c.size;
    camera->transform().SetPosition(c.position);
    // orthographicSize is half the height of the view in world units, and the width follows from
    // the canvas's shape: for 5 it is 5 * 1080 / 1920 = 2.8125.
    const float halfWidth = c.size * kCanvasWidth / kCanvasHeight;
    ExpectNear(camera->ScreenToWorld({kCanvasWidth / 2, kCanvasHeight / 2}), c.position);
    // Canvas y grows downwards and world y upwards, so the canvas's origin maps to the upper left
    // of the view, at +size in y.
    ExpectNear(camera->ScreenToWorld({0, 0}), c.position + Vec2{-halfWidth, c.size});
    ExpectNear(camera->ScreenToWorld({kCanvasWidth, kCanvasHeight}),
               c.position + Vec2{halfWidth, -c.size});
    // The last point lies outside the canvas; the conversion must carry it through without
    // clamping.
    for (Vec2 px : {Vec2{10, 20}, Vec2{1000, 1500}, Vec2{-50, 2000}}) {
      ExpectNear(camera->WorldToScreen(camera->ScreenToWorld(px)), px);
    }
  }
}

TEST_F(CameraTest, WindowToCanvasToWorldUnderLetterboxing) {
  Camera* camera = world->CreateObject("Main Camera").AddComponent<Camera>();
  camera->orthographicSize = 5.0f;
  struct Case {
    const char* shape;
    int width, height;
    float scale;
    Vec2 offset;
  };
  // The smaller ratio sets the scale. For 1920 x 1080 that is 1080 / 1920 = 0.5625, which makes
  // the canvas 1080 * 0.5625 = 607.5 wide and leaves 656.25 on each side. For 540 x 1200 it is
  // 0.5, so the canvas is 960 high with 120 above and below.
  const Case cases[] = {
      {"exact portrait", 540, 960, 0.5f, {0, 0}},
      {"wide: bars left and right", 1920, 1080, 1080.0f / 1920.0f, {(1920 - 607.5f) / 2, 0}},
      {"tall: bars top and bottom", 540, 1200, 0.5f, {0, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    EXPECT_NEAR(box.scale, c.scale, kTolerance);
    ExpectNear(box.offset, c.offset);
    // The window's centre is the canvas's centre, which is where the camera looks.
    const Vec2 windowCentre{c.width / 2.0f, c.height / 2.0f};
    ExpectNear(box.WindowToCanvas(windowCentre), {kCanvasWidth / 2, kCanvasHeight / 2});
    ExpectNear(camera->ScreenToWorld(box.WindowToCanvas(windowCentre)), {0, 0});
    // The canvas's top-left corner sits at the end of the bars, the view's top-left corner.
    ExpectNear(box.WindowToCanvas(c.offset), {0, 0});
    ExpectNear(camera->ScreenToWorld(box.WindowToCanvas(c.offset)),
               {-5.0f * kCanvasWidth / kCanvasHeight, 5.0f});
    // In the two windows with bars this point lies in a bar, off the canvas, and must still come
    // back exactly.
    ExpectNear(box.CanvasToWindow(box.WindowToCanvas({13, 17})), {13, 17});
  }
}

TEST(LetterboxTest, MinimisedWindowStillGivesAUsableScale) {
  // A scale of zero would make the conversion back to the canvas divide by zero, so a window
  // without area must still get a positive one.
  const Letterbox box = Letterbox::Fit(0, 0);
  EXPECT_GT(box.scale, 0.0f);
  const Vec2 p = box.WindowToCanvas({0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine
