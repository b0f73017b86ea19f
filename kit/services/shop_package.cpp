/*
 * Both reward entries stop at an empty reward list and otherwise go through Grant; one starts it
 * and ends, the other ends after the popup's task.
 */
#include "kit/services/shop_package.hpp"

#include "engine/core/random.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

// A plain function, not a coroutine: the commit scope closes when Grant returns the popup's task,
// so waiting for the popup happens outside the commit.
engine::Task<void> ShopPackage::Grant() {
  // Every grant path is one commit, whoever calls it.
  auto commit = ZIDeroRor::Data::data_store::Together();
  // A copy, so a listener that changes Config during the claims cannot disturb this loop.
  const std::vector<ZIDeroRor::Data::Item> rewards = Config.Rewards;
  if (ZIDeroRor::Data::UserDataManager::HasInstance()) {
    for (const auto& reward : rewards) ZIDeroRor::Data::UserDataManager::Instance()->Claim(reward);
  }
  if (ContainRemoveAds()) ListenerManager::Instance().Broadcast(ListenType::PurchaseRemoveAds);
  if (ShopManager::HasInstance() && ShopManager::Instance()->gameHooks.showPackageRewards) {
    return ShopManager::Instance()->gameHooks.showPackageRewards(rewards);
  }
  return engine::CompletedTask();
}

engine::Task<void> ShopPackage::GrantRewards(std::string) {
  if (Config.Rewards.empty()) co_return;
  Grant().Forget();  // the shop grant does not wait for the popup
}

engine::Task<void> ShopPackage::GrantRewardsInLostLevel(std::string) {
  if (Config.Rewards.empty()) co_return;
  co_await Grant();
}

void ShopBundlePackage::SetRandomUISettings() { Color = engine::Random::Range(0, 6); }
