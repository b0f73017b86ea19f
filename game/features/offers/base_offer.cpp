/*
 * Opens an offer's time windows, answers whether they still run and raises the callbacks at their
 * start and end. Init loads the saved windows and then tries to start; from there the members are
 * what the checks and the per-second tick read, while the shop's record keeps them between
 * sessions. Without a record the offer still starts, but its windows live only in memory.
 */
#include "game/features/offers/base_offer.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::Features::Offers {

namespace {

engine::DateTime Now() { return engine::DeviceClock::Current()->Now(); }

// A window from now, its end held within the dates.
OfferTime WindowFromNow(double minutes) {
  // One reading of the clock serves both ends, so the window lasts exactly the given minutes: 90
  // from 10:00 ends at 11:30.
  const engine::DateTime now = Now();
  return OfferTime{now, now.AddMinutes(minutes)};
}

}  // namespace

// Looked up on each call and null without a shop or its record, so callers test it. The shop
// manager keeps ownership.
UserShop* BaseOffer::Record() {
  return ShopManager::HasInstance() && ShopManager::Instance()->userShop ? ShopManager::Instance()->userShop.get()
                                                                         : nullptr;
}

void BaseOffer::Dispose() {
  if (OfferVisibleTime) OfferVisibleTime->Reset();
  OfferVisibleTime.reset();
  OnOfferStartVisible.Clear();
  OnOfferEndVisible.Clear();
}

engine::Task<void> BaseOffer::Init() {
  // The windows must be loaded first: TryStartOffer refuses when a visible window is present, and
  // would otherwise open a new one over the saved one.
  UpdateTimeData();
  TryStartOffer(true);
  co_await engine::NextFrame();
}

void BaseOffer::UpdateTimeData() {
  const UserShop* record = Record();
  OfferVisibleTime = record != nullptr ? record->GetOfferVisibleTime(Type()) : std::nullopt;
  if (Config && Config->HasActiveDuration)
    OfferActiveTime = record != nullptr ? record->GetOfferActiveTime(Type()) : std::nullopt;
}

bool BaseOffer::IsReachUnlockLevel() const {
  using ZIDeroRor::Data::UserDataManager;
  return Config && UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= Config->LevelUnlock;
}

// A missing record counts as zero levels, which passes only when the configured interval is zero
// or less.
bool BaseOffer::IsReachIntervalLevelCount() const {
  const UserShop* record = Record();
  const int count = record != nullptr ? record->GetLevelIntervalCount(Type()) : 0;
  return Config && count >= Config->LevelShowInterval;
}

// With a visible duration, a window that was never opened counts as expired, so the offer stays
// hidden until it starts. Without one, the show time does not run out.
bool BaseOffer::IsShowTimeExpired() const {
  if (!OfferVisibleTime || OfferVisibleTime->IsExpired()) return Config && Config->HasVisibleDuration;
  return false;
}

bool BaseOffer::IsActiveTimeExpired() const {
  if (!Config || !Config->HasActiveDuration) return false;
  return !OfferActiveTime || OfferActiveTime->IsExpired();
}

bool BaseOffer::IsVisibleActive() const { return IsReachUnlockLevel() && !IsShowTimeExpired(); }

bool BaseOffer::IsActive() const { return OfferActiveTime && IsReachUnlockLevel() && !IsActiveTimeExpired(); }

bool BaseOffer::TryStartOffer(bool fromInit) {
  (void)fromInit;
  // The presence of a visible window blocks a start, even when that window has already expired.
  if (!Config || OfferVisibleTime || !IsReachUnlockLevel()) return false;
  UserShop* record = Record();
  if (Config->HasActiveDuration) {
    OfferActiveTime = WindowFromNow(Config->ActiveDurationInMinutes);
    if (record != nullptr) record->SetOfferActiveTime(Type(), *OfferActiveTime);
  }
  if (Config->HasVisibleDuration) {
    OfferVisibleTime = WindowFromNow(Config->VisibleDurationInMinutes);
    if (record != nullptr) record->SetOfferVisibleTime(Type(), *OfferVisibleTime);
  }
  // Both windows and the level count are set before this single save, and the save precedes the
  // callbacks, so listeners that read the record find the new windows.
  if (record != nullptr) {
    record->ResetLevelIntervalCount(Type());
    record->Save();
  }
  OnOfferStartVisible.Invoke(this);
  OnOfferStartActive.Invoke(this);
  return true;
}

engine::Task<void> BaseOffer::ShowPopup() { co_await engine::NextFrame(); }

void BaseOffer::OnSecondTick() {
  // The comparison is strict: at the exact end time the offer still runs. Listeners hear the
  // visible end first, then the subclass hook runs, then the active end is raised.
  if (!OfferVisibleTime || !(Now() > OfferVisibleTime->ExpiredTime)) return;
  OnOfferEndVisible.Invoke(this);
  OnOfferDeactive();
  OnOfferEndActive.Invoke(this);
}

void BaseOffer::OnOfferTaken(const std::string& packageId) { HandleRewardItems(packageId).Forget(); }

// Built from the type's text, so a change to that text would lose track of first shows already
// stored.
std::string BaseOffer::FirstShowKey() const { return ZIDeroRor::Offers::ToString(Type()) + "_OfferPanel"; }

engine::Task<bool> BaseOffer::CheckAndShowOffer() {
  if (IsVisibleActive() && !PrefsExtension::GetBool(FirstShowKey(), false)) {
    PrefsExtension::SetBool(FirstShowKey(), true);
    throw std::logic_error("implement offer popup here");
  }
  co_await engine::NextFrame();
  co_return false;
}

// The id is taken by value because OnOfferTaken does not wait for this task; the coroutine keeps
// its own copy. Items are claimed here only when the shop's configuration does not list the
// package.
engine::Task<void> BaseOffer::HandleRewardItems(std::string packageId) {
  if (!Config || Config->Rewards.empty()) co_return;
  std::shared_ptr<ShopPackage> package;
  const bool shopSellsIt = ShopManager::HasInstance() && ShopManager::Instance()->shopConfig != nullptr &&
                           ShopManager::Instance()->shopConfig->TryGetShopPackage(packageId, package);
  {
    // The braces end this object's life before the await, so it is not held across a frame.
    auto commit = ZIDeroRor::Data::data_store::Together();
    if (!shopSellsIt && ZIDeroRor::Data::UserDataManager::HasInstance()) {
      auto* users = ZIDeroRor::Data::UserDataManager::Instance();
      for (const ZIDeroRor::Data::Item& reward : Config->Rewards) users->Claim(reward);
      users->Save();
    }
    if (Config->ContainRemoveAds()) ListenerManager::Instance().Broadcast(ListenType::PurchaseRemoveAds);
    HidePopup();
  }
  co_await engine::NextFrame();
}

std::string BaseOffer::GetRemainingVisibleTime() const {
  if (!OfferVisibleTime) return "End";
  const engine::TimeSpan left =
      DateTimeExtensions::TimeLeft(OfferVisibleTime->StartTime, OfferVisibleTime->ExpiredTime, Now());
  // Exactly zero time left already reads "End".
  return left > engine::TimeSpan() ? DateTimeExtensions::ToStringCountdown(left) : "End";
}

}  // namespace Velmora::Features::Offers
