/*
 * Merges the remote rows into the local lists at start-up, then turns a purchase into ownership, a
 * grant and saves. A take runs from TakePackage through the static OnPackageTaken event to
 * GrantPackage, which OnInited subscribes, so a take before that point grants nothing through the
 * event. TakePackage alone decides and records ownership; GrantPackage just picks the list to pay
 * from. The next free-offer time is kept in the same UserShop record.
 */
#include "kit/services/shop_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace {
constexpr const char* kNullRow = "Package config is null at index: ";
}

engine::Task<void> ShopManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(userShop);
  ApplyRemoteShopRows();
  // Listeners find the shop list merged, but the lose and settings rows are applied later, after a
  // yield.
  OnCompleteInitPackages.Invoke();
  // The event is static and the flag guards the subscription: a second handler would grant a
  // package twice.
  if (!subscribed_) {
    grantHandler_ = OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { GrantPackage(std::move(id)); }));
    subscribed_ = true;
  }
  // Called even without a remote record, because Init is also what starts the pack's countdown.
  if (shopFreePack) shopFreePack->Init(shopPackageRemoteConfig ? shopPackageRemoteConfig->ShopFreePack : ShopFreePackConfig{});
  co_await engine::Yield();
  // The lose rows decide for both lists: without them the settings rows are not applied either.
  if (shopPackageRemoteConfig && !shopPackageRemoteConfig->LosePackages.empty()) {
    // The lose list is replaced, not merged, so its rows are built from the templates even where a
    // local package had the same id.
    shopConfig->LosePackages.clear();
    ApplyRemoteRows(shopPackageRemoteConfig->LosePackages, shopConfig->LosePackages);
    ApplyRemoteRows(shopPackageRemoteConfig->SettingPackages, shopConfig->SettingPackages);
    co_await engine::Yield();
  }
}

void ShopManager::OnDestroy() {
  // The handler captures this, and the event outlives the manager.
  if (subscribed_) OnPackageTaken.Remove(grantHandler_);
  subscribed_ = false;
}

std::shared_ptr<ShopPackage> ShopManager::FromTemplate(const ShopPackageConfig& row) const {
  // A clone, so that the row and the random look below do not change the shared template.
  std::shared_ptr<ShopPackage> made = row.IsCoinPack() ? shopConfig->defaultShopCoinPackage->Clone()
                                                       : shopConfig->defaultShopBundlePackage->Clone();
  made->SetRandomUISettings();
  made->Config = row;
  return made;
}

void ShopManager::ApplyRemoteShopRows() {
  if (!shopPackageRemoteConfig || !shopConfig) return;
  ShopPackageList& list = shopConfig->ShopPackages;
  // Rows are applied one after another to the list as the earlier rows left it. From A, B, C, the
  // rows A at 0 and C at 0 give C, A, B.
  for (std::size_t i = 0; i < shopPackageRemoteConfig->Packages.size(); ++i) {
    const auto& row = shopPackageRemoteConfig->Packages[i];
    if (!row) {
      engine::Log::Error(kNullRow + std::to_string(i));
      continue;
    }
    std::shared_ptr<ShopPackage> package;
    if (shopConfig->TryGetShopPackage(row->PackageId, package)) {
      package->Config = *row;
      // Taken out before the clamp, so Order counts places in the list without this package. With
      // three packages, Order 99 is clamped to 2, which is the end.
      list.erase(std::find(list.begin(), list.end(), package));
      // A remote Order beyond the list puts the package at its nearer end.
      const auto at = std::clamp<std::int64_t>(row->Order, 0, static_cast<std::int64_t>(list.size()));
      list.insert(list.begin() + at, package);
    } else {
      engine::Log::Warning("No local package has the remote id " + row->PackageId + "; it is made from the default template");
      // A new package goes to the end; its Order is not used.
      list.push_back(FromTemplate(*row));
    }
  }
}

// Unlike the shop rows, a known id keeps its place here and Order is not read.
void ShopManager::ApplyRemoteRows(const ShopPackageRows& rows, ShopPackageList& list) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) {
      engine::Log::Error(kNullRow + std::to_string(i));
      continue;
    }
    if (auto found = ShopConfig::Find(list, rows[i]->PackageId)) {
      found->Config = *rows[i];
    } else {
      list.push_back(FromTemplate(*rows[i]));
    }
  }
}

void ShopManager::TakePackage(std::string_view packageId, bool removesAds, bool oneTime) {
  // The package owned, its grant and every listener's record are one commit.
  auto commit = ZIDeroRor::Data::data_store::Together();
  std::shared_ptr<ShopPackage> package = GetShopPackage(packageId);
  if (!package) package = GetLosePackage(packageId);
  // The lists can mark a package as one-time, but an id they do not hold depends on the two flags.
  const bool owns = removesAds || oneTime || (package && package->Config.OneTime);
  if (owns) {
    if (userShop->IsOwnedPackage(packageId)) {
      engine::Log::Warning("The package " + std::string(packageId) + " is owned already; it is not taken again");
      // Returns before the event, so a refused take grants nothing, saves nothing and does not
      // reach the leaderboard.
      return;
    }
    // Recorded before the event, so a listener already sees the package as owned and a nested take
    // of it is refused.
    userShop->AddOwnedPackage(packageId);
    userShop->Save();
  }
  OnPackageTaken.Invoke(std::string(packageId));
  // Saved again for what the grant and the other listeners changed.
  userShop->Save();
  if (ZIDeroRor::Data::UserDataManager::HasInstance()) ZIDeroRor::Data::UserDataManager::Instance()->Save();
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaderBoardOnWin);
}

void ShopManager::GrantPackage(std::string packageId) {
  if (!shopConfig) return;
  const bool lost = gameHooks.isGameLose && gameHooks.isGameLose();
  std::shared_ptr<ShopPackage> package;
  // In a lost level the lose list comes first and the shop list is the fallback. Otherwise an id
  // that only the lose list holds grants nothing. The settings list is not searched.
  if (lost && shopConfig->TryGetLosePackage(packageId, package)) {
    package->GrantRewardsInLostLevel(packageId).Forget();
  } else if (shopConfig->TryGetShopPackage(packageId, package)) {
    package->GrantRewards(packageId).Forget();
  }
}

std::shared_ptr<ShopPackage> ShopManager::GetShopPackage(std::string_view id) const {
  return shopConfig ? ShopConfig::Find(shopConfig->ShopPackages, id) : nullptr;
}
std::shared_ptr<ShopPackage> ShopManager::GetLosePackage(std::string_view id) const {
  return shopConfig ? ShopConfig::Find(shopConfig->LosePackages, id) : nullptr;
}
std::shared_ptr<ShopPackage> ShopManager::GetRemoveAdsPackage() const {
  return shopConfig ? shopConfig->GetRemoveAdsPackage() : nullptr;
}

engine::DateTime ShopManager::GetNextFreeOfferReceivedTime() const {
  return DateTimeExtensions::QDStringToDateTime(userShop->nextFreeOfferReceivedTime);
}

void ShopManager::SetNextFreeOfferReceivedTime(engine::DateTime time) {
  // Stored as text in whole seconds, so the time read back can be up to a second earlier than the
  // one given.
  userShop->nextFreeOfferReceivedTime = DateTimeExtensions::QDDateTimeToString(time);
  userShop->Save();
}
