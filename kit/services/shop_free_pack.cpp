/*
 * Runs the free pack on two subscriptions: one to the time fetch, held until the first success,
 * and one to the second tick, held while the next claim is awaited. The next claim time is not
 * cached here; ticks and queries read it again through ShopManager. A claim therefore stores a new
 * time and restarts the ticks, and the countdown follows from that.
 */
#include "kit/services/shop_free_pack.hpp"

#include "kit/core/date_time_extensions.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

// Both handlers capture this and sit in events that outlive the pack, so they must go with it.
ShopFreePack::~ShopFreePack() {
  StopTicks();
  if (waitingForTime_) RealTimeUtility::OnFetchedSuccess.Remove(fetchHandler_);
}

void ShopFreePack::Init(const ShopFreePackConfig& remote) {
  if (remote.RewardAmount != 0 && remote.ResetMinutes != 0) Config = remote;
  // A repeated Init may still replace Config, but it neither subscribes again nor restarts the
  // ticks.
  if (ready_ || waitingForTime_) return;
  if (RealTimeUtility::HasFetched()) {
    SetUp();
    return;
  }
  waitingForTime_ = true;
  fetchHandler_ = RealTimeUtility::OnFetchedSuccess.Add(std::function<void()>([this] {
    // One shot: a later fetch must not run SetUp again and restart the ticks.
    RealTimeUtility::OnFetchedSuccess.Remove(fetchHandler_);
    waitingForTime_ = false;
    SetUp();
  }));
}

void ShopFreePack::SetUp() {
  ready_ = true;
  ListenToTicks();
}

engine::DateTime ShopFreePack::NextTime() {
  return ShopManager::HasInstance() ? ShopManager::Instance()->GetNextFreeOfferReceivedTime() : engine::DateTime::MinValue();
}

engine::TimeSpan ShopFreePack::GetFreeOfferRemainingTime() const {
  const engine::DateTime next = NextTime();
  if (next == engine::DateTime::MinValue()) return engine::TimeSpan();
  // A clock moved back shows one reset period at most; the pack still waits
  // for its saved time.
  return DateTimeExtensions::TimeLeft(next.AddMinutes(-static_cast<double>(Config.ResetMinutes)), next,
                                      RealTimeUtility::GetCurrentTime());
}

bool ShopFreePack::CanReceivedFreeOffer() const {
  return ready_ && GetFreeOfferRemainingTime() <= engine::TimeSpan();
}

void ShopFreePack::Tick() {
  if (GetFreeOfferRemainingTime() <= engine::TimeSpan()) {
    // Stops before raising: a listener that claims inside the event restarts the ticks, and
    // stopping afterwards would undo that.
    StopTicks();
    OnOfferAvailable.Invoke();
  } else {
    OnOfferUnavailable.Invoke();
  }
}

void ShopFreePack::ReceiveOffer() {
  // Opened first so that the new time and the reward below land in one commit.
  auto commit = ZIDeroRor::Data::data_store::Together();
  const engine::DateTime next = RealTimeUtility::GetCurrentTime().AddMinutes(Config.ResetMinutes);
  if (ShopManager::HasInstance()) ShopManager::Instance()->SetNextFreeOfferReceivedTime(next);
  if (ZIDeroRor::Data::UserDataManager::HasInstance())
    ZIDeroRor::Data::UserDataManager::Instance()->Claim(ZIDeroRor::Data::Item{Config.RewardType, Config.RewardAmount});
  // Raised at once, so the card does not show the pack as available until the next tick.
  OnOfferUnavailable.Invoke();
  ListenToTicks();
  OnClaimed.Invoke();
}

void ShopFreePack::ListenToTicks() {
  // Dropping the old handler first keeps one subscription at most, however often this is called.
  StopTicks();
  tickHandler_ = GameUpdater::OnSecondTick.Add(std::function<void()>([this] { Tick(); }));
  ticking_ = true;
}

void ShopFreePack::StopTicks() {
  if (ticking_) GameUpdater::OnSecondTick.Remove(tickHandler_);
  ticking_ = false;
}

std::string ShopFreePack::ToJson() const { return engine::json::utility::ToJson(*this); }
