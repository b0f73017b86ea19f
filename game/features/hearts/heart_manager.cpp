/*
 * Keeps the number of lives, the state derived from it and the clock that changes both. Update
 * polls that clock and either refills lives or ends the unlimited period. The two share one
 * timestamp, TimeCountStart, so only one of them is timed at once, with unlimited minutes taking
 * precedence. Changes are written through Save, which refuses until OnInited has loaded the
 * record, and are announced through OnChangeHeartState and OnUpdateHeart.
 */
#include "game/features/hearts/heart_manager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "engine/core/saturating.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Hearts {
namespace {

const char* NameOf(HeartState state) {
  switch (state) {
    case HeartState::None: return "None";
    case HeartState::Full: return "Full";
    case HeartState::Filling: return "Filling";
    case HeartState::Empty: return "Empty";
    case HeartState::Infinite: return "Infinite";
  }
  return "None";
}

}  // namespace

void HeartManager::Awake() {
  SingletonComponent::Awake();
  // The instance is looked up on each call, so a reader gets null rather than a dangling pointer
  // when no manager exists.
  Current = []() -> const UI::Header::LivesSource* { return HasInstance() ? Instance() : nullptr; };
  PremiumPassTier::OnBindLives.Add(Listener(this, &HeartManager::BindDependencies));
}

void HeartManager::BindDependencies(PremiumPassTier tier) {
  // Both events are dereferenced below, so a tier lacking either one is ignored.
  if (tier.onNotifyChangeMaxHeart == nullptr || tier.onPremiumPassActivated == nullptr) return;
  BindPremiumTier(tier.seasonOngoing, tier.premiumActive, tier.premiumExtraHeart, *tier.onNotifyChangeMaxHeart,
                  *tier.onPremiumPassActivated);
}

engine::Task<void> HeartManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(userHeart);
  loaded_ = true;
  // The maximum has to be set before the state is worked out, because Full and Filling are judged
  // against it.
  MaxHeart = heartConfig->HeartNumber;
  UpdateHeartState();
}

void HeartManager::UpdateHeartState() {
  const int hearts = userHeart->HeartAmount;
  if (userHeart->InfiniteHeartMinutes > 0)
    SetHeartState(HeartState::Infinite);
  else if (hearts >= MaxHeart)
    SetHeartState(HeartState::Full);
  else
    SetHeartState(hearts <= 0 ? HeartState::Empty : HeartState::Filling);
}

void HeartManager::Update() {
  // The interval test comes before the modulo, which would otherwise divide by zero; an interval
  // of 0 or less turns the checks off.
  if (!loaded_ || interval <= 0 || engine::Time::frameCount() % interval != 0) return;
  if (userHeart->InfiniteHeartMinutes > 0)
    EndInfiniteHeartWhenDue();
  else if (userHeart->HeartAmount < MaxHeart)
    AddHeart();
}


// Brings back one life per whole period and keeps the remainder. With 30-minute periods, 2 of 5
// lives and 75 minutes elapsed, 2 periods give 4 lives, and the start moves on by 60 minutes,
// leaving 15 counted towards the next. Reaching the maximum leaves the start alone, as LoseAHeart
// sets a new one.
void HeartManager::AddHeart() {
  const int refillMinutes = heartConfig->TimeRefreshInMinutes;
  const engine::DateTime start = DateTimeExtensions::QDStringToDateTime(userHeart->TimeCountStart);
  // Negative if the clock was moved back before the start, which the test below treats as nothing
  // due yet.
  const double elapsed = (engine::DeviceClock::Current()->Now() - start).TotalMinutes();
  if (elapsed < refillMinutes) return;
  const double periods = std::floor(elapsed / refillMinutes);
  // Summed as a double, so a very long absence cannot overflow an int before the cap is applied.
  const double total = userHeart->HeartAmount + periods;
  userHeart->HeartAmount = total < MaxHeart ? static_cast<int>(total) : MaxHeart;
  if (total < MaxHeart) {
    SetHeartState(HeartState::Filling);
    userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(start.AddMinutes(periods * refillMinutes));
  } else {
    SetHeartState(HeartState::Full);
  }
  Save();
  OnUpdateHeart.Invoke(userHeart->HeartAmount);
}

void HeartManager::EndInfiniteHeartWhenDue() {
  const engine::DateTime start = DateTimeExtensions::QDStringToDateTime(userHeart->TimeCountStart);
  if ((engine::DeviceClock::Current()->Now() - start).TotalMinutes() < userHeart->InfiniteHeartMinutes) return;
  // The grant filled the lives and LoseAHeart takes none while minutes remain, which is what the
  // Full state relies on here.
  userHeart->InfiniteHeartMinutes = 0;
  SetHeartState(HeartState::Full);
  Save();
  if (ZIDeroRor::Data::UserDataManager::HasInstance())
    ZIDeroRor::Data::UserDataManager::Instance()->SetItem(ZIDeroRor::Data::ItemType::InfiniteHeart, 0);
  OnUpdateHeart.Invoke(userHeart->HeartAmount);
}

void HeartManager::Save() {
  if (!loaded_) {
    engine::Log::Warning("[HeartManager] The lives are not loaded yet; they are not saved.");
    return;
  }
  userHeart->Save();
}

void HeartManager::SetHeartState(HeartState state) {
  if (state == heartState_) return;
  heartState_ = state;
  OnChangeHeartState.Invoke(state);
}

// Listeners of the state change run before the new amount is written; the count reaches them with
// OnUpdateHeart.
void HeartManager::Refill() {
  if (heartState_ != HeartState::Infinite) SetHeartState(HeartState::Full);
  userHeart->HeartAmount = MaxHeart;
  Save();
  OnUpdateHeart.Invoke(userHeart->HeartAmount);
}

void HeartManager::Refill(int amount) {
  // Added in a wider type so a large amount cannot overflow. With a maximum of 5, 4 plus 3 gives
  // 5; a negative sum gives 0.
  const long long total = static_cast<long long>(userHeart->HeartAmount) + amount;
  userHeart->HeartAmount = total < MaxHeart ? static_cast<int>(std::max(0LL, total)) : MaxHeart;
  if (total >= MaxHeart && heartState_ != HeartState::Infinite)
    SetHeartState(HeartState::Full);
  else if (heartState_ == HeartState::Empty && userHeart->HeartAmount > 0)
    SetHeartState(HeartState::Filling);  // a life held is no longer "empty"
  Save();
  OnUpdateHeart.Invoke(userHeart->HeartAmount);
}

// With 2 of 5 lives at 15 coins each the price is 45; at or above the maximum it is 0.
int HeartManager::CoinRefill() const {
  return heartConfig->CoinsPerHeart * std::max(0, MaxHeart - userHeart->HeartAmount);
}

bool HeartManager::CanRefill() const {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() &&
         UserDataManager::Instance()->GetAmountItem(ZIDeroRor::Data::ItemType::Coin) >= CoinRefill();
}

bool HeartManager::RefillByCoin() {
  // Held until the function returns, so it spans both the player's save and the lives' save.
  auto commit = ZIDeroRor::Data::data_store::Together();
  using ZIDeroRor::Data::UserDataManager;
  if (!CanRefill()) return false;
  UserDataManager* user = UserDataManager::Instance();
  // The price must be taken before Refill, after which no life is missing and it would be 0.
  user->SpendItem(ZIDeroRor::Data::ItemType::Coin, CoinRefill());
  user->Save();
  Refill();
  return true;
}

std::string HeartManager::ToString() const {
  return "Heart: " + std::to_string(CurrentHeart()) + "/" + std::to_string(MaxHeart) + "\n" +
         "HeartState: " + NameOf(heartState_) + "\n" + "TimeCount: " +
         DateTimeExtensions::ToTime(GetTimeRemaining(), TimeFormat::Standard);
}

void HeartManager::BindPremiumTier(bool seasonOngoing, bool premiumActive, int premiumExtraHeart,
                                   MulticastEvent<int>& onNotifyChangeMaxHeart,
                                   MulticastEvent<>& onPremiumPassActivated) {
  if (!seasonOngoing) return;
  // An active tier needs no handlers. Raising the maximum can turn Full into Filling, for example
  // 5 lives against a new maximum of 8, so the state is worked out again.
  if (premiumActive) {
    MaxHeart = heartConfig->HeartNumber + premiumExtraHeart;
    UpdateHeartState();
    Save();
    return;
  }
  const auto raise = onNotifyChangeMaxHeart.Add(std::function<void(int)>([this](int amount) {
    OnNotifyChangeMaxHeart_AddExtraHeart(amount);
  }));
  const auto fill =
      onPremiumPassActivated.Add(std::function<void()>([this] { OnPremiumPassActivated_FillMaxHeart(); }));
  // The events are captured by reference, so they must still exist when OnDestroy runs this.
  DisposeHandler = [&onNotifyChangeMaxHeart, &onPremiumPassActivated, raise, fill] {
    onNotifyChangeMaxHeart.Remove(raise);
    onPremiumPassActivated.Remove(fill);
  };
}

// Fills to MaxHeart as it stands, so the raised maximum has to arrive first.
void HeartManager::OnPremiumPassActivated_FillMaxHeart() {
  Refill();
  UpdateHeartState();
}

void HeartManager::OnDestroy() {
  PremiumPassTier::OnBindLives.Remove(Listener(this, &HeartManager::BindDependencies));
  // The handler is emptied before it is called, so it cannot run twice.
  if (DisposeHandler) std::exchange(DisposeHandler, nullptr)();
}

void HeartManager::OnInfiniteHeartGranted(int minutes) {
  auto commit = ZIDeroRor::Data::data_store::Together();
  if (heartState_ != HeartState::Infinite) {
    // Set before Refill, which would otherwise announce Full on the way to Infinite.
    SetHeartState(HeartState::Infinite);
    Refill();
    userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(engine::DeviceClock::Current()->Now());
  }
  int& total = userHeart->InfiniteHeartMinutes;
  // A running period keeps its start and only grows: 60 minutes from 10:00 plus 30 more ends at
  // 11:30.
  total = engine::AddToBalance(total, minutes);
  Save();
}

engine::TimeSpan HeartManager::GetTimeRemaining() const {
  double minutes = 0;
  if (heartState_ == HeartState::Filling || heartState_ == HeartState::Empty) minutes = heartConfig->TimeRefreshInMinutes;
  if (heartState_ == HeartState::Infinite) minutes = userHeart->InfiniteHeartMinutes;
  // Full and None have nothing to count down.
  if (minutes <= 0) return engine::TimeSpan::Zero();
  // A clock moved back before the count's start shows the whole period, never
  // more; the count itself waits for the clock to pass its start.
  const engine::DateTime start = DateTimeExtensions::QDStringToDateTime(userHeart->TimeCountStart);
  return DateTimeExtensions::TimeLeft(start, start.AddMinutes(minutes), engine::DeviceClock::Current()->Now());
}

// Each loss below the maximum restarts the countdown, dropping the part of a period already run:
// 20 of 30 minutes waited become 0.
void HeartManager::LoseAHeart() {
  if (userHeart->InfiniteHeartMinutes > 0) return;
  int& hearts = userHeart->HeartAmount;
  if (hearts > 0) --hearts;
  if (hearts < MaxHeart)
    userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(engine::DeviceClock::Current()->Now());
  UpdateHeartState();
  Save();
  OnUpdateHeart.Invoke(hearts);
}

void HeartManager::OnEnable() {
  ListenerManager::Instance().Register(ListenType::BuyInfiniteHeart,
                                       Listener(this, &HeartManager::OnInfiniteHeartGranted));
}

void HeartManager::OnDisable() {
  ListenerManager::Instance().Unregister(ListenType::BuyInfiniteHeart,
                                         Listener(this, &HeartManager::OnInfiniteHeartGranted));
}

}  // namespace Velmora::Features::Hearts
