#pragma once
// PiggyBankManager: the piggy bank as far as a won level fills it and the
// event flows ask whether it is unlocked and full for the first time. Its
// offer, its popup and its saved record come with the piggy-bank feature.

#include "kit/core/singleton_component.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager : public SingletonComponent<PiggyBankManager> {
 public:
  bool configActive = true;
  int unlockLevel = 1;
  int coinsPerLevel = 10;
  int maxCoins = 1000;
  // Saved: set when the bank's data is reset, cleared when the bank's popup
  // is shown while the bank is full.
  bool firstTimeOpenEvent = true;
  // Saved: set when the bank reaches its maximum, cleared when its popup is
  // shown.
  bool shouldShowFirstTimeOnFullCoin = false;

  // Adds the coins of a won level, capped at the bank's maximum.
  void OnWin_AddPiggyBankProgress() {
    if (coins_ >= maxCoins) return;
    coins_ = coins_ + coinsPerLevel > maxCoins ? maxCoins : coins_ + coinsPerLevel;
    if (coins_ >= maxCoins) shouldShowFirstTimeOnFullCoin = true;
  }
  int Coins() const { return coins_; }

  bool IsUnlock() const {
    using ZIDeroRor::Data::UserDataManager;
    return configActive && UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= unlockLevel;
  }
  bool IsReachMaxCoin() const { return coins_ >= maxCoins; }
  bool FirstTimeOpenEvent() const { return firstTimeOpenEvent; }
  bool ShouldShowFirstTimeOnFullCoin() const { return shouldShowFirstTimeOnFullCoin; }

 private:
  int coins_ = 0;
};

}  // namespace Velmora::Features::PiggyBank
