#include "game/features/daily_reward/daily_reward_feature.hpp"

#include "game/features/daily_reward/daily_reward.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "DailyReward"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<DailyRewardConfig>(RemoteConfigKey::daily_reward_config,
                                                    ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH);
  }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::DailyReward && moment != FlowMoment::OnQuit;
  }
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    const DailyRewardManager* daily = ReadyManager<DailyRewardManager>();
    switch (moment) {
      case FlowMoment::BackHome:
        return daily != nullptr && daily->IsUnlock() && daily->FirstTimeActiveEvent();
      case FlowMoment::OpenApp:
        return IsVisibleActive<DailyRewardManager, EventDailyReward>(GameEventType::DailyReward);
      default:
        return false;
    }
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    return RunEventEntry<EventDailyReward>(info, GameEventType::DailyReward, FlowCondition(moment, info.Type));
  }
};

}  // namespace

Feature& DailyRewardFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::DailyReward
