#pragma once
// PiggyBankManager: the piggy bank while its event runs. Each won level adds
// CoinPerLevel coins up to MaxCoin (a full bank takes no more); once full
// the player may open it, which pays the configured rewards (not the coins
// collected) and empties it. It binds its views as they announce themselves
// (the popup, the home icon, the win popup's widget): each then follows the
// fill and the opening, and every binding sends the current count to all of
// them again. The bank opens only when full, and its record is saved empty
// before the rewards are claimed, so a run killed in between cannot pay the
// same bank twice. Its config ("PiggyBankConfig", the instance the remote
// values overwrite) and its record ("UserPiggyBank") load at its start; a
// config switched off makes the manager remove itself. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "game/features/piggy_bank/user_piggy_bank.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/item.hpp"

namespace Velmora::Features::PiggyBank {

class PopupPiggyBank;
class PiggybankHomeIcon;
class PiggybankIcon;

class PiggyBankManager : public SingletonComponent<PiggyBankManager> {
 public:
  // Raised once per opened bank, for the profile's statistic.
  static inline MulticastEvent<> OnPiggyBankOpened;

  std::shared_ptr<PiggyBankConfig> config =
      ShippedConfigByKey<PiggyBankConfig>(ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  std::shared_ptr<UserPiggyBank> userPiggyBank = std::make_shared<UserPiggyBank>();

  MulticastEvent<int, int> OnProgressUpdated;  // from, to
  MulticastEvent<> OnMaxCoinReached;
  MulticastEvent<std::vector<ZIDeroRor::Data::Item>> OnClaimedPiggyBank;

  int PiggyCoin() const { return userPiggyBank->PiggyCoin; }
  int MaxCoin() const { return config->MaxCoin; }
  int CoinPerLevel() const { return config->CoinPerLevel; }
  int LevelToUnlock() const { return config->LevelUnlock; }
  const std::string& PackageId() const { return packageId_; }

  void OnWin_AddPiggyBankProgress() { AddPiggyBankProgress(config->CoinPerLevel); }
  void AddPiggyBankProgress(int amount);
  // The popup's open button: takes the bank's package through the shop.
  void TakePiggyBank();
  // The bank's grant, heard from the shop's taken packages.
  void OpenPiggyBank(const std::string& packageId);
  void ClaimPiggy();
  void ResetPiggyCoin();

  bool IsUnlock() const;
  bool IsReachMaxCoin() const { return PiggyCoin() >= MaxCoin(); }
  bool ShouldShowFirstTimeOnFullCoin() const { return userPiggyBank->IsShowFirstTimeOnFullCoin; }
  bool FirstTimeOpenEvent() const { return userPiggyBank->FirstTimeOpenEvent; }
  void CheckUnactiveFirstTime();
  void UpdateShowFirstTimeOnFullCoinFlagTrue();
  void CHEAT_SetPiggyCoin(int amount);
  void Save() { userPiggyBank->Save(); }

  void OnIconSpawned_SetupDependencies(PiggybankHomeIcon* icon);
  void OnIconSpawned_SetupDependencies(PiggybankIcon* icon);
  void OnPopupSpawned_SetupDependencies(PopupPiggyBank* popup);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void SendCurrentState();
  void Listen();
  void StopListening();

  std::string packageId_;
  bool listening_ = false;
  MulticastEvent<std::string>::HandlerId takenHandler_ = 0;
  MulticastEvent<PopupPiggyBank*>::HandlerId popupHandler_ = 0;
  MulticastEvent<PiggybankHomeIcon*>::HandlerId homeIconHandler_ = 0;
  MulticastEvent<PiggybankIcon*>::HandlerId winIconHandler_ = 0;
};

}  // namespace Velmora::Features::PiggyBank
