#pragma once
// The app's reward flights: the particle system with what it flies (the item
// catalogue "Config/ItemSO", a pool of item views, a container drawn over
// every popup, the authored easing curves), so rewards fly into the header
// and its counters count up when they land.

#include "engine/core/game_object.hpp"
#include "game/ui/velmora_particle_system.hpp"

namespace Velmora::App {

// A catalogue that does not load is logged; icons then fly without pictures.
Particles::VelmoraParticleSystem* CreateRewardFlights(engine::GameObject* parent);

}  // namespace Velmora::App
