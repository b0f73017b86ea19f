#pragma once
// The editor's selection pulse: the scale up to `peak` and back to 1, one
// sequence keyed by the transform's object, so that stopping that object's
// tweens stops it. A pulse always starts from rest: scale 1, nothing playing.

#include "engine/core/transform.hpp"

namespace Velmora::LevelEditor {

// Stops the object's tweens and puts its scale back to 1.
void StopPulse(engine::Transform& transform);
// From rest, up to `peak` in `up` seconds and back to 1 in `down`.
void Pulse(engine::Transform& transform, float peak, float up, float down);

}  // namespace Velmora::LevelEditor
