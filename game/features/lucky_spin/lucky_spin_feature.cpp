/*
 * Plugs the lucky wheel into the app's feature interface. At set-up the adapter supplies the
 * configuration target, the templates and the event; later the flows ask it whether an entry is
 * its own, whether its condition holds, and to run the step. One adapter without state of its own
 * serves all of this, so each answer is computed from the manager and the event at the time of the
 * call.
 */
#include "game/features/lucky_spin/lucky_spin_feature.hpp"

#include <memory>
#include <vector>

#include "game/features/flow_steps.hpp"
#include "game/features/lucky_spin/event_lucky_spin.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/lucky_spin_templates.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::LuckySpin {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "LuckySpin"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::LuckySpin); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<LuckySpinConfig>(RemoteConfigKey::lucky_spin_config,
                                                  ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH);
  }
  // Made anew at each show, so a new day's cell or free spin is offered
  // in the same run; the UI manager exists from here on.
  void CreateManagers(FeatureSetup&) override {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->rmPopups.push_back("PopupLuckySpin");
  }
  void RegisterTemplates() override { RegisterLuckySpinTemplates(); }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    events.push_back(std::make_unique<EventLuckySpin>());
  }

  // Quitting is left out here, and FlowCondition's default branch answers false for it too.
  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::LuckySpin && moment != FlowMoment::OnQuit;
  }
  // Each moment has its own test: opening the app needs a visible, active event, while coming home
  // also takes the manager's presence into account. The manager may be null, which rules out the
  // win case.
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    const LuckySpinManager* wheel = ReadyManager<LuckySpinManager>();
    switch (moment) {
      case FlowMoment::OpenApp:
        return IsVisibleActive<LuckySpinManager, EventLuckySpin>(GameEventType::LuckySpin);
      case FlowMoment::BackHome:
        return RunningOrUnlocked(FindEvent<EventLuckySpin>(GameEventType::LuckySpin), wheel != nullptr);
      case FlowMoment::OnWin:
        // The null test has to come first, as the two calls after it go through the pointer. A set
        // first-time flag turns the entry down even at the right level.
        return wheel != nullptr && wheel->IsReachedExactNextUnlockLevel() && !wheel->ShouldShowFirstTimeOnProgressFull();
      default:
        return false;
    }
  }
  // After a win the condition is handed over as a callable, so it can be evaluated when the entry
  // runs; the other moments pass a result computed now. The captured adapter is static and
  // outlives the task.
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    if (moment == FlowMoment::OnWin)
      return RunEventEntryWithTutorial<EventLuckySpin, PopupLuckySpin>(
          info, GameEventType::LuckySpin,
          [this] { return FlowCondition(FlowMoment::OnWin, EventFlowType::LuckySpin); },
          Tutorials::TutorialType::LuckySpin, "screen luckyspin is null");
    return RunEventEntry<EventLuckySpin>(info, GameEventType::LuckySpin, FlowCondition(moment, info.Type));
  }
};

}  // namespace

// The adapter is built on the first call, and every caller gets that same instance.
Feature& LuckySpinFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::LuckySpin
