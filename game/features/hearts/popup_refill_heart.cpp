/*
 * Shows the price and the lives, passes the buttons to the heart, ads and shop services, and
 * reports one outcome per show. Show stores the callbacks and clears the refill flag, a refill
 * sets the flag, and Hide reads it to choose the callback. A refill must therefore be marked
 * before the popup hides.
 */
#include "game/features/hearts/popup_refill_heart.hpp"

#include <utility>

#include "game/features/hearts/heart_manager.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/popup_header.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Hearts {

void PopupRefillHeart::Awake() {
  BasePopup::Awake();
  // The handler captures this and the event is static, so OnDestroy has to remove it or a later
  // change of lives would call into a destroyed popup.
  heartListener_ = HeartManager::OnUpdateHeart.Add(std::function<void(int)>([this](int) { ShowAmounts(); }));
  ShowAmounts();
  headerSettings_ = UI::PopupHeader::CoinsLeftLivesRight();
}

void PopupRefillHeart::OnDestroy() {
  HeartManager::OnUpdateHeart.Remove(heartListener_);
  BasePopup::OnDestroy();
}

void PopupRefillHeart::ShowAmounts() {
  if (!HeartManager::HasInstance()) return;
  const HeartManager* hearts = HeartManager::Instance();
  if (coinText != nullptr) coinText->text = std::to_string(hearts->CoinRefill());
  if (heartText != nullptr) heartText->text = std::to_string(hearts->CurrentHeart());
}

void PopupRefillHeart::Show(std::any data) {
  // The pointer form of any_cast gives null for empty or foreign data instead of throwing. The
  // content is copied, because data is moved on to the base below.
  const auto* given = std::any_cast<PopupRefillHeartData>(&data);
  data_ = given != nullptr ? *given : PopupRefillHeartData{};
  // Left set from an earlier show, it would report this one as refilled.
  refilled_ = false;
  ShowAmounts();
  BasePopup::Show(std::move(data));
  UI::PopupHeader::Switch(headerSettings_, true);
}

void PopupRefillHeart::Hide() {
  // Read before the base hides the popup. A repeated Hide then stops here, and neither the header
  // nor the callbacks run twice.
  const bool wasShown = !IsHide();
  BasePopup::Hide();
  if (!wasShown) return;
  // The header goes back before the callbacks: a level they start, or a
  // popup they show, then switches it from there.
  UI::PopupHeader::SwitchPrevious(true);
  // Taken first: a callback may show the popup again.
  const PopupRefillHeartData data = std::exchange(data_, {});
  const std::function<void()>& callback = refilled_ ? data.OnRefillSuccessCallback : data.OnRefillFailCallback;
  if (callback) callback();
}

void PopupRefillHeart::ClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

void PopupRefillHeart::ClickRefillByCoin() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!HeartManager::HasInstance()) return;
  if (HeartManager::Instance()->RefillByCoin()) {
    // Hide picks the callback by this flag, so the order matters.
    RefillSucceeded();
    Hide();
    return;
  }
  using UI::Header::GameHeaderView;
  const bool inLevel = GameHeaderView::IsLevelShown && GameHeaderView::IsLevelShown();
  // No refill was marked, so hiding here runs the fail callback before the shop opens.
  if (!inLevel) Hide();
  if (UI::ShopAccess::Open) UI::ShopAccess::Open(inLevel);
}

void PopupRefillHeart::ClickRefillByAd() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!ZIDeroRor::AdsManager::HasInstance()) return;
  // The ad can end after the popup is gone; the handle then gives null.
  engine::Handle<PopupRefillHeart> self(this);
  ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
      ZIDeroRor::AdRequest("PopupRefillHeart", ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::refill_heart),
      [self] {
        // Outside the popup check, so the watched ad earns its life even if the popup no longer
        // exists.
        if (HeartManager::HasInstance()) HeartManager::Instance()->Refill(1);
        if (PopupRefillHeart* popup = self.get()) {
          popup->RefillSucceeded();
          popup->Hide();
        }
      });
}

}  // namespace Velmora::Features::Hearts
