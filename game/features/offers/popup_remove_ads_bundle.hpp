#pragma once
// PopupRemoveAdsBundle: the two remove-ads bundles side by side (remove ads
// alone on the left, with coins on the right), each side listing its
// rewards; shown by the bundle offer, its home icon, the after-win flow and
// the banner strip's close button. It shows its own header (the avatar, the
// coins and lives shown but not tappable) and gives the previous one back
// when it hides. A side without an offer stays hidden.

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/offers/base_offer_popup.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::Features::Offers {

class PopupRemoveAdsBundle : public BaseOfferPopup {
 public:
  // Authored.
  const ZIDeroRor::Data::ItemSO* itemSO = nullptr;
  engine::GameObject* rewardsHolder_Left = nullptr;
  engine::GameObject* rewardsHolder_Right = nullptr;
  engine::GameObject* leftPanel = nullptr;
  engine::GameObject* rightPanel = nullptr;
  engine::Template<ZIDeroRor::UI::ItemUI> rewardTemplate;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  OfferType Type() const override { return OfferType::RemoveAdsBundle; }
  OfferType TypeSecondOffer() const override { return OfferType::RemoveAdsBundleWithCoin; }
  void UpdateRewardUI() override;

  void OnClickClose();
  void OnClickTakeLeft();
  void OnClickTakeRight();

  const UI::Header::GameHeaderSettings& HeaderSettings() const { return headerSettings; }

 private:
  engine::Task<void> FillRewardColumns();
  void FillColumn(const BaseOffer* shown, engine::GameObject* holder);

  UI::Header::GameHeaderSettings headerSettings;
};

}  // namespace Velmora::Features::Offers
