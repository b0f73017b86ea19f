#pragma once
// The leagues as the app reaches them: their manager, started after the
// collection, and their panel in the lose and quit-warning popups' rows.

#include "game/features/feature.hpp"

namespace Velmora::Features::Leagues {

Feature& LeaguesFeature();

}  // namespace Velmora::Features::Leagues
