#include "game/features/good_delivery/good_delivery_feature.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/good_delivery/good_delivery_lose_progress_view_model.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "GoodDelivery"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetTarget(RemoteConfigKey::good_delivery, ShippedConfig<GoodsDeliveryConfig>());
  }
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<GoodDeliveryManager>(setup, "GoodDeliveryManager");
  }
  // The saved event is read with the live events, before the event controller.
  BootStep StartStep() const override { return BootStep::AfterShop; }
  engine::Task<void> Start() override { return AwaitInit<GoodDeliveryManager>(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::GoodDelivery && moment == FlowMoment::OnWin;
  }
  // After a win, a running delivery the player has joined shows again.
  bool FlowCondition(FlowMoment, EventFlowType) const override {
    const auto* delivery = ReadyManager<GoodDeliveryManager>();
    return delivery != nullptr && delivery->event.IsActive() && !delivery->IsFirstTimeJoin();
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    return RunEventEntry<GoodDeliveryTimeBasedEvent>(info, Events::GameEventType::GoodDelivery,
                                                     FlowCondition(moment, info.Type));
  }

  UI::LoseProgressViewModel* AddLoseProgressPanel(engine::GameObject* row, LevelExit) override {
    auto* panel = UI::TemplateParts::AddLoseProgressPanel<GoodDeliveryLoseProgressViewModel>(
        row, "GoodDeliveryPanel", "You will lose your delivery bonus!");
    panel->multiplierText = UI::TemplateParts::AddText("Multiplier", &panel->gameObject(), "");
    return panel;
  }
};

}  // namespace

Feature& GoodDeliveryFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::GoodDelivery
