/*
 * Plugs the remove-ads offers into the app through one Feature adapter. Creating the managers
 * builds the offer controller from the shipped list and hooks the banner strip, while the home
 * screen gets the holder that later receives the offer icons. For the event flows the adapter says
 * which entries are its own; after a win it runs a dedicated step, and at other moments it hands
 * the shared offer step the answer of FlowCondition.
 */
#include "game/features/offers/offers_feature.hpp"

#include "engine/core/world.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "game/features/offers/offer_flow_steps.hpp"
#include "game/features/offers/offer_list.hpp"
#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "game/features/offers/offers_templates.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "game/features/offers/ui_offer_icon_controller.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/banner_ad_container.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Offers {

OfferController* CreateOfferController(engine::GameObject* parent) {
  auto* controller = engine::GameObject::Create("OfferController", parent)->AddComponent<OfferController>();
  const std::shared_ptr<OfferList> shipped = ShippedConfig<OfferList>();
  for (const OfferConfig& config : shipped->Offers) {
    // The config is copied into a shared_ptr of its own, so the offer does not point into the
    // shipped list.
    auto offer = std::make_unique<OfferRemoveAdsBundle>(std::make_shared<OfferConfig>(config));
    // Set before AddOffer takes the offer over: UIOfferIconController makes no icon for an offer
    // without a template.
    offer->OfferIcon = OfferIconTemplate();
    controller->AddOffer(std::move(offer));
  }
  return controller;
}

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Offers"; }
  // The banner strip's close button offers the remove-ads bundle.
  void CreateManagers(FeatureSetup& setup) override {
    CreateOfferController(setup.managers);
    if (auto* strip = engine::Find<ZIDeroRor::UI::BannerAdContainer>())
      strip->showRemoveAdsOffer = [] {
        // The UI manager is looked up at the click rather than captured, so a click while none
        // exists does nothing.
        if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupRemoveAdsBundle>().Forget();
      };
  }
  void RegisterTemplates() override { RegisterOfferTemplates(); }
  void AddHomeWidgets(HomeScreenParts& home) override {
    auto* icons = engine::GameObject::CreateUI("OfferIcons", home.panelLeft)->AddComponent<UIOfferIconController>();
    // The holder is its own object, so icons are made directly under "OfferIcons".
    icons->defaultHolder = &icons->gameObject();
    home.offerIconController = icons;
  }
  BootStep StartStep() const override { return BootStep::AfterShop; }
  engine::Task<void> Start() override { return AwaitInit<OfferController>(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::OfferRemoveAdsBundle && moment != FlowMoment::OnQuit;
  }
  // Only after a win has the bundle a condition of its own.
  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    // False at every other moment: at OpenApp, for instance, FlowStep passes true for the app-open
    // flag and false for the condition.
    return moment == FlowMoment::OnWin && IsRemoveAdsBundleDueAfterWin();
  }
  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    if (moment == FlowMoment::OnWin) return OnWin_HandleOfferRemoveAdsBundle();
    return ExecuteActionFlagOffer(info, OfferType::RemoveAdsBundle, moment == FlowMoment::OpenApp,
                                  FlowCondition(moment, info.Type));
  }
};

}  // namespace

Feature& OffersFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Offers
