#include "game/features/road_race/road_race_feature.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/road_race/road_race_config.hpp"
#include "game/features/road_race/road_race_lose_progress_view_model.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::RoadRace {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "RoadRace"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetTarget(RemoteConfigKey::road_race, ShippedConfig<RoadRaceConfig>());
  }
  void CreateManagers(FeatureSetup& setup) override { AddManager<RoadRaceManager>(setup, "RoadRaceManager"); }
  // The saved race is read with the live events, before the event controller.
  BootStep StartStep() const override { return BootStep::AfterShop; }
  engine::Task<void> Start() override { return AwaitInit<RoadRaceManager>(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::RoadRace && moment != FlowMoment::OpenApp;
  }
  // After quitting, the race is offered while it may still be shown.
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    if (moment != FlowMoment::OnQuit) return false;
    const RoadRaceManager* race = ReadyManager<RoadRaceManager>();
    return race != nullptr && race->CanShowedFlowWhenBackHome();
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    return RunEventEntry<RoadRaceTimeBasedEvent>(info, Events::GameEventType::RoadRace, FlowCondition(moment, info.Type));
  }

  UI::LoseProgressViewModel* AddLoseProgressPanel(engine::GameObject* row, LevelExit) override {
    return UI::TemplateParts::AddLoseProgressPanel<RoadRaceLoseProgressViewModel>(row, "RoadRacePanel",
                                                                                 "You will lose the race!");
  }
};

}  // namespace

Feature& RoadRaceFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::RoadRace
