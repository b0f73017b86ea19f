/*
 * Connects the lives to the app's start-up, remote settings, templates and level flow through one
 * adapter that holds no state of its own. The heart manager is created first and its
 * initialisation awaited in the start step; after that the level hooks ask it whether a level may
 * start and charge it for a level left unwon. A start without lives goes to the refill popup,
 * which answers through the caller's two callbacks. The level hooks look for the manager on each
 * call, so they also work while there is none.
 */
#include "game/features/hearts/hearts_feature.hpp"

#include "game/features/hearts/heart_config.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/const.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Hearts {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Hearts"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<HeartConfig>(RemoteConfigKey::lives_config, ZIDeroRor::Data::CONST::HEART_CONFIG_PATH);
  }
  // The analytics property "lives_number" reads the lives while they live.
  void CreateManagers(FeatureSetup& setup) override {
    // Comes before the analytics property, whose handle is taken from the manager's instance.
    AddManager<HeartManager>(setup, "HeartManager");
    if (ZIDeroRor::AnalyticsManager::HasInstance())
      ZIDeroRor::AnalyticsManager::Instance()->heartProperty = [lives = engine::Handle<HeartManager>(HeartManager::Instance())] {
        // The handle tests false once the manager is destroyed, so the property then reports no
        // value instead of reading a dead object.
        return lives ? std::optional<std::string>(lives->GetHeartProperty()) : std::nullopt;
      };
  }
  BootStep StartStep() const override { return BootStep::AfterBoot10; }
  engine::Task<void> Start() override { return AwaitInit<HeartManager>(); }

  void RegisterTemplates() override {
    using UI::TemplateParts::AddButton;
    UI::TemplateParts::Register<PopupRefillHeart>(ZIDeroRor::UI::UIType::Popup,
                                                  [](engine::GameObject* object, PopupRefillHeart* popup) {
                                                    UI::TemplateParts::AddText("Title", object, "Out of lives");
                                                    // The zeros only fill the template; the popup writes
                                                    // the real lives and price itself.
                                                    popup->heartText = UI::TemplateParts::AddText("Hearts", object, "0");
                                                    popup->coinText = UI::TemplateParts::AddText("Price", object, "0");
                                                    AddButton("RefillCoinButton", object, "Refill", 0, popup,
                                                              &PopupRefillHeart::ClickRefillByCoin);
                                                    AddButton("RefillAdButton", object, "Watch ad", 1, popup,
                                                              &PopupRefillHeart::ClickRefillByAd);
                                                    // Clear of the header's lives, which the popup shows.
                                                    AddButton("CloseButton", object, "Close", 3, popup,
                                                              &PopupRefillHeart::ClickClose);
                                                  });
  }

  // Every level left unwon takes a life.
  void PayForLevelExit() override {
    if (HeartManager::HasInstance()) HeartManager::Instance()->LoseAHeart();
  }
  // Without a manager levels are free to start, matching PayForLevelExit, which then takes
  // nothing.
  bool CanStartLevel() const override { return !HeartManager::HasInstance() || HeartManager::Instance()->CanPlay(); }
  // The refill popup, and the empty lives reported for that screen.
  void OfferLevelStart(const std::string& screenName, std::function<void()> granted,
                       std::function<void()> refused) override {
    // The popup runs one of the two when it hides: granted after a refill, refused otherwise.
    PopupRefillHeartData refill{.OnRefillSuccessCallback = std::move(granted),
                                .OnRefillFailCallback = std::move(refused)};
    // Not awaited, since the outcome arrives through the callbacks.
    if (ZIDeroRor::UI::BaseUIManager::HasInstance())
      ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<PopupRefillHeart>(refill).Forget();
    if (ZIDeroRor::AnalyticsManager::HasInstance())
      ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Heart_Empty(screenName);
  }
};

}  // namespace

Feature& HeartsFeature() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and repeated calls give the same adapter.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Hearts
