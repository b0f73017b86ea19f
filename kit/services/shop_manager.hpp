#pragma once
// ShopManager: the shop catalogue and its take and grant paths. At start-up
// it loads UserShop, matches the remote rows of "package_config" against the
// local lists (a known id takes the row and moves to its Order, clamped to
// the list; an unknown id becomes a copy of the coin or bundle template), and
// subscribes its grant first to OnPackageTaken, so the shop grants before any
// other subscriber. TakePackage records owned one-time and remove-ads ids and
// saves them before it raises OnPackageTaken (an owned one is not taken
// again), then saves and asks the leaderboard to send the player's data.
// It holds the config, the remote record and the record it is given (the
// owner keeps them alive, the free pack at least as long as the manager, so
// whoever hears the pack may stop once the manager is gone); what it needs of
// the game (whether the level is lost, the rewards popup) comes through hooks
// the game installs. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/shop_config.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_package_remote_config.hpp"
#include "kit/services/user_shop.hpp"

class ShopManager : public SingletonComponent<ShopManager> {
 public:
  struct GameHooks {
    std::function<bool()> isGameLose;  // none: no level is lost
    // Shows the rewards popup; the task ends when it has hidden. None: no popup.
    std::function<engine::Task<void>(std::vector<ZIDeroRor::Data::Item>)> showPackageRewards;
  };

  static inline MulticastEvent<> OnCompleteInitPackages;
  static inline MulticastEvent<std::string> OnPackageTaken;

  ShopConfig* shopConfig = nullptr;
  std::shared_ptr<UserShop> userShop = std::make_shared<UserShop>();
  ShopPackageRemoteConfig* shopPackageRemoteConfig = nullptr;
  ShopFreePack* shopFreePack = nullptr;
  std::shared_ptr<ShopBundlePackage> starterPackage;
  GameHooks gameHooks;

  // `oneTime` marks a package the lists do not hold (an offer) as taken once.
  void TakePackage(std::string_view packageId, bool removesAds, bool oneTime = false);
  void GrantPackage(std::string packageId);

  std::shared_ptr<ShopPackage> GetShopPackage(std::string_view id) const;
  std::shared_ptr<ShopPackage> GetLosePackage(std::string_view id) const;
  std::shared_ptr<ShopPackage> GetRemoveAdsPackage() const;
  bool IsOwned(std::string_view id) const { return userShop->IsOwnedPackage(id); }
  bool HasStarterPackage() const { return starterPackage && IsOwned(starterPackage->Config.PackageId); }

  ShopFreePack* GetShopFreePack() const { return shopFreePack; }
  engine::DateTime GetNextFreeOfferReceivedTime() const;
  void SetNextFreeOfferReceivedTime(engine::DateTime time);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void ApplyRemoteShopRows();
  void ApplyRemoteRows(const ShopPackageRows& rows, ShopPackageList& list);
  std::shared_ptr<ShopPackage> FromTemplate(const ShopPackageConfig& row) const;

  MulticastEvent<std::string>::HandlerId grantHandler_ = 0;
  bool subscribed_ = false;
};
