#pragma once
// PiggyBankManager: the piggy bank as far as a won level fills it. Its offer,
// its popup and its saved record come with the piggy-bank feature.

#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager : public SingletonComponent<PiggyBankManager> {
 public:
  int coinsPerLevel = 10;
  int maxCoins = 1000;

  // Adds the coins of a won level, capped at the bank's maximum.
  void OnWin_AddPiggyBankProgress() {
    if (coins_ >= maxCoins) return;
    coins_ = coins_ + coinsPerLevel > maxCoins ? maxCoins : coins_ + coinsPerLevel;
  }
  int Coins() const { return coins_; }

 private:
  int coins_ = 0;
};

}  // namespace Velmora::Features::PiggyBank
