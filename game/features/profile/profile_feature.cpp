#include "game/features/profile/profile_feature.hpp"

#include "engine/ui/input_field.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/features/profile/popup_profile.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/ui_profile.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

namespace {

using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

engine::CanvasGroup* AddPage(const char* name, engine::GameObject* parent) {
  return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::CanvasGroup>();
}

void BuildPopup(engine::GameObject* object, PopupProfile* popup) {
  popup->pfProfile = UIProfileImage::Template();
  popup->uiProfile = UIProfile::Build(*object);
  AddButton("AvatarButton", object, "Avatar", 0, popup, &PopupProfile::OnClickAvatar);
  AddButton("EditButton", object, "Edit", 1, popup, &PopupProfile::OnClickEdit);
  AddButton("CloseButton", object, "Close", 2, popup, &PopupProfile::OnClickClose);
  popup->statsTab = AddPage("StatsTab", object);
  engine::GameObject* stats = &popup->statsTab->gameObject();
  popup->nameText = AddText("NameText", stats, "");
  popup->levelText = AddText("LevelText", stats, "");
  popup->joinText = AddText("JoinDate", stats, "");
  popup->statsList = engine::GameObject::CreateUI("Stats", stats);
  popup->editTab = AddPage("EditTab", object);
  engine::GameObject* edit = &popup->editTab->gameObject();
  popup->nameInput = engine::GameObject::CreateUI("NameInput", edit)->AddComponent<engine::InputField>();
  popup->nameInput->characterLimit = NicknameRules::kMaxCharLength;
  AddButton("ChangeButton", edit, "Change", 3, popup, &PopupProfile::OnClickChange);
  const auto tab = [&](const char* name, const char* label, int slot, void (PopupProfile::*click)()) {
    return AddButton(name, edit, label, slot, popup, click)->gameObject().rectTransform();
  };
  popup->tabButtons[0] = tab("AvatarTab", "Avatars", 4, &PopupProfile::OnClickAvatarTab);
  popup->tabButtons[1] = tab("BackgroundTab", "Backgrounds", 5, &PopupProfile::OnClickBackgroundTab);
  popup->tabButtons[2] = tab("FrameTab", "Frames", 6, &PopupProfile::OnClickFrameTab);
  popup->tabEnable = engine::GameObject::CreateUI("TabMarker", edit)->rectTransform();
  popup->tabEnable->anchoredPosition = popup->tabButtons[0]->anchoredPosition;
  popup->groups[0] = AddPage("Avatars", edit);
  popup->groups[1] = AddPage("Backgrounds", edit);
  popup->groups[2] = AddPage("Frames", edit);
}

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
    UI::TemplateParts::Register<PopupProfile>(ZIDeroRor::UI::UIType::Popup, BuildPopup);
    UI::Header::AvatarView::MakeProfilePicture = [](engine::GameObject& avatar) { return UIProfile::Build(avatar); };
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
