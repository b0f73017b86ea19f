#pragma once
// The profile as the app reaches it: its manager, started after the player
// record, and its popup's template; it hears the level run's win and lose
// events.

#include "game/features/feature.hpp"

namespace Velmora::Features::Profile {

Feature& ProfileFeature();

}  // namespace Velmora::Features::Profile
