#include "engine/input/physics_raycast.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/camera.hpp"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Vector3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  // The lower and left edges belong to the box, the upper and right ones do
  // not, so boxes laid edge to edge never both take a point.
  const float left = offset.x - std::abs(size.x) / 2, bottom = offset.y - std::abs(size.y) / 2;
  return local.x >= left && local.x < left + std::abs(size.x) && local.y >= bottom &&
         local.y < bottom + std::abs(size.y);
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  const Camera* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return;
  const float cameraZ = camera->transform().position().z;
  std::vector<BoxCollider2D*> hits;
  for (BoxCollider2D* collider : FindAll<BoxCollider2D>()) {
    if (!collider->isActiveAndEnabled()) continue;
    // At the collider's own depth, so a perspective camera finds it too.
    const float depth = collider->transform().position().z - cameraZ;
    if (!camera->orthographic && depth <= 0) continue;
    const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth});
    if (collider->OverlapPoint({world.x, world.y})) hits.push_back(collider);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  for (std::size_t i = 0; i < hits.size(); ++i)
    results.push_back({&hits[i]->gameObject(), this, static_cast<int>(hits.size() - i), eventData.position});
}

}  // namespace engine
