#include "game/features/lucky_spin/lucky_spin_feature.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::LuckySpin {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "LuckySpin"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<LuckySpinConfig>(RemoteConfigKey::lucky_spin_config,
                                                  ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH);
  }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::LuckySpin && moment != FlowMoment::OnQuit;
  }
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    const LuckySpinManager* wheel = ReadyManager<LuckySpinManager>();
    switch (moment) {
      case FlowMoment::OpenApp:
        return IsVisibleActive<LuckySpinManager, EventLuckySpin>(GameEventType::LuckySpin);
      case FlowMoment::BackHome:
        return RunningOrUnlocked(FindEvent<EventLuckySpin>(GameEventType::LuckySpin), wheel != nullptr);
      case FlowMoment::OnWin:
        return wheel != nullptr && wheel->IsReachedExactNextUnlockLevel() && !wheel->ShouldShowFirstTimeOnProgressFull();
      default:
        return false;
    }
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    if (moment == FlowMoment::OnWin) return HandleEvent_LuckySpinWithTutorial(info);
    return RunEventEntry<EventLuckySpin>(info, GameEventType::LuckySpin, FlowCondition(moment, info.Type));
  }

 private:
  engine::Task<bool> HandleEvent_LuckySpinWithTutorial(EventFlowInfo info) {
    return RunEventEntryWithTutorial<EventLuckySpin, PopupLuckySpin>(
        info, GameEventType::LuckySpin, [this] { return FlowCondition(FlowMoment::OnWin, EventFlowType::LuckySpin); },
        Tutorials::TutorialType::LuckySpin, "screen luckyspin is null");
  }
};

}  // namespace

Feature& LuckySpinFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::LuckySpin
