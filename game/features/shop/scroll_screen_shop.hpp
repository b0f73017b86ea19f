#pragma once
// ScrollScreenShop: the shop, the left-most screen of the strip, also opened
// over a level (as the UI manager's individual view) when the player lacks
// coins. It builds one card per active package of the shop list into its
// sections by card kind (remove-ads, the daily offer, bundles, coins, lives;
// a one-time bundle already owned is left out; of the daily bundles only the
// first whose Order is today's number), once the shop manager's lists are
// ready, and refreshes their take state on every show: owned cards (and
// remove-ads cards while the player is ad-free) show "Owned", the others can
// be taken. The daily section shows once the starter bundle is owned. A taken
// package marks every remove-ads card owned, or makes its one-time card
// shrink away (taking the starter bundle reveals the daily offer at once).
// Its header: coins and lives on the strip (the bar takes no touches), the
// coins, stars and close-shop button over a level; the previous header comes
// back when it leaves. The free pack card shows from the screen's template.
// Made once by the UI manager with the other scroll screens; its sections and
// card are its template's children, the cards its own. The sections lay their
// cards out and the list stacks the sections when cards are built or go (a
// card gone while the screen is hidden: at its next show).

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/shop/ui_shop_free_package.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/base_ui_shop_package.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::Features::Shop {

class ScrollScreenShop : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  static constexpr int kShowPackagesTweenId = 16022001;

  ScrollScreenShop() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::ShopScreen; }

  // Authored.
  const ShopSO* shopSO = nullptr;
  engine::GameObject* parentPackageContainer = nullptr;
  engine::GameObject* removeAdsPackParent = nullptr;
  engine::GameObject* dailyOfferParent = nullptr;
  engine::GameObject* bundlePackParent = nullptr;
  engine::GameObject* coinPackParent = nullptr;
  engine::GameObject* livePackParent = nullptr;
  UIShopFreePackage* uiFreePackage = nullptr;

  void Init() override;
  void Hide() override;
  void OnSwitchScreen() override;
  void OnBeforeShowScreen() override;
  void ShowOverlay() override;

  void InitUIPackages();
  void UpdatePackageStates();
  // The daily section shows once the starter bundle is owned.
  void TryActivateDailyPackage();
  bool IsEligibleForDailyPackage() const;
  // Today on the corrected clock in the device's zone: Monday 2 ... Sunday 8,
  // the Order of that day's daily bundle.
  static int GetUserLocalDay();
  void ShowPackages(float duration);
  void SetOwnedAllRemoveAds();
  void HandlePackageTaken(const std::string& packageId);

  const std::map<std::string, engine::Handle<BaseUIShopPackage>>& Cards() const { return uiShopPackages; }
  const UI::Header::GameHeaderSettings& HeaderSettings() const { return headerSettings; }
  const UI::Header::GameHeaderSettings& InGameHeaderSettings() const { return inGameHeaderSettings; }

 protected:
  void OnDestroy() override;

 private:
  void BuildCards();
  void RefreshBeforeShow();
  void RebuildLayout();
  engine::GameObject* SectionOf(UIPackageType type) const;
  engine::Task<void> HideOverTheLevel();
  engine::Task<void> RemoveCard(engine::Handle<BaseUIShopPackage> card);
  void EndHide();

  std::map<std::string, engine::Handle<BaseUIShopPackage>> uiShopPackages;
  std::vector<engine::Transform*> orderedUIShopPackages;
  UI::Header::GameHeaderSettings headerSettings;
  UI::Header::GameHeaderSettings inGameHeaderSettings;
  MulticastEvent<std::string>::HandlerId takenHandler_ = 0;
  MulticastEvent<>::HandlerId readyHandler_ = 0;
  bool listening_ = false;
  bool waitingForLists_ = false;
  bool hidingOverTheLevel_ = false;
  bool isScheduleToRebuildLayout = false;  // a card went while the screen was hidden
};

}  // namespace Velmora::Features::Shop
