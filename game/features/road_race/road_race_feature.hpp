#pragma once
// The road race as the app reaches it: its manager, its entries in the event
// flows, its panel in every lose-progress row; a won level moves the runner
// through the level run's win progress event once the player has joined.

#include <memory>

#include "game/features/feature.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceTimeBasedEvent;

// The live event with its home icon; its config and record are taken from the
// scene's manager when it starts.
std::unique_ptr<RoadRaceTimeBasedEvent> CreateRoadRaceEvent();

Feature& RoadRaceFeature();

}  // namespace Velmora::Features::RoadRace
