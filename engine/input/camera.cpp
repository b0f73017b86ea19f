/*
 * Converts points between screen pixels and the world for a camera that looks along +z, taking
 * only its rotation about z into account. Both directions scale by HalfHeightAt, so at equal depth
 * one undoes the other. When no mapping is possible they log an error and return a fallback that
 * keeps the depth.
 */
#include "engine/input/camera.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/time/application.hpp"

namespace engine {
// With several candidates the earliest created wins, since FindAll lists in creation order.
Camera* Camera::main() {
  for (Camera* camera : FindAll<Camera>())
    if (camera->isMainCamera && camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

float Camera::aspect() const {
  return ScreenHasSize() ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

bool Camera::ScreenHasSize() const { return Screen::width > 0 && Screen::height > 0; }

float Camera::HalfHeightAt(float distance) const {
  if (orthographic) return orthographicSize;
  // fieldOfView is the full vertical angle in degrees, so dividing by 360 gives half of it in
  // radians: 60 degrees at distance 10 gives about 5.77.
  return distance * static_cast<float>(std::tan(fieldOfView * std::numbers::pi / 360.0));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 origin = transform().position();
  if (!ScreenHasSize()) {
    Log::Error("Camera '" + name() + "': the screen has no size; cannot map a screen point");
    return origin + Vector3{0, 0, screen.z};
  }
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  const float halfH = HalfHeightAt(screen.z), halfW = halfH * w / h;
  // Pixels become -1 to 1 around the centre: x = 600 on a width of 800 gives 0.5, halfway to the
  // right edge.
  const Vector3 offset{(screen.x / w * 2 - 1) * halfW, (screen.y / h * 2 - 1) * halfH, 0};
  return origin + Vector3::RotateZ(offset, transform().rotationZ()) + Vector3{0, 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 origin = transform().position();
  const float depth = world.z - origin.z;
  const float halfH = HalfHeightAt(depth);
  // In perspective a point level with the camera has depth 0 and so no half height, which would
  // mean dividing by zero below.
  if (!ScreenHasSize() || halfH == 0) {
    Log::Error("Camera '" + name() + "': the screen or the view has no size; cannot map a world point");
    return {0, 0, depth};
  }
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // The opposite angle undoes the camera's turn, so that x and y line up with the screen axes.
  const Vector3 local = Vector3::RotateZ(world - origin, -transform().rotationZ());
  const float halfW = halfH * w / h;
  return {(local.x / halfW + 1) * w / 2, (local.y / halfH + 1) * h / 2, depth};
}

}  // namespace engine
