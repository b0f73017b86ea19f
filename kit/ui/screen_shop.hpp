#pragma once
// ScreenShop: the kit's full-screen shop. It builds one card per active shop
// package from the package's card template into three sections by card kind
// (remove-ads, bundles, single packs; other kinds get none), waiting for the
// shop manager's lists when they are not built yet. A taken one-time package
// shows the owned look, as remove-ads does while the player is ad-free; the
// close button hides the screen.
// The sections and the button are the screen's children; the visuals are the
// owner's.

#include <map>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/base_ui_shop_package.hpp"

class ScreenShop : public ZIDeroRor::UI::BaseScreen {
 public:
  engine::Handle<engine::GameObject> removeAdsSection;
  engine::Handle<engine::GameObject> bundleSection;
  engine::Handle<engine::GameObject> singleSection;
  engine::Handle<engine::Button> closeButton;
  const ShopSO* shopSO = nullptr;

  void Init() override;
  // The cards' state refresh (BaseUIShopPackage::UpdatePackageState).
  void UpdatePackageStates();
  const std::map<std::string, engine::Handle<BaseUIShopPackage>>& Cards() const { return cards_; }

 protected:
  void RegisterButtons() override;
  void OnDestroy() override;

 private:
  void BuildCards();
  engine::GameObject* SectionOf(UIPackageType type) const;
  void OnPackageTaken(const std::string& id);

  std::map<std::string, engine::Handle<BaseUIShopPackage>> cards_;
  MulticastEvent<std::string>::HandlerId takenHandler_ = 0;
  MulticastEvent<>::HandlerId initHandler_ = 0;
  bool listening_ = false;
  bool waitingForLists_ = false;
};
