/*
 * Derives world position, scale and rotation by recursing up the parents on each call; only local
 * values are stored, so nothing needs refreshing when a parent moves. The world setters convert
 * back through the parent's inverse. The rect setters move one corner and keep the opposite one
 * fixed.
 */
#include "engine/core/transform.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {

Vector3 Divide(Vector3 a, Vector3 b) {
  // An axis scaled to zero has no inverse, so it gives 0 instead of infinity or NaN.
  auto safe = [](float n, float d) { return d != 0 ? n / d : 0.0f; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + Vector3::RotateZ(Vector3::Scale(lossyScale(), local), rotationZ());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order. Unrotated, with position 10 and scale 2, world x 14
  // gives (14 - 10) / 2 = 2.
  return Divide(Vector3::RotateZ(world - position(), -rotationZ()), lossyScale());
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

float Transform::rotationZ() const {
  const Transform* p = parent();
  return p != nullptr ? p->rotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
  const Transform* p = parent();
  localRotationZ = p != nullptr ? worldDegrees - p->rotationZ() : worldDegrees;
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // With size 100, pivot 0.5 and position 0 the offsets are -50 and 50. Setting the minimum to -30
  // gives delta 20, size 80 and position 10, so the maximum stays 50.
  const Vector2 delta = value - offsetMin();
  sizeDelta = sizeDelta - delta;
  anchoredPosition = anchoredPosition + Vector2{delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 delta = value - offsetMax();
  sizeDelta = sizeDelta + delta;
  anchoredPosition = anchoredPosition + Vector2{delta.x * pivot.x, delta.y * pivot.y};
}

}  // namespace engine
