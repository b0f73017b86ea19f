/*
 * Builds and runs one entry of the profile's image picker: its select button, equipped mark, lock
 * and hint bubble. Template creates the parts, and Init binds them to one image and listens to
 * that image's events. A tap on an open entry asks the image to select itself, and the mark then
 * follows from the events. A tap on a locked one goes by unlock type: a toast, a coin payment or a
 * rewarded ad. Both paid ways end in UnlockPaid, which unlocks, fades the lock and saves.
 */
#include "game/features/profile/ui_profile_image.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/profile/profile_ui_actions.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/qd_data_asset.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Profile {

namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// A badge: the picture of its unlock type and the description under it.
UnlockBadgeTemplate Badge(UnlockType type, const char* name, const char* sprite) {
  // The sprite name is captured as a bare pointer and read only when the badge is made, so it has
  // to outlive the template, as the string literals passed below do.
  return {type, {name, [sprite](engine::GameObject* parent) {
                   engine::GameObject* object = UI::TemplateParts::AddPicture("Badge", parent, sprite);
                   auto* badge = object->AddComponent<UIProfileUnlockCondition>();
                   badge->unlockValue = UI::TemplateParts::AddText("Lock", object, "");
                   return badge;
                 }}};
}

void SaveProfile() {
  if (ProfileManager::HasInstance()) ProfileManager::Instance()->Save();
}

}  // namespace

// The select button, the selected mark, the lock overlay with its lock
// button over the select button, and the bubble.
engine::Template<UIProfileImage> UIProfileImage::Template() {
  return {"Entry", [](engine::GameObject* page) {
            // A slot of its own on the page, clear of the popup's buttons.
            const int slot = 10 + static_cast<int>(page->childCount());
            engine::GameObject* object = engine::GameObject::CreateUI("Entry", page);
            object->AddComponent<engine::CanvasGroup>();
            auto* entry = object->AddComponent<UIProfileImage>();
            entry->selectButton =
                UI::TemplateParts::AddButton("SelectButton", object, "", slot, entry, &UIProfileImage::OnClickSelect);
            entry->contentImage = entry->selectButton->gameObject().GetComponentInChildren<engine::Text>();
            entry->selectObj = UI::TemplateParts::AddText("Selected", object, "equipped");
            engine::GameObject* locked = engine::GameObject::CreateUI("Locked", object);
            // Over the entry, so that its lock button lies on the select button.
            UI::TemplateParts::Stretch(*locked->rectTransform());
            entry->lockedGroup = locked->AddComponent<engine::CanvasGroup>();
            entry->lockObj = locked;
            // Shares the select button's slot, so the lock covers it exactly.
            entry->lockButton = UI::TemplateParts::AddButton("LockButton", locked, "", slot, entry, &UIProfileImage::OnClickLock);
            entry->unlockDescriptionTransform = locked;
            entry->unlockConditionsTemplates = {Badge(UnlockType::Level, "LevelBadge", "badge_level"),
                                                Badge(UnlockType::Coins, "CoinBadge", "badge_coins"),
                                                Badge(UnlockType::WatchAds, "AdBadge", "badge_ads"),
                                                Badge(UnlockType::MasterPassPremium, "PremiumBadge", "badge_premium")};
            engine::GameObject* tip = engine::GameObject::CreateUI("Bubble", object);
            auto* tipGroup = tip->AddComponent<engine::CanvasGroup>();
            // The bubble lies over the entry and must not catch the taps meant for the buttons.
            tipGroup->interactable = tipGroup->blocksRaycasts = false;
            auto* bubble = tip->AddComponent<BubbleProfile>();
            bubble->canvasGroup = tipGroup;
            bubble->bubble = &tip->transform();
            bubble->text = UI::TemplateParts::AddText("Tip", tip, "");
            // Starts invisible and at zero size until a tap on the lock shows it.
            tipGroup->alpha = 0;
            tip->transform().localScale = {0, 0, 0};
            entry->bubble = bubble;
            engine::Handle<BubbleProfile> shown(bubble);
            // A second listener beside OnClickLock, so one tap on the lock runs the unlock attempt
            // and also shows the bubble with the description.
            entry->lockButton->onClick.AddListener([shown] {
              if (BubbleProfile* alive = shown.get()) alive->ShowBubble();
            });
            return entry;
          }};
}

// The image must not be null. Its icon name is written on both buttons, since the lock button
// covers the select button while the entry is locked.
void UIProfileImage::Init(std::shared_ptr<IProfileImage> image) {
  _profileImage = std::move(image);
  contentImage->text = _profileImage->Icon();
  if (auto* label = lockButton->gameObject().GetComponentInChildren<engine::Text>()) label->text = _profileImage->Icon();
  const std::string& description = _profileImage->UnlockDescription();
  bubble->SetText(description.empty() ? kComingSoon : description);
  if (_profileImage->IsUnlocked())
    ShowUnlocked();
  else
    Lock(_profileImage->UnlockType(), description);
  // The mark starts hidden even for the equipped image; only a selected event raised after this
  // point shows it.
  selectObj->gameObject().SetActive(false);
  IProfileImageEvent* events = EventsOf(*_profileImage);
  if (events == nullptr) return;
  // The image is shared and can outlive this entry, so the callbacks hold a handle and do nothing
  // once the entry is gone.
  engine::Handle<UIProfileImage> self(this);
  events->OnUnlocked().Add(std::function<void(int)>([self](int) {
    // An unlock from elsewhere is only noted; the lock stays in view until AnimationUnlock is
    // called.
    if (UIProfileImage* entry = self.get()) entry->queueToUnlock = true;
  }));
  events->OnDeselected().Add(std::function<void()>([self] {
    if (UIProfileImage* entry = self.get()) entry->selectObj->gameObject().SetActive(false);
  }));
  events->OnSelected().Add(std::function<void(bool)>([self](bool feedback) {
    UIProfileImage* entry = self.get();
    if (entry == nullptr) return;
    entry->selectObj->gameObject().SetActive(true);
    // False marks the entry silently, without click feedback or punch.
    if (!feedback) return;
    ClickFeedback();
    ZIDeroRor::UI::UIExtensions::PunchScale(entry->transform(), kSelectPunch, kSelectPunch);
  }));
}

void UIProfileImage::OnDestroy() {
  if (selectButton != nullptr) selectButton->onClick.RemoveAllListeners();
  if (lockButton != nullptr) lockButton->onClick.RemoveAllListeners();
}

void UIProfileImage::Lock(Profile::UnlockType type, const std::string& description) {
  lockObj->SetActive(true);
  lockedGroup->alpha = 1;
  // Selecting stays off while locked; ShowUnlocked turns it on again.
  selectButton->interactable = false;
  if (unlockConditionsTemplates.empty() || unlockDescriptionTransform == nullptr) return;
  // A type without a badge of its own, such as Free, gets the first one, here the level badge.
  const UnlockBadgeTemplate* chosen = &unlockConditionsTemplates.front();
  for (const UnlockBadgeTemplate& candidate : unlockConditionsTemplates)
    if (candidate.type == type) {
      chosen = &candidate;
      break;
    }
  UIProfileUnlockCondition* badge = engine::Instantiate(chosen->badge, unlockDescriptionTransform);
  if (badge == nullptr) return;
  // Records the type of the badge really shown, which after a fallback differs from the type asked
  // for.
  badge->UnlockType = chosen->type;
  if (badge->unlockValue != nullptr) badge->unlockValue->text = description.empty() ? kComingSoon : description;
}

void UIProfileImage::ShowUnlocked() {
  lockObj->SetActive(false);
  selectButton->interactable = true;
}

void UIProfileImage::OnClickSelect() {
  // The image itself decides whether the pick counts; the mark changes only through its events.
  if (IProfileImageEvent* events = EventsOf(*_profileImage)) events->TrySelect();
}

void UIProfileImage::OnClickLock() {
  ClickFeedback();
  IProfileImage& image = *_profileImage;
  switch (image.UnlockType()) {
    case UnlockType::Level:
      ShowToast("Unlock at level " + std::to_string(image.Value()) + "!");
      break;
    case UnlockType::Coins: {
      UserDataManager* users = UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
      // The exact price is enough: at a price of 100, a balance of 100 goes on and 99 gets the
      // toast.
      if (users == nullptr || users->GetAmountItem(ItemType::Coin) < image.Value()) {
        ShowToast("Not enough coins!");
        break;
      }
      // Held to the end of this case, so the unlock, the profile save and the coin deduction all
      // fall within its lifetime.
      auto commit = ZIDeroRor::Data::data_store::Together();
      UnlockPaid();
      users->Reduce(ItemType::Coin, image.Value(), true, false);
      // Brings the header's coin count up to date after the payment.
      if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateCoin();
      break;
    }
    case UnlockType::WatchAds: {
      if (!ZIDeroRor::AdsManager::HasInstance()) break;
      // The reward callback runs later, so it reaches the entry through a handle and not through a
      // raw pointer.
      engine::Handle<UIProfileImage> self(this);
      ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
          ZIDeroRor::AdRequest("PopupProfile", ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::profile_reward),
          [self] {
            if (UIProfileImage* entry = self.get()) entry->UnlockPaid();
          });
      break;
    }
    case UnlockType::MasterPassPremium:
      ShowToast("Active Dar Uzuz premium to unlock!");
      break;
    // There is no condition to name, so the tap gives just the click feedback and the bubble.
    case UnlockType::Free:
      break;
  }
}

// Bought or earned here: the image unlocks, its lock fades at once, the profile is saved.
void UIProfileImage::UnlockPaid() {
  _profileImage->Unlock();
  // Set here as well, so the fade below does not depend on the unlocked event having reached this
  // entry.
  queueToUnlock = true;
  AnimationUnlock();
  // Comes after Unlock so that the new id is in what gets saved; unlocking alone saves nothing.
  SaveProfile();
}

void UIProfileImage::AnimationUnlock() {
  // Makes the call harmless for entries with nothing queued, and clearing the flag lets each
  // queued unlock fade once.
  if (!queueToUnlock) return;
  queueToUnlock = false;
  // Stops a fade already running on this group, which is found by the id set below, so two never
  // drive the same alpha.
  engine::Tweens::Kill(lockedGroup);
  // The lock takes no more taps while it fades.
  lockedGroup->interactable = false;
  engine::Handle<UIProfileImage> self(this);
  engine::Tweens::Fade(*lockedGroup, 0, kUnlockFadeSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetId(lockedGroup)
      .OnComplete([self] {
        // The overlay goes and selecting opens only when the fade has ended; until then the select
        // button stays disabled.
        if (UIProfileImage* entry = self.get()) entry->ShowUnlocked();
      });
}

}  // namespace Velmora::Features::Profile
