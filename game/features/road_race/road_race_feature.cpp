/*
 * Plugs the road race into the app through one adapter object. The adapter hands over the manager,
 * the event with its icon, the popup templates and the remote config target, and then answers the
 * event flows when they ask whether the race has a step to run. Whether that step applies is
 * decided by the manager's saved flags, not by state kept here.
 */
#include "game/features/road_race/road_race_feature.hpp"

#include <memory>

#include "game/features/flow_steps.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/road_race_lose_progress_view_model.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_templates.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::RoadRace {

// Only the icon and its place are set; the caller owns the event.
std::unique_ptr<RoadRaceTimeBasedEvent> CreateRoadRaceEvent() {
  auto event = std::make_unique<RoadRaceTimeBasedEvent>();
  // Left of the home screen, first of its column.
  const engine::Template<RoadRaceIcon> icon = HomeIconTemplate();
  event->EventIcon = {icon.name, icon.build};
  event->Allignment = Events::BaseEventIconAllignment::Left;
  event->AllignmentIndex = 0;
  return event;
}

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "RoadRace"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::RoadRace); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    // Remote values are aimed at the shipped config object itself, so code reading that object
    // sees them without a second copy.
    loader.SetTarget(RemoteConfigKey::road_race, ShippedConfig<RoadRaceConfig>());
  }
  void CreateManagers(FeatureSetup& setup) override { AddManager<RoadRaceManager>(setup, "RoadRaceManager"); }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    events.push_back(CreateRoadRaceEvent());
  }
  void RegisterTemplates() override { RegisterRoadRaceTemplates(); }

  // Claims the entry at every moment; the condition below then narrows it to quitting.
  bool OwnsFlowEntry(FlowMoment, EventFlowType type) const override { return type == EventFlowType::RoadRace; }
  // After quitting, the race is offered while it may still be shown.
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    if (moment != FlowMoment::OnQuit) return false;
    // A manager that is not ready counts as no race, so the flow gets false instead of reading
    // data that is not loaded.
    const RoadRaceManager* race = ReadyManager<RoadRaceManager>();
    return race != nullptr && race->CanShowedFlowWhenBackHome();
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    // The condition is worked out again as the step starts, so a race claimed or failed since the
    // flow was planned is seen.
    return RunEventEntry<RoadRaceTimeBasedEvent>(info, Events::GameEventType::RoadRace, FlowCondition(moment, info.Type));
  }

  UI::LoseProgressPanel AddLoseProgressPanel(engine::GameObject* row, LevelExit) override {
    return UI::PanelOf(UI::TemplateParts::AddLoseProgressPanel<RoadRaceLoseProgressViewModel, RoadRaceLoseProgressView>(
        row, "RoadRacePanel", "You will lose the race!"));
  }
};

}  // namespace

Feature& RoadRaceFeature() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for its holders.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::RoadRace
