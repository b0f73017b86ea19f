/*
 * Turns a sharp enough turn into a short line that fades and then destroys its own object. The
 * manager checks the angle, makes the mark and passes Init the two end points; from there the
 * tween alone drives the mark.
 */
#include "game/gameplay/skid_mark.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace Velmora::Gameplay {

void SkidMark::Init(engine::Vector3 start, engine::Vector3 end) {
  points = {start, end};
  // The callbacks hold a handle, not a raw pointer, and test it, since the mark can be destroyed
  // before its tween ends.
  engine::Handle<SkidMark> self(this);
  engine::Tweens::Fade([self] { return self ? self->color.a : 0.0f; },
                       [self](float alpha) {
                         if (self) self->color.a = alpha;
                       },
                       0.0f, fadeDuration)
      .SetDelay(fadeDelay)
      .SetTarget(this)
      .OnComplete([self] {
        if (self) engine::Destroy(&self->gameObject());
      });
}

void SkidMarkManager::Awake() {
  if (!instance_) {
    instance_ = this;
    return;
  }
  if (instance_.get() != this) engine::Destroy(&gameObject());
}

SkidMark* SkidMarkManager::SpawnSkidMark(engine::Vector3 position, float angle) {
  // The sign is ignored: with the default of 30, turns of 30 and -45 pass and 29 does not.
  if (std::abs(angle) < minTurnAngleToSpawn || !skidMarkTemplate) return nullptr;
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  const engine::Vector3 along{std::cos(radians), std::sin(radians), 0};
  SkidMark* mark = engine::Instantiate(skidMarkTemplate, nullptr);
  if (mark == nullptr) return nullptr;
  mark->transform().localPosition = {0, 0, 0};
  mark->Init(position - along * 0.25f, position + along * 0.25f);
  return mark;
}

}  // namespace Velmora::Gameplay
