#include "game/features/leaderboard/leaderboard_feature.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"

namespace Velmora::Features::LeaderBoard {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "LeaderBoard"; }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<GlobalLeaderBoardManager>(setup, "GlobalLeaderBoardManager");
  }
  BootStep StartStep() const override { return BootStep::AfterPlayerRecord; }
  engine::Task<void> Start() override {
    try {
      co_await AwaitInit<GlobalLeaderBoardManager>();
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
    }
  }
};

}  // namespace

Feature& LeaderBoardFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::LeaderBoard
