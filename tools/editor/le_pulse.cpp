/*
 * Plays and stops the selection pulse on a transform's scale.
 */
#include "tools/editor/le_pulse.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::LevelEditor {

void StopPulse(engine::Transform& transform) {
  // Killed first: a pulse stopped halfway leaves the scale between 1 and the peak, and a live
  // tween could overwrite the reset.
  engine::Tweens::KillTarget(transform);
  transform.localScale = {1, 1, 1};
}

void Pulse(engine::Transform& transform, float peak, float up, float down) {
  StopPulse(transform);
  engine::Sequence pulse = engine::Sequence::Create();
  pulse.Append(engine::Tweens::Scale(transform, peak, up));
  pulse.Append(engine::Tweens::Scale(transform, 1.f, down));
  // Without this target KillTarget would not find the sequence.
  pulse.SetTarget(&transform.gameObject());
}

}  // namespace Velmora::LevelEditor
