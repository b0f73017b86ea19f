#pragma once
// SettingsPackagesController: the package cards of the settings popup, one
// per active package of the shop's settings list (built once the shop's
// lists are ready). Their states are set once, when they are built: a
// remove-ads package the shop owns reads "Owned", every other card can be
// taken. The layouts under it are switched on a frame after the build.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/layout_group.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_ui_shop_package.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::Features::Shop {

class SettingsPackagesController : public engine::Component {
 public:
  // Authored.
  engine::GameObject* packageParent = nullptr;
  const ShopSO* shopSO = nullptr;
  std::vector<engine::LayoutGroup*> layoutGroups;

  void Init();
  void UpdatePackageStates();
  const std::map<std::string, engine::Handle<BaseUIShopPackage>>& Cards() const { return uiSettingPackages; }

 protected:
  void OnDestroy() override;

 private:
  void BuildCards();
  engine::Task<void> EnableLayouts();

  std::map<std::string, engine::Handle<BaseUIShopPackage>> uiSettingPackages;
  MulticastEvent<>::HandlerId readyHandler_ = 0;
  bool waitingForLists_ = false;
};

}  // namespace Velmora::Features::Shop
