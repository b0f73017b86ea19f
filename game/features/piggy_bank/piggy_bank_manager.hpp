#pragma once
// PiggyBankManager: the piggy bank as far as a won level fills it (it hears
// the level run's win progress while it lives) and the event flows ask
// whether it is unlocked and full for the first time. Its offer, its popup
// and its saved record come with the piggy-bank feature.

#include <memory>

#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager : public SingletonComponent<PiggyBankManager> {
 public:
  // The shipped configuration (by key "PiggyBankConfig"), the instance the
  // remote values overwrite; the three numbers below start from it.
  std::shared_ptr<PiggyBankConfig> config =
      ShippedConfigByKey<PiggyBankConfig>(ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  bool configActive = config->IsActive;
  int unlockLevel = 1;
  int coinsPerLevel = config->CoinPerLevel;
  int maxCoins = config->MaxCoin;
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

 protected:
  void Awake() override {
    SingletonComponent::Awake();
    Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &PiggyBankManager::OnWin_AddPiggyBankProgress));
  }
  void OnDestroy() override {
    Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &PiggyBankManager::OnWin_AddPiggyBankProgress));
    SingletonComponent::OnDestroy();
  }

 private:
  int coins_ = 0;
};

}  // namespace Velmora::Features::PiggyBank
