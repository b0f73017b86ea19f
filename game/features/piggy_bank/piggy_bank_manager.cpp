/*
 * Keeps the piggy bank's saved count and turns events into changes of it: a won level comes in
 * through Listen's handlers, is added, saved and raised to the bound views. Opening is a round
 * trip: TakePiggyBank hands the package to the shop, and the shop's taken event comes back to
 * OpenPiggyBank, which claims and empties. Views hold no count of their own, so SendCurrentState
 * raises the current one again after each binding. Handlers go in only after the record has
 * loaded.
 */
#include "game/features/piggy_bank/piggy_bank_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "game/features/piggy_bank/piggybank_home_icon.hpp"
#include "game/features/piggy_bank/piggybank_win_icon.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::PiggyBank {

using ZIDeroRor::Data::UserDataManager;

engine::Task<void> PiggyBankManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(userPiggyBank);
  // Fills the shared config itself, so the popup, the claim and other holders of the instance see
  // the same default rewards.
  if (config->Rewards.empty()) {
    engine::Log::Error("[PiggyBank] The config has no rewards; the bank pays its default ones");
    config->Rewards = PiggyBankConfig{}.Rewards;
  }
  if (ShopManager::HasInstance() && ShopManager::Instance()->shopConfig != nullptr)
    packageId_ = ShopManager::Instance()->shopConfig->PiggyBankPackageId;
  if (!config->IsActive) {
    // Leaves before Listen, so a bank switched off adds no handlers and StopListening later has
    // nothing to remove.
    engine::Destroy(&gameObject());
    co_return;
  }
  Listen();
}

void PiggyBankManager::Listen() {
  // The ids are kept because a lambda can't be found again by value; the win handler below is
  // removed by building the same Listener again.
  takenHandler_ = ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { OpenPiggyBank(id); }));
  popupHandler_ = PopupPiggyBank::OnPopupSpawned.Add(
      std::function<void(PopupPiggyBank*)>([this](PopupPiggyBank* popup) { OnPopupSpawned_SetupDependencies(popup); }));
  homeIconHandler_ = Events::SpawnedIcons<PiggybankHomeIcon>::Bind(std::function<void(PiggybankHomeIcon*)>(
      [this](PiggybankHomeIcon* icon) { OnIconSpawned_SetupDependencies(icon); }));
  winIconHandler_ = PiggybankWinIcon::OnIconSpawned.Add(
      std::function<void(PiggybankIcon*)>([this](PiggybankIcon* icon) { OnIconSpawned_SetupDependencies(icon); }));
  Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &PiggyBankManager::OnWin_AddPiggyBankProgress));
  listening_ = true;
}

void PiggyBankManager::StopListening() {
  if (!listening_) return;
  ShopManager::OnPackageTaken.Remove(takenHandler_);
  PopupPiggyBank::OnPopupSpawned.Remove(popupHandler_);
  Events::SpawnedIcons<PiggybankHomeIcon>::OnIconSpawned.Remove(homeIconHandler_);
  PiggybankWinIcon::OnIconSpawned.Remove(winIconHandler_);
  Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &PiggyBankManager::OnWin_AddPiggyBankProgress));
  listening_ = false;
}

void PiggyBankManager::OnDestroy() {
  StopListening();
  SingletonComponent::OnDestroy();
}

void PiggyBankManager::AddPiggyBankProgress(int amount) {
  const int old = PiggyCoin();
  if (old >= MaxCoin()) return;
  // The sum is capped at MaxCoin: with 690 of 700 and 15 a win, 705 becomes 700 and the views are
  // told 690 to 700.
  const int added = engine::AddToBalance(old, amount);
  const int now = added < MaxCoin() ? added : MaxCoin();
  userPiggyBank->PiggyCoin = now;
  OnProgressUpdated.Invoke(old, now);
  if (now >= MaxCoin()) {
    // Raised after the progress event, since a view may hide its full badge on progress and show
    // it on this.
    OnMaxCoinReached.Invoke();
    userPiggyBank->IsShowFirstTimeOnFullCoin = true;
  }
  Save();
}

void PiggyBankManager::TakePiggyBank() {
  if (!IsReachMaxCoin()) {
    engine::Log::Warning("[PiggyBank] The bank opens only when full");
    return;
  }
  if (!ShopManager::HasInstance()) return;
  bool removesAds = false;
  for (const ZIDeroRor::Data::Item& item : config->Rewards)
    removesAds = removesAds || item.Type == ZIDeroRor::Data::ItemType::RemoveAds;
  ShopManager::Instance()->TakePackage(packageId_, removesAds);
}

void PiggyBankManager::OpenPiggyBank(const std::string& packageId) {
  // The empty check matters when no shop config gave an id: packageId_ is then empty too and an
  // empty id would match it.
  if (packageId.empty() || packageId != packageId_) return;
  if (!IsReachMaxCoin()) {
    engine::Log::Warning("[PiggyBank] A bank that is not full is not opened");
    return;
  }
  ClaimPiggy();
  OnPiggyBankOpened.Invoke();
}

void PiggyBankManager::ClaimPiggy() {
  // Held to the end of the method, so the emptied record and the paid items are written together.
  auto commit = ZIDeroRor::Data::data_store::Together();
  const int old = PiggyCoin();
  // Emptied and paid in one commit: a kill leaves the bank full and unpaid, or emptied and paid.
  userPiggyBank->PiggyCoin = 0;
  Save();
  const std::vector<ZIDeroRor::Data::Item> rewards = config->Rewards;
  if (UserDataManager::HasInstance()) {
    UserDataManager::Instance()->Claim(rewards);
    UserDataManager::Instance()->Save();
  }
  OnClaimedPiggyBank.Invoke(rewards);
  // Put back only so that ResetPiggyCoin reports the real drop, such as 700 to 0, instead of 0 to
  // 0.
  userPiggyBank->PiggyCoin = old;
  ResetPiggyCoin();
}

void PiggyBankManager::ResetPiggyCoin() {
  OnProgressUpdated.Invoke(PiggyCoin(), 0);
  userPiggyBank->PiggyCoin = 0;
  Save();
}

bool PiggyBankManager::IsUnlock() const {
  return config->IsActive && UserDataManager::HasInstance() &&
         UserDataManager::Instance()->CurrentLevel() >= config->LevelUnlock;
}

void PiggyBankManager::CheckUnactiveFirstTime() {
  // Works only while the full flag is still set, so UpdateShowFirstTimeOnFullCoinFlagTrue must
  // call this before it clears that flag.
  if (!userPiggyBank->IsShowFirstTimeOnFullCoin || !userPiggyBank->FirstTimeOpenEvent) return;
  userPiggyBank->FirstTimeOpenEvent = false;
  Save();
}

void PiggyBankManager::UpdateShowFirstTimeOnFullCoinFlagTrue() {
  CheckUnactiveFirstTime();
  if (!userPiggyBank->IsShowFirstTimeOnFullCoin) return;
  userPiggyBank->IsShowFirstTimeOnFullCoin = false;
  Save();
}

void PiggyBankManager::CHEAT_SetPiggyCoin(int amount) {
  // Raised before the write, so PiggyCoin() still gives the old count to a listener. The
  // first-time flags are left alone.
  OnProgressUpdated.Invoke(PiggyCoin(), amount);
  userPiggyBank->PiggyCoin = amount;
  if (amount >= MaxCoin()) OnMaxCoinReached.Invoke();
  Save();
}

void PiggyBankManager::SendCurrentState() {
  // Starts from 0, so a view bound late gets a whole step, such as 0 to 150, and then the full
  // event if it applies.
  OnProgressUpdated.Invoke(0, PiggyCoin());
  if (IsReachMaxCoin()) OnMaxCoinReached.Invoke();
}

void PiggyBankManager::OnIconSpawned_SetupDependencies(PiggybankHomeIcon* icon) {
  icon->BindDependencies(*this);
  icon->Init();
  SendCurrentState();
}

void PiggyBankManager::OnIconSpawned_SetupDependencies(PiggybankIcon* icon) {
  icon->BindDependencies(*this);
  SendCurrentState();
}

void PiggyBankManager::OnPopupSpawned_SetupDependencies(PopupPiggyBank* popup) {
  popup->BindDependencies(*this);
  SendCurrentState();
  popup->InitRewards(config->Rewards);
  // The popup may outlive the manager, so its handler holds a handle and does nothing once the
  // manager is gone.
  engine::Handle<PiggyBankManager> self(this);
  popup->OnShowPopup.Add(std::function<void()>([self] {
    if (PiggyBankManager* alive = self.get()) alive->UpdateShowFirstTimeOnFullCoinFlagTrue();
  }));
}

}  // namespace Velmora::Features::PiggyBank
