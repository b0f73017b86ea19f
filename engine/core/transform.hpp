#pragma once
// Transform: position, scale and rotation about Z of a GameObject, local to its
// parent; RectTransform adds what UI layout reads (anchors, pivot, size,
// offsets). Owned by its GameObject; the hierarchy itself lives on GameObject.
// Leaves out: 3D rotation, layout solving (anchored values are stored, not laid out).

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  virtual ~Transform() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vector3 localPosition{};
  Vector3 localScale{1, 1, 1};
  float localRotationZ = 0;  // degrees, counter-clockwise

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  GameObject* owner_;
};

class RectTransform : public Transform {
 public:
  using Transform::Transform;
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const { return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
  Vector2 offsetMax() const {
    return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
  }
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
};

}  // namespace engine
