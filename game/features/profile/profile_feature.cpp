#include "game/features/profile/profile_feature.hpp"

#include "game/features/profile/popup_profile.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

namespace {

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Profile"; }
  // The player record (made by the level run's scene before the features)
  // keeps its first-try statistics in the profile.
  void CreateManagers(FeatureSetup& setup) override {
    AddManager<ProfileManager>(setup, "ProfileManager");
    if (ZIDeroRor::Data::UserDataManager::HasInstance())
      ProfileManager::ConnectTo(*ZIDeroRor::Data::UserDataManager::Instance());
  }
  BootStep StartStep() const override { return BootStep::AfterPlayerRecord; }
  engine::Task<void> Start() override { return AwaitInit<ProfileManager>(); }
  void RegisterTemplates() override {
    UI::TemplateParts::Register<PopupProfile>(ZIDeroRor::UI::UIType::Popup);
    UI::Header::GameHeaderView::OpenProfile = [] {
      if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupProfile>().Forget();
    };
  }
};

}  // namespace

Feature& ProfileFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Profile
