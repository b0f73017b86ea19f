/*
 * Connects the daily reward and the daily quests to the app through the general Feature interface.
 * At set-up it names the configurations that remote values fill, registers the popup and its
 * templates, and adds the live event. During play the event flow asks whether an entry belongs
 * here and runs it through FlowStep, which relies on FlowCondition for the decision.
 */
#include "game/features/daily_reward/daily_reward_feature.hpp"

#include <memory>
#include <vector>

#include "game/features/daily_reward/daily_quest_config.hpp"
#include "game/features/daily_reward/daily_reward_config.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/daily_reward_templates.hpp"
#include "game/features/daily_reward/event_daily_reward.hpp"
#include "game/features/flow_steps.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "DailyReward"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::DailyReward); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<DailyRewardConfig>(RemoteConfigKey::daily_reward_config,
                                                    ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH);
    // This must be the path DailyQuestManager loads its config by, so that remote values reach the
    // configuration the quests are drawn from.
    loader.SetShippedTargetByKey<DailyQuestConfig>(RemoteConfigKey::daily_quest_config,
                                                   ZIDeroRor::Data::CONST::DAILY_QUEST_CONFIG_PATH);
  }
  // Made anew at each show, so a new day's cell or free spin is offered
  // in the same run; the UI manager exists from here on.
  void CreateManagers(FeatureSetup&) override {
    // Without a UI manager the popup is simply not listed.
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->rmPopups.push_back("PopupDailyReward");
  }
  void RegisterTemplates() override { RegisterDailyRewardTemplates(); }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    events.push_back(std::make_unique<EventDailyReward>());
  }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    // Entries at OnQuit are not claimed, in line with FlowCondition, which has no case for that
    // moment.
    return type == EventFlowType::DailyReward && moment != FlowMoment::OnQuit;
  }
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    // Null when no ready manager is found, so the BackHome case tests it before use.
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
    // The condition is worked out when FlowStep is called, and the entry receives the finished
    // answer as a bool.
    return RunEventEntry<EventDailyReward>(info, GameEventType::DailyReward, FlowCondition(moment, info.Type));
  }
};

}  // namespace

Feature& DailyRewardFeature() {
  // Built at the first call and kept until the program ends, so callers may hold the reference but
  // do not own it.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::DailyReward
