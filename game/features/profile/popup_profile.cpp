#include "game/features/profile/popup_profile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/features/player_profile.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Profile {

namespace {

using UI::Header::GameHeaderView;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

ProfileManager* Manager() { return ProfileManager::HasInstance() ? ProfileManager::Instance() : nullptr; }
UserDataManager* Users() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }
GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

void Feedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClickWithQDHaptic(ZIDeroRor::HapticType::LIGHT); }

void Toast(const std::string& text) {
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
}

void Show(engine::CanvasGroup* group, bool shown) {
  if (group == nullptr) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

int GroupOf(ProfileImageType type) {
  if (type == ProfileImageType::Background) return 1;
  if (type == ProfileImageType::Frame) return 2;
  return 0;
}

const char* KindName(ProfileImageType type) {
  if (type == ProfileImageType::Background) return "Background";
  if (type == ProfileImageType::Frame) return "Frame";
  return "Avatar";
}

}  // namespace

void UIProfileImage::Init(std::shared_ptr<BaseProfileImage> image) {
  _profileImage = std::move(image);
  const std::string& description = _profileImage->UnlockDescription();
  lockText->text = description.empty() ? PopupProfile::kComingSoon : description;
  lockText->gameObject().SetActive(!_profileImage->IsUnlocked());
  selectObj->gameObject().SetActive(false);
  engine::Handle<UIProfileImage> self(this);
  _profileImage->OnUnlocked.Add(std::function<void(int)>([self](int) {
    if (UIProfileImage* entry = self.get()) entry->queueToUnlock = true;
  }));
  _profileImage->OnDeselected.Add(std::function<void()>([self] {
    if (UIProfileImage* entry = self.get()) entry->selectObj->gameObject().SetActive(false);
  }));
  _profileImage->OnSelected.Add(std::function<void(bool)>([self](bool feedback) {
    UIProfileImage* entry = self.get();
    if (entry == nullptr) return;
    entry->selectObj->gameObject().SetActive(true);
    if (feedback) Feedback();
  }));
}

void UIProfileImage::OnClick() {
  if (_profileImage->IsUnlocked() && !queueToUnlock)
    _profileImage->TrySelect();
  else
    OnClickLock();
}

void UIProfileImage::OnClickLock() {
  Feedback();
  BaseProfileImage& image = *_profileImage;
  switch (image.UnlockType()) {
    case UnlockType::Level:
      Toast("Unlock at level " + std::to_string(image.Value()) + "!");
      break;
    case UnlockType::Coins: {
      UserDataManager* users = Users();
      if (users == nullptr || users->GetAmountItem(ItemType::Coin) < image.Value()) {
        Toast("Not enough coins!");
        break;
      }
      image.Unlock();
      queueToUnlock = true;
      AnimationUnlock();
      if (ProfileManager* manager = Manager()) manager->Save();
      users->Reduce(ItemType::Coin, image.Value(), true, false);
      if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateCoin();
      break;
    }
    case UnlockType::WatchAds: {
      if (!ZIDeroRor::AdsManager::HasInstance()) break;
      engine::Handle<UIProfileImage> self(this);
      ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
          ZIDeroRor::AdRequest("PopupProfile", ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::profile_reward),
          [self] {
            UIProfileImage* entry = self.get();
            if (entry == nullptr) return;
            entry->_profileImage->Unlock();
            entry->queueToUnlock = true;
            entry->AnimationUnlock();
            if (ProfileManager* manager = Manager()) manager->Save();
          });
      break;
    }
    case UnlockType::MasterPassPremium:
      Toast("Active Dar Uzuz premium to unlock!");
      break;
    case UnlockType::Free:
      break;
  }
}

void UIProfileImage::AnimationUnlock() {
  if (!queueToUnlock) return;
  queueToUnlock = false;
  ShowUnlocked();
}

void UIProfileImage::ShowUnlocked() { lockText->gameObject().SetActive(false); }

void PopupProfile::Init() {
  BasePopup::Init();
  ProfileManager* manager = Manager();
  if (manager != nullptr) {
    engine::Handle<PopupProfile> self(this);
    manager->OnChangeName.Add(std::function<void(const std::string&)>([self](const std::string& name) {
      if (PopupProfile* popup = self.get()) popup->nameText->text = name;
    }));
    const ProfileImages* kinds[] = {&manager->Avatars(), &manager->Backgrounds(), &manager->Frames()};
    for (int group = 0; group < 3; ++group) {
      int slot = 10;  // clear of the popup's own buttons; one per entry
      for (const auto& image : *kinds[group]) {
        const std::string name = KindName(image->Type()) + std::to_string(image->Index());
        engine::GameObject* object = engine::GameObject::CreateUI(name, &groups[group]->gameObject());
        object->AddComponent<engine::CanvasGroup>();
        auto* entry = object->AddComponent<UIProfileImage>();
        UI::TemplateParts::AddButton("SelectButton", object, image->Icon().c_str(), slot++, entry,
                                     &UIProfileImage::OnClick);
        entry->lockText = UI::TemplateParts::AddText("Lock", object, "");
        entry->selectObj = UI::TemplateParts::AddText("Selected", object, "equipped");
        entry->Init(image);
        entries_[group].push_back(entry);
      }
    }
    manager->InitialSelect();
  }
  headerSettings = UI::Header::GameHeaderBuilder::Instance().Build();
}

void PopupProfile::Show(std::any data) {
  BasePopup::Show(std::move(data));
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(headerSettings);
  isSelectEdit = false;
  currentTab = ProfileImageType::Avatar;
  ShowStats();
  ShowNameField();
  ::Velmora::Features::Profile::Show(statsTab, true);
  ::Velmora::Features::Profile::Show(editTab, false);
}

void PopupProfile::Hide() {
  BasePopup::Hide();
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeaderWithAnimation();
}

void PopupProfile::ShowStats() {
  ProfileManager* manager = Manager();
  if (manager == nullptr) return;
  nameText->text = manager->UserName();
  levelText->text = std::to_string(Users() != nullptr ? Users()->CurrentLevel() : 0);
  joinText->text = manager->JoinDate();
  while (statsList->childCount() > 0) engine::DestroyImmediate(statsList->GetChild(0));
  std::vector<StatsEnum> shown = config.LevelStats;
  shown.insert(shown.end(), config.GeneralStats.begin(), config.GeneralStats.end());
  for (StatsEnum type : shown) {
    engine::GameObject* row = engine::GameObject::CreateUI("Stat", statsList);
    row->AddComponent<engine::CanvasGroup>();
    row->AddComponent<engine::Image>()->sprite = spriteConfig.GetSprite(type);
    UI::TemplateParts::AddText("Name", row, spriteConfig.GetString(type));
    UI::TemplateParts::AddText("Value", row, manager->GetStatValueString(type));
  }
}

void PopupProfile::ShowNameField() {
  if (ProfileManager* manager = Manager(); manager != nullptr && nameInput != nullptr)
    nameInput->SetTextWithoutNotify(manager->UserName());
}

void PopupProfile::OnClickEdit() {
  Feedback();
  SelectEditTab();
}

void PopupProfile::OnClickAvatar() {
  Feedback();
  if (isSelectEdit)
    SelectStatsTab();
  else
    SelectEditTab();
}

void PopupProfile::OnClickClose() {
  Feedback();
  if (isSelectEdit)
    SelectStatsTab();
  else
    Hide();
}

void PopupProfile::SelectEditTab() {
  isSelectEdit = true;
  ::Velmora::Features::Profile::Show(statsTab, false);
  ::Velmora::Features::Profile::Show(editTab, true);
  SelectTab(currentTab);
  if (ProfileManager* manager = Manager(); manager != nullptr && manager->GetNotify()) manager->SetNotify(false);
}

void PopupProfile::SelectStatsTab() {
  isSelectEdit = false;
  ShowNameField();
  ::Velmora::Features::Profile::Show(editTab, false);
  ::Velmora::Features::Profile::Show(statsTab, true);
}

void PopupProfile::OnClickSubTab(ProfileImageType type) {
  if (type == currentTab) return;
  Feedback();
  currentTab = type;
  SelectTab(type);
}

void PopupProfile::SelectTab(ProfileImageType type) {
  for (int group = 0; group < 3; ++group) {
    const bool selected = group == GroupOf(type);
    ::Velmora::Features::Profile::Show(groups[group], selected);
    if (selected)
      for (UIProfileImage* entry : entries_[group]) entry->AnimationUnlock();
  }
}

void PopupProfile::OnClickChange() {
  Feedback();
  const std::string text = nameInput != nullptr ? nameInput->text : std::string();
  if (const auto refusal = NicknameRules::Refusal(text)) {
    Toast(*refusal);
    ShowNameField();
    return;
  }
  ChangeNameAsync(text).Forget();
}

engine::Task<void> PopupProfile::ChangeNameAsync(std::string name) {
  NicknameService* service = NicknameService::Current();
  engine::Handle<PopupProfile> self(this);
  const bool changed = service != nullptr && co_await service->UpdateUserNameData(name);
  if (!self) co_return;
  if (!changed) {
    Toast(NicknameRules::kNotChangedError);
    ShowNameField();
    co_return;
  }
  if (NicknameService* still = NicknameService::Current()) co_await still->SavePlayerScoreToLeaderBoard();
}

}  // namespace Velmora::Features::Profile
