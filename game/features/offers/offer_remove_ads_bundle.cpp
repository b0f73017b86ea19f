/*
 * Adds to the base offer what is special to the remove-ads bundle: it counts as visible only while
 * the player is not ad-free, and it opens its own popup. CheckAndShowOffer relies on both,
 * together with a stored flag that keeps the popup from opening by itself again.
 */
#include "game/features/offers/offer_remove_ads_bundle.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Offers {

using ZIDeroRor::UI::BaseUIManager;

OfferRemoveAdsBundle::OfferRemoveAdsBundle(std::shared_ptr<OfferConfig> config) : BaseOffer(std::move(config)) {
  OfferPopup = BaseUIManager::ClassName<PopupRemoveAdsBundle>();
}

bool OfferRemoveAdsBundle::IsVisibleActive() const {
  using ZIDeroRor::Data::UserDataManager;
  // Without a user data manager the player counts as not ad-free, so the base rule decides alone.
  const bool adFree = UserDataManager::HasInstance() && UserDataManager::Instance()->IsRemoveAds();
  return BaseOffer::IsVisibleActive() && !adFree;
}

engine::Task<void> OfferRemoveAdsBundle::ShowPopup() {
  BaseUIManager* ui = BaseUIManager::Existing();
  if (ui == nullptr) return engine::CompletedTask();
  return ui->ShowPopupAndWaitForHideAsync<PopupRemoveAdsBundle>();
}

void OfferRemoveAdsBundle::HidePopup() {
  BaseUIManager* ui = BaseUIManager::Existing();
  // A popup that does not exist or is already hidden is left alone, so its hide is not triggered
  // twice.
  if (auto* popup = ui != nullptr ? ui->GetExistPopup<PopupRemoveAdsBundle>() : nullptr)
    if (!popup->IsHide()) popup->Hide();
}

void OfferRemoveAdsBundle::OnOfferTaken(const std::string& packageId) {
  OnTaken.Invoke();
  BaseOffer::OnOfferTaken(packageId);
  // Raised even if the window is still open; the controller answers by hiding the icon.
  OnOfferEndVisible.Invoke(this);
}

engine::Task<bool> OfferRemoveAdsBundle::CheckAndShowOffer() {
  const std::string key = FirstShowKey();
  if (IsVisibleActive() && !PrefsExtension::GetBool(key, false)) {
    co_await ShowPopup();
    PrefsExtension::SetBool(key, true);
    co_return true;
  }
  co_await engine::NextFrame();
  co_return false;
}

}  // namespace Velmora::Features::Offers
