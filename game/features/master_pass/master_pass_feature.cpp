/*
 * Plugs the season pass into the app's feature list. The adapter registers the remote config and
 * the templates, adds the event, and answers the event flows: FlowCondition decides whether a
 * moment concerns the pass, and FlowStep returns the task that acts on it. CreateMasterPassEvent
 * gives the event a factory for its manager, which the event calls later, when it first tries to
 * start a season.
 */
#include "game/features/master_pass/master_pass_feature.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/flow_steps.hpp"
#include "game/features/master_pass/car_pass_lose_progress_view_model.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_config.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_templates.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::MasterPass {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using EventFlow::FlowActionState;
using Events::GameEventType;

// The season's end at app open: only ShowWithCondition counts, and with the
// condition it yields one frame and shows nothing; the final rewards wait
// for the first opening of the screen in the run.
engine::Task<bool> OpenApp_ExecuteActionFlagEventMasterPass(EventFlowInfo info, bool passedSpecificCondition) {
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition) co_await engine::NextFrame();
  // The result is true on every path, whether or not the frame was waited for.
  co_return true;
}

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "MasterPass"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::MasterPass); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<MasterPassConfig>(RemoteConfigKey::master_pass,
                                                   ZIDeroRor::Data::CONST::MASTER_PASS_CONFIG_PATH);
  }

  // Only remembers the parent object; the manager itself is made later by the event. This has to
  // run before AddEvents, which passes the parent on.
  void CreateManagers(FeatureSetup& setup) override { managers_ = engine::Handle<engine::GameObject>(setup.managers); }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    events.push_back(CreateMasterPassEvent(managers_.get()));
  }
  void RegisterTemplates() override { RegisterMasterPassTemplates(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    // Quitting is left out here, and FlowCondition answers false for it through its default case.
    return type == EventFlowType::MasterPass && moment != FlowMoment::OnQuit;
  }
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    switch (moment) {
      case FlowMoment::OpenApp: {
        // An ended season whose final rewards are still to show.
        const MasterPassManager* pass = ReadyManager<MasterPassManager>();
        // All three must hold: a ready manager, a season in the Ended state, and final rewards
        // still flagged as unshown.
        return pass != nullptr && pass->GetEventState() == Status::Ended && pass->Data().ShouldShowFinalRewards;
      }
      case FlowMoment::BackHome: {
        const auto* pass = FindEvent<EventMasterPass>(GameEventType::MasterPass);
        // An active season is ruled out first because CheckCanStart is also true for a season that
        // has already started in the open window.
        return pass != nullptr && !pass->IsActive() && pass->IsReachUnlockLevel() && pass->CheckCanStart();
      }
      case FlowMoment::OnWin: {
        const auto* pass = FindEvent<EventMasterPass>(GameEventType::MasterPass);
        // The exact level is asked for, so with an unlock level of 20 the condition holds while
        // the current level is 20 and no longer at 21.
        return pass != nullptr && pass->IsReachedExactUnlockLevel() && pass->CheckCanStart();
      }
      default:
        return false;
    }
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    switch (moment) {
      case FlowMoment::OpenApp:
        // The condition is worked out here, when the step is requested, and the task carries the
        // answer as a plain bool.
        return OpenApp_ExecuteActionFlagEventMasterPass(info, FlowCondition(moment, info.Type));
      case FlowMoment::OnWin:
        return HandleEvent_MasterPassWithTutorial(info);
      default:
        return RunEventEntry<EventMasterPass>(info, GameEventType::MasterPass, FlowCondition(moment, info.Type));
    }
  }

  // Retrying a level costs the pass nothing: no panel there.
  UI::LoseProgressPanel AddLoseProgressPanel(engine::GameObject* row, LevelExit popup) override {
    if (popup == LevelExit::Retry) return {};
    // The row's panel is built from the pass's own view model and view, whose commands drive the
    // slide.
    return UI::PanelOf(UI::TemplateParts::AddLoseProgressPanel<CarPassLoseProgressViewModel, CarPassLoseProgressView>(
        row, "CarPassPanel", "You will miss season pass points!"));
  }

 private:
  engine::Task<bool> HandleEvent_MasterPassWithTutorial(EventFlowInfo info) {
    // The condition goes in as a callable rather than a value, so the helper can evaluate it at
    // the time it needs it. It asks for the OnWin condition by name, since FlowStep only comes
    // here for that moment.
    return RunEventEntryWithTutorial<EventMasterPass, ScreenMasterPass>(
        info, GameEventType::MasterPass, [this] { return FlowCondition(FlowMoment::OnWin, EventFlowType::MasterPass); },
        Tutorials::TutorialType::MasterPass, "screen master pass is null");
  }

  engine::Handle<engine::GameObject> managers_;
};

}  // namespace

std::unique_ptr<EventMasterPass> CreateMasterPassEvent(engine::GameObject* managers) {
  auto event = std::make_unique<EventMasterPass>();
  // The factory keeps a handle instead of the raw pointer because it runs after this function has
  // returned, when the parent may be gone; the handle then reads null.
  engine::Handle<engine::GameObject> parent(managers);
  event->managerPf = [parent] {
    auto* manager = engine::GameObject::Create("MasterPassManager", parent.get())->AddComponent<MasterPassManager>();
    // Set before the manager is returned, so it is in place when the event goes on to call the
    // manager's Init.
    manager->miniPanelTemplate = BuildMiniPanel;
    return manager;
  };
  // The event is complete when it leaves here: factory, icon and place are all set before the
  // caller takes ownership.
  event->EventIcon = MasterPassIconTemplate();
  event->Allignment = Events::BaseEventIconAllignment::Left;
  event->AllignmentIndex = 0;
  return event;
}

// One adapter is built on the first call and lives until the program ends, so the parent handle it
// keeps is the same for every caller.
Feature& MasterPassFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::MasterPass
