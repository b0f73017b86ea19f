/*
 * Checks the camera's conversions between screen pixels and world points, its aspect ratio and the
 * choice of main camera. The tests set the size of the shared Screen, build cameras through one
 * helper and compare points within a small tolerance. Conversions are run in both directions where
 * the table allows it, so an error in one direction cannot hide behind the other.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/camera.hpp"
#include "engine/time/application.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class CameraTest : public EngineFixture {
 protected:
  // Screen's size is static and outlives a test, so it is saved here and put back in the
  // destructor. Otherwise the 0 x 0 screen set below would reach whichever test runs next.
  CameraTest() { savedWidth_ = Screen::width;
    savedHeight_ = Screen::height; }
  ~CameraTest() override { Screen::SetResolution(savedWidth_, savedHeight_); }

  Camera* MakeCamera(Vector3 at, float size) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().localPosition = at;
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
  }

 private:
  int savedWidth_ = 0, savedHeight_ = 0;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

}  // namespace

TEST_F(CameraTest, OrthographicScreenToWorldAndBack) {
  struct Case {
    int width, height;
    Vector3 camera;
    float size;
    float roll;
    Vector3 screen;
    Vector3 world;
  };
  // With size 9 on a 1080 x 1920 screen, half the height is 9 and half the width is 9 * 1080 /
  // 1920 = 5.0625, so the lower-left pixel maps to (2 - 5.0625, 1 - 9). The screen z is added to
  // the camera's z: -10 + 10 = 0 in the fourth row.
  const Case cases[] = {
      // The centre of the screen is the camera's position, at the depth asked.
      {1080, 1920, {2, 1, -10}, 9, 0, {540, 960, 0.3f}, {2, 1, -9.7f}},
      {1080, 1920, {2, 1, -10}, 9, 0, {0, 0, 0}, {2 - 5.0625f, -8, -10}},
      {1080, 1920, {2, 1, -10}, 9, 0, {1080, 1920, 0}, {2 + 5.0625f, 10, -10}},
      {1080, 1920, {2, 1, -10}, 9, 0, {1080, 0, 10}, {2 + 5.0625f, -8, 0}},
      // A landscape screen shows more width than height.
      {1920, 1080, {0, 0, -10}, 5, 0, {0, 540, 0}, {-5 * 16.0f / 9, 0, -10}},
      // A camera rolled a quarter turn counter-clockwise sees screen right as world up.
      {1080, 1920, {0, 0, -10}, 9, 90, {1080, 960, 0}, {0, 5.0625f, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " screen (" << c.screen.x << "," << c.screen.y << ")");
    Screen::SetResolution(c.width, c.height);
    Camera* camera = MakeCamera(c.camera, c.size);
    camera->transform().localRotationZ = c.roll;
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    DestroyImmediate(&camera->gameObject());
  }
  EXPECT_FALSE(log.ContainsPart("Camera"));
}

TEST_F(CameraTest, AspectFollowsTheScreenAndAScreenWithoutSizeIsAnError) {
  Camera* camera = MakeCamera({3, 4, -10}, 9);
  Screen::SetResolution(1080, 1920);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
  EXPECT_EQ(camera->pixelWidth(), 1080);

  Screen::SetResolution(0, 0);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  // The pixel (10, 10) has no influence here; only the depth is used, giving z = -10 + 0.3 = -9.7.
  ExpectNear(camera->ScreenToWorldPoint({10, 10, 0.3f}), {3, 4, -9.7f});
  EXPECT_TRUE(log.ContainsPart("the screen has no size"));
}

TEST_F(CameraTest, PerspectiveSpreadsWithDistance) {
  Screen::SetResolution(1000, 1000);
  Camera* camera = MakeCamera({0, 0, -10}, 5);
  camera->orthographic = false;
  camera->fieldOfView = 90;  // half the view's height equals the distance
  ExpectNear(camera->ScreenToWorldPoint({1000, 1000, 10}), {10, 10, 0});
  ExpectNear(camera->ScreenToWorldPoint({1000, 1000, 2}), {2, 2, -8});
  // At distance 10 half the view is 10 units wide, so x = 5 lies halfway from the centre to the
  // right edge: 500 + 250 = 750.
  ExpectNear(camera->WorldToScreenPoint({5, 0, 0}), {750, 500, 10});
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera({}, 5);
  Camera* first = MakeCamera({}, 5);
  Camera* second = MakeCamera({}, 5);
  first->isMainCamera = second->isMainCamera = true;
  EXPECT_EQ(Camera::main(), first);
  // The two ways of dropping out are tried in turn: first an inactive game object, then a disabled
  // component on an object that is still active.
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_FALSE(untagged->isMainCamera);
}
