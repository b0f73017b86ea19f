/*
 * Runs the bundle popup: it swaps the header while the popup is up, sends each take button to its
 * own offer and fills a reward column per side. Init prepares the header settings that Show
 * applies, so it must come before the first Show, and each Show is paired with a Hide that returns
 * to the previous header. The header calls are skipped when no header view exists.
 */
#include "game/features/offers/popup_remove_ads_bundle.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Offers {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;

void ClickFeedback() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

}  // namespace

void PopupRemoveAdsBundle::Init() {
  headerSettings = GameHeaderBuilder::Instance().Avatar(true).Coin(false).Life(false).Build();
  BaseOfferPopup::Init();
}

void PopupRemoveAdsBundle::Show(std::any data) {
  BaseOfferPopup::Show(std::move(data));
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings);
}

void PopupRemoveAdsBundle::Hide() {
  BaseOfferPopup::Hide();
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeaderWithAnimation();
}

void PopupRemoveAdsBundle::OnClickClose() {
  ClickFeedback();
  Hide();
}

void PopupRemoveAdsBundle::OnClickTakeLeft() {
  ClickFeedback();
  // `offer` is the left side and `offer_second` the right, the same pairing that FillRewardColumns
  // uses.
  TakeOffer(offer);
}

void PopupRemoveAdsBundle::OnClickTakeRight() {
  ClickFeedback();
  TakeOffer(offer_second);
}

void PopupRemoveAdsBundle::UpdateRewardUI() {
  BaseOfferPopup::UpdateRewardUI();
  // Not awaited: the columns take three frame waits to settle, so the panels may still change
  // after this returns.
  FillRewardColumns().Forget();
}

void PopupRemoveAdsBundle::FillColumn(const BaseOffer* shown, engine::GameObject* holder) {
  // Without an offer, its config, the item visuals or the row template the column stays as it is.
  if (shown == nullptr || !shown->Config || itemSO == nullptr || !rewardTemplate) return;
  for (const ZIDeroRor::Data::Item& reward : shown->Config->Rewards) {
    ZIDeroRor::UI::ItemUI* view = engine::Instantiate(rewardTemplate, holder);
    view->Init(itemSO->GetSprite(reward.Type), itemSO->GetAmountItem(reward), {});
  }
}

// The panels are hidden and shown again so that they lay out what they got.
engine::Task<void> PopupRemoveAdsBundle::FillRewardColumns() {
  FillColumn(offer, rewardsHolder_Left);
  FillColumn(offer_second, rewardsHolder_Right);
  // The frame waits keep the steps apart: rows are added, a frame later the panels go off, and a
  // frame after that they come back. Switching off and on within one frame would leave no frame in
  // which they are hidden.
  co_await engine::NextFrame();
  if (leftPanel != nullptr) leftPanel->SetActive(false);
  if (rightPanel != nullptr) rightPanel->SetActive(false);
  co_await engine::NextFrame();
  // A side comes back only with an offer that has a config. The panel is checked again after each
  // wait, not just once.
  if (leftPanel != nullptr) leftPanel->SetActive(offer != nullptr && offer->Config);
  if (rightPanel != nullptr) rightPanel->SetActive(offer_second != nullptr && offer_second->Config);
  co_await engine::NextFrame();
}

}  // namespace Velmora::Features::Offers
