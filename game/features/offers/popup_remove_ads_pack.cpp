/*
 * Runs the pack popup, whose two buttons take shop packages through the shop manager instead of
 * taking offers. Init builds the header settings that Show switches to, and Hide switches back to
 * the previous header.
 */
#include "game/features/offers/popup_remove_ads_pack.hpp"

#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Offers {

namespace {

using UI::Header::GameHeaderView;

void ClickFeedback() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

}  // namespace

void PopupRemoveAdsPack::Init() {
  headerSettings = UI::Header::GameHeaderBuilder::Instance().Coin(true).Build();
  BaseOfferPopup::Init();
}

void PopupRemoveAdsPack::Show(std::any data) {
  BaseOfferPopup::Show(std::move(data));
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings);
}

void PopupRemoveAdsPack::Hide() {
  BaseOfferPopup::Hide();
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeaderWithAnimation();
}

void PopupRemoveAdsPack::OnClickClose() {
  ClickFeedback();
  Hide();
}

void PopupRemoveAdsPack::Take(const ShopPackage* package) {
  // With no package on that side or no shop manager nothing is taken, but the click still gives
  // its feedback. The package itself tells the shop whether it contains remove-ads.
  if (package != nullptr && ShopManager::HasInstance())
    ShopManager::Instance()->TakePackage(package->Config.PackageId, package->ContainRemoveAds());
  ClickFeedback();
}

}  // namespace Velmora::Features::Offers
