/*
 * Plugs the good delivery into the app's feature walks. The adapter creates the manager and hands
 * the live event to the event controller's list; the flow hooks later reach both through
 * ReadyManager and the event type, so the adapter keeps no pointers of its own. The home icon
 * travels with the event as a template name and builder.
 */
#include "game/features/good_delivery/good_delivery_feature.hpp"

#include <memory>

#include "game/features/flow_steps.hpp"
#include "game/features/good_delivery/good_delivery_lose_progress_view_model.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_templates.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::GoodDelivery {

std::unique_ptr<GoodDeliveryTimeBasedEvent> CreateGoodDeliveryEvent() {
  auto event = std::make_unique<GoodDeliveryTimeBasedEvent>();
  // Left of the home screen, under the race's.
  const engine::Template<GoodDeliveryIcon> icon = HomeIconTemplate();
  event->EventIcon = {icon.name, icon.build};
  event->Allignment = Events::BaseEventIconAllignment::Left;
  event->AllignmentIndex = 1;
  return event;
}

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "GoodDelivery"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::GoodDelivery); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetTarget(RemoteConfigKey::good_delivery, ShippedConfig<GoodsDeliveryConfig>());
  }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<GoodDeliveryManager>(setup, "GoodDeliveryManager");
  }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    // The list takes ownership of the event.
    events.push_back(CreateGoodDeliveryEvent());
  }
  void RegisterTemplates() override { RegisterGoodDeliveryTemplates(); }

  bool OwnsFlowEntry(FlowMoment, EventFlowType type) const override {
    return type == EventFlowType::GoodDelivery;
  }
  // After a win, a running delivery the player has not opened yet shows.
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    // At other moments the condition is false, so an entry's ShowWithCondition part is passed over
    // while its Start and Show parts still run.
    if (moment != FlowMoment::OnWin) return false;
    const auto* delivery = ReadyManager<GoodDeliveryManager>();
    return delivery != nullptr && delivery->IsActive() && !delivery->IsFirstTimeJoin();
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    // The condition is read before the entry's Start part runs. With State 5 (Start and
    // ShowWithCondition) after a win, it is the delivery's state before the start that decides the
    // show.
    return RunEventEntry<GoodDeliveryTimeBasedEvent>(info, Events::GameEventType::GoodDelivery,
                                                     FlowCondition(moment, info.Type));
  }

  UI::LoseProgressPanel AddLoseProgressPanel(engine::GameObject* row, LevelExit) override {
    auto* panel =
        UI::TemplateParts::AddLoseProgressPanel<GoodDeliveryLoseProgressViewModel, GoodDeliveryLoseProgressView>(
            row, "GoodDeliveryPanel", "You will lose your delivery bonus!");
    panel->multiplierStepViewModel = AddMultiplierSteps(&panel->gameObject());
    return UI::PanelOf(panel);
  }
};

}  // namespace

Feature& GoodDeliveryFeature() {
  // Made on the first call and kept until the program ends, so the returned reference stays valid
  // and each call gives the same adapter.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::GoodDelivery
