#pragma once
// GlobalLeaderBoardManager: the global leaderboard and the cloud copy of the
// player's data. For now its Init, which start-up awaits (a failure there is
// logged and start-up goes on); the server sync comes with the leaderboard.

#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::LeaderBoard {

class GlobalLeaderBoardManager : public SingletonComponent<GlobalLeaderBoardManager> {};

}  // namespace Velmora::Features::LeaderBoard
