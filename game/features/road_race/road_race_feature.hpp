#pragma once
// The road race as the app reaches it: its manager, its entries in the event
// flows, its panel in every lose-progress row; a won level moves the runner
// through the level run's win progress event once the player has joined.

#include "game/features/feature.hpp"

namespace Velmora::Features::RoadRace {

Feature& RoadRaceFeature();

}  // namespace Velmora::Features::RoadRace
