#pragma once
// Camera: the game's view of the world, looking along +z. An orthographic
// camera shows 2 x orthographicSize world units of height across the screen,
// and aspect x that of width; a perspective one spreads fieldOfView (vertical,
// degrees) instead. Screen points are pixels of the Screen (engine/time/
// application.hpp) with (0, 0) at the lower-left corner; their z is the
// distance in front of the camera. The transform's Z rotation rolls the view;
// its scale does not change it.
// Leaves out: rendering, viewport rects, culling, target textures, 3-D
// rotation. Camera::main() is the first camera on an active object, enabled
// and flagged `isMainCamera`, in creation order.
// Ownership: a component, owned by its GameObject.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool isMainCamera = false;  // the "main camera" tag

  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  // Screen width over height; 1 when the screen has no size.
  float aspect() const;

  // A screen with no size is logged as an error; the camera's own position
  // (plus the depth) stands in for the answer.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 private:
  // Half the view's world height at this distance in front of the camera.
  float HalfHeightAt(float distance) const;
  bool ScreenHasSize() const;
};

}  // namespace engine
