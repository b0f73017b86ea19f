#include "game/features/hearts/hearts_feature.hpp"

#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/services/analytics_manager.hpp"

namespace Velmora::Features::Hearts {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Hearts"; }
  // The analytics property "lives_number" reads the lives while they live.
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<HeartManager>(setup, "HeartManager");
    if (ZIDeroRor::AnalyticsManager::HasInstance())
      ZIDeroRor::AnalyticsManager::Instance()->heartProperty = [lives = engine::Handle<HeartManager>(HeartManager::Instance())] {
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
                                                    AddButton("CloseButton", object, "Close", 0, popup,
                                                              &PopupRefillHeart::ClickClose);
                                                  });
  }
};

}  // namespace

Feature& HeartsFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Hearts
