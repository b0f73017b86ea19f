#pragma once
// The road race's popups and its home icon, as their templates build them.

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "game/features/road_race/road_race_icon.hpp"

namespace Velmora::Features::RoadRace {

void RegisterRoadRaceTemplates();
// The race's event icon, as the icon controller makes it.
engine::Template<RoadRaceIcon> HomeIconTemplate();

}  // namespace Velmora::Features::RoadRace
