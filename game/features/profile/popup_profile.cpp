#include "game/features/profile/popup_profile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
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
#include "kit/data/qd_data_asset.hpp"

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

// A badge: the picture of its unlock type and the description under it.
UnlockBadgeTemplate Badge(UnlockType type, const char* name, const char* sprite) {
  return {type, {name, [sprite](engine::GameObject* parent) {
                   engine::GameObject* object = UI::TemplateParts::AddPicture("Badge", parent, sprite);
                   auto* badge = object->AddComponent<UIProfileUnlockCondition>();
                   badge->unlockValue = UI::TemplateParts::AddText("Lock", object, "");
                   return badge;
                 }}};
}

}  // namespace

// A picker entry: its button, the selected mark and the lock overlay.
engine::Template<UIProfileImage> UIProfileImage::Template() {
  return {"Entry", [](engine::GameObject* page) {
            // A slot of its own on the page, clear of the popup's buttons.
            const int slot = 10 + static_cast<int>(page->childCount());
            engine::GameObject* object = engine::GameObject::CreateUI("Entry", page);
            object->AddComponent<engine::CanvasGroup>();
            auto* entry = object->AddComponent<UIProfileImage>();
            engine::Button* button = UI::TemplateParts::AddButton("SelectButton", object, "", slot, entry, &UIProfileImage::OnClick);
            entry->iconLabel = button->gameObject().GetComponentInChildren<engine::Text>();
            entry->selectObj = UI::TemplateParts::AddText("Selected", object, "equipped");
            engine::GameObject* locked = engine::GameObject::CreateUI("Locked", object);
            entry->lockedGroup = locked->AddComponent<engine::CanvasGroup>();
            entry->lockedGroup->interactable = entry->lockedGroup->blocksRaycasts = false;
            entry->unlockDescriptionTransform = locked;
            entry->unlockConditionsTemplates = {Badge(UnlockType::Level, "LevelBadge", "badge_level"),
                                                Badge(UnlockType::Coins, "CoinBadge", "badge_coins"),
                                                Badge(UnlockType::WatchAds, "AdBadge", "badge_ads"),
                                                Badge(UnlockType::MasterPassPremium, "PremiumBadge", "badge_premium")};
            return entry;
          }};
}

void UIProfileImage::Init(std::shared_ptr<IProfileImage> image) {
  _profileImage = std::move(image);
  iconLabel->text = _profileImage->Icon();
  if (_profileImage->IsUnlocked())
    ShowUnlocked();
  else
    Lock(_profileImage->UnlockType(), _profileImage->UnlockDescription());
  selectObj->gameObject().SetActive(false);
  IProfileImageEvent* events = EventsOf(*_profileImage);
  if (events == nullptr) return;
  engine::Handle<UIProfileImage> self(this);
  events->OnUnlocked().Add(std::function<void(int)>([self](int) {
    if (UIProfileImage* entry = self.get()) entry->queueToUnlock = true;
  }));
  events->OnDeselected().Add(std::function<void()>([self] {
    if (UIProfileImage* entry = self.get()) entry->selectObj->gameObject().SetActive(false);
  }));
  events->OnSelected().Add(std::function<void(bool)>([self](bool feedback) {
    UIProfileImage* entry = self.get();
    if (entry == nullptr) return;
    entry->selectObj->gameObject().SetActive(true);
    if (!feedback) return;
    Feedback();
    ZIDeroRor::UI::UIExtensions::PunchScale(entry->transform(), kSelectPunch, kSelectPunch);
  }));
}

void UIProfileImage::Lock(Profile::UnlockType type, const std::string& description) {
  lockedGroup->gameObject().SetActive(true);
  lockedGroup->alpha = 1;
  if (unlockConditionsTemplates.empty() || unlockDescriptionTransform == nullptr) return;
  const UnlockBadgeTemplate* chosen = &unlockConditionsTemplates.front();
  for (const UnlockBadgeTemplate& candidate : unlockConditionsTemplates)
    if (candidate.type == type) {
      chosen = &candidate;
      break;
    }
  UIProfileUnlockCondition* badge = engine::Instantiate(chosen->badge, unlockDescriptionTransform);
  if (badge == nullptr) return;
  badge->UnlockType = chosen->type;
  if (badge->unlockValue != nullptr) badge->unlockValue->text = description.empty() ? PopupProfile::kComingSoon : description;
}

void UIProfileImage::OnClick() {
  IProfileImageEvent* events = EventsOf(*_profileImage);
  if (_profileImage->IsUnlocked() && !queueToUnlock && events != nullptr)
    events->TrySelect();
  else
    OnClickLock();
}

void UIProfileImage::OnClickLock() {
  Feedback();
  IProfileImage& image = *_profileImage;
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
      auto commit = ZIDeroRor::Data::data_store::Together();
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
  engine::Tweens::Kill(lockedGroup);
  engine::Handle<UIProfileImage> self(this);
  engine::Tweens::Fade(*lockedGroup, 0, kUnlockFadeSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetId(lockedGroup)
      .OnComplete([self] {
        if (UIProfileImage* entry = self.get()) entry->ShowUnlocked();
      });
}

void UIProfileImage::ShowUnlocked() { lockedGroup->gameObject().SetActive(false); }

void PopupProfile::Init() {
  BasePopup::Init();
  ProfileManager* manager = Manager();
  if (manager != nullptr) {
    engine::Handle<PopupProfile> self(this);
    manager->OnChangeName.Add(std::function<void(const std::string&)>([self](const std::string& name) {
      if (PopupProfile* popup = self.get()) popup->nameText->text = name;
    }));
    const ProfileImages* kinds[] = {&manager->Avatars(), &manager->Backgrounds(), &manager->Frames()};
    for (int group = 0; group < 3; ++group)
      for (const auto& image : *kinds[group]) {
        UIProfileImage* entry = engine::Instantiate(pfProfile, &groups[group]->gameObject());
        if (entry == nullptr) continue;
        entry->gameObject().SetName(KindName(image->Type()) + std::to_string(image->Index()));
        entry->Init(image);
        entries_[group].push_back(entry);
      }
    manager->InitialSelect();
  }
  if (uiProfile != nullptr) uiProfile->Init();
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
    engine::CanvasGroup* page = groups[group];
    if (page == nullptr) continue;
    engine::Tweens::Kill(page);
    if (group != GroupOf(type)) {
      ::Velmora::Features::Profile::Show(page, false);
      continue;
    }
    engine::Handle<engine::CanvasGroup> held(page);
    engine::Tweens::Fade(*page, 1, kPageFadeSeconds).SetId(page).OnComplete([held] {
      if (engine::CanvasGroup* shown = held.get()) ::Velmora::Features::Profile::Show(shown, true);
    });
    for (UIProfileImage* entry : entries_[group]) entry->AnimationUnlock();
    if (tabEnable != nullptr && tabButtons[group] != nullptr) {
      engine::Tweens::Kill(tabEnable);
      engine::Tweens::AnchorPos(*tabEnable, tabButtons[group]->anchoredPosition, kMarkerSlideSeconds).SetId(tabEnable);
    }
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
  // The edit tab stores a filtered word censored; the tests above ran on the name as typed.
  ChangeNameAsync(NicknameRules::ProfanityFilter().CensorString(text)).Forget();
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
