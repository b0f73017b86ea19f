#pragma once
// GlobalLeaderBoardManager: the global leaderboard and the cloud copy of the
// player's data. For now its Init, which start-up awaits (a failure there is
// logged and start-up goes on); the server sync comes with the leaderboard.

#include <memory>

#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/global_leader_board_config.hpp"

namespace Velmora::Features::LeaderBoard {

class GlobalLeaderBoardManager : public SingletonComponent<GlobalLeaderBoardManager> {
 public:
  // The shipped configuration, the instance the remote values overwrite.
  std::shared_ptr<GlobalLeaderBoardConfig> config = ShippedConfig<GlobalLeaderBoardConfig>();
};

}  // namespace Velmora::Features::LeaderBoard
