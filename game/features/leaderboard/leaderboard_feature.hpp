#pragma once
// The global leaderboard as the app reaches it: its manager, started after the
// profile (the only start whose failure is logged and passed over), the
// global tab of the leaderboard screen and the name popup.

#include "game/features/feature.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

Feature& LeaderBoardFeature();

}  // namespace Velmora::Features::GlobalLeaderBoard
