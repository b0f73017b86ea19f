#pragma once
// The global leaderboard as the app reaches it: its manager, started after the
// profile; the only start whose failure is logged and passed over.

#include "game/features/feature.hpp"

namespace Velmora::Features::LeaderBoard {

Feature& LeaderBoardFeature();

}  // namespace Velmora::Features::LeaderBoard
