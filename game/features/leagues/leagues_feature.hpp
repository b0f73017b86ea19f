#pragma once
// The leagues as the app reaches them: their manager, started after the
// collection, their entries in the event flows (the leaderboard after a
// week's end at app open, their tutorial or the week's end after a win), and
// their panel in the lose and quit-warning popups' rows.

#include "game/features/feature.hpp"

namespace Velmora::Features::Leagues {

Feature& LeaguesFeature();

}  // namespace Velmora::Features::Leagues
