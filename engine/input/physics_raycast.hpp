#pragma once
// Scene objects under the pointer: the 2-D side of the event system's raycast.
//   BoxCollider2D      a box in its object's plane, `size` around `offset`
//                      (both in the object's local units, so the object's
//                      scale and Z rotation turn and stretch it)
//   Physics2DRaycaster a raycaster on a camera's object: it maps the pointer's
//                      screen point through that camera to each collider's
//                      depth and hits every collider active, enabled and
//                      holding that point (an orthographic camera sees every
//                      depth, a perspective one only what lies in front)
//
// Hits come nearest the camera first (the least world z), colliders at one
// depth in creation order. A collider with a zero scale on either axis is
// never hit. EventSystem::RaycastAll puts UI hits before these (a
// screen-space overlay draws over the world).
// Leaves out: rigid bodies, other collider shapes, layers and event masks,
// sorting by sprite order, physics queries beyond a point.
// Ownership: components owned by their GameObjects.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/input/ui_raycast.hpp"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vector2 size{1, 1};
  Vector2 offset{};

  // Whether the world point (x, y; z is not read) lies inside the box.
  bool OverlapPoint(Vector2 world) const;
};

class Physics2DRaycaster : public BaseRaycaster {
 public:
  // Without a Camera on its object it hits nothing.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};

}  // namespace engine
