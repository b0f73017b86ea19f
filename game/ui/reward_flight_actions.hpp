#pragma once
// What the reward flights do on the way, shared by the particle system and
// its two-stage factory: where a header view's icons land, what an arrival
// does to a header view or to a plain transform, and the header's count-up
// and lives freeze as start and completion actions. Every action holds its
// target weakly: a target gone by then is skipped.

#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/particle_task_params.hpp"
#include "kit/data/item.hpp"

class GameHeaderMiscView;

namespace Velmora::Particles {

// The view of that type, or null (logged) when there is no header or view.
GameHeaderMiscView* HeaderViewOf(UI::Header::GameHeaderController* controller, UI::Header::HeaderViewType type);
// The view's icon, read now; `fallback` (the start) when there is no view.
engine::Vector3 LandingPoint(GameHeaderMiscView* view, engine::Vector3 fallback);
// The view's punch, sound and haptic.
std::function<void()> ViewHit(GameHeaderMiscView* view);
// A punch of the transform's scale by 0.3 over 0.25 s, the light haptic and the hit sound.
std::function<void()> TransformHit(engine::Transform* destination);
// The view counting `type` runs up the last `amount` 0.7 s after the flight starts.
std::function<void()> CountUp(UI::Header::GameHeaderController* controller, ZIDeroRor::Data::ItemType type, int amount);
// The lives view stops its refresh while the flight runs and catches up at its end.
void FreezeLives(ParticleItemUITaskParams& params, GameHeaderMiscView* livesView);

}  // namespace Velmora::Particles
