/*
 * Draws a weighted prize, grants it and books the spin. Each of the three spin kinds calls Pending
 * to choose one bookkeeping handler on HandleChangesAfterSpin, then ClaimSpinItem, which draws,
 * reports, claims for the player and raises that event. The handler must be in place before the
 * claim, because it is what takes the coins and counts the spin. The config and the record are
 * shared with the manager until Dispose lets go of them.
 */
#include "game/features/lucky_spin/lucky_spin_service.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_extensions.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::LuckySpin {

namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

constexpr const char* kScreen = "PopupLuckySpin";

}  // namespace

std::optional<LuckySpinRewardResult> GetLuckySpinItem(const std::vector<LuckySpinItem>& candidates,
                                                      const std::function<int(int)>& random) {
  if (candidates.empty()) return std::nullopt;
  // Summed in long long so that large weights do not overflow an int; the bound is then clamped to
  // the int range and is at least 1.
  long long total = 0;
  for (const LuckySpinItem& candidate : candidates) total += candidate.Data.Weight;
  const int bound = static_cast<int>(std::clamp<long long>(total + 1, 1, 0x7fffffff));
  const int r = random ? random(bound) : engine::Random::Range(0, bound);
  const LuckySpinItem* picked = &candidates.back();
  long long sum = 0;
  // With weights 10, 20 and 30 the bound is 61 and the running sums are 10, 30 and 60: r from 0 to
  // 10 picks the first, 11 to 30 the second, 31 to 60 the third.
  for (const LuckySpinItem& candidate : candidates) {
    sum += candidate.Data.Weight;
    if (sum >= r) {
      picked = &candidate;
      break;
    }
  }
  return LuckySpinRewardResult{picked->OrderUI, picked->Data.Reward, picked->CanClaimOnce, picked->GiftBoxChildItems};
}

std::optional<LuckySpinRewardResult> LuckySpinService::ClaimSpinItem() {
  // The prize, the spin's count and a one-time prize's mark land together.
  auto commit = ZIDeroRor::Data::data_store::Together();
  // The draw already adds a one-time prize to the record in memory; the bookkeeping handler at the
  // end saves it.
  std::optional<LuckySpinRewardResult> result = GetSpinRewardResult();
  if (!result) {
    engine::Log::Error("[LuckySpin] No prize left to draw; the spin is refused.");
    return std::nullopt;
  }
  // A failed currency report is logged and goes no further, so the player still gets the prize.
  try {
    TrackSoftCurrency(result->Reward, GetSpinTicketCost());
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[LuckySpin] Spin tracking failed: ") + error.what());
  }
  TrackFeatureReward(result->Reward);
  if (UserDataManager::HasInstance()) {
    // A gift box is its contents: granted here with the spin, so closing the
    // popup before the box opens loses nothing.
    if (result->Reward.Type == ItemType::GiftBox)
      UserDataManager::Instance()->Claim(result->GiftBoxChildItems);
    else
      UserDataManager::Instance()->Claim(result->Reward);
    UserDataManager::Instance()->Save();
  }
  // Comes after the grant: a coin spin pays its price here, so with 1000 coins, a prize of 40 and
  // a price of 300 the balance goes to 1040 and then to 740.
  HandleChangesAfterSpin.Invoke();
  return result;
}

VelmoraLuckySpinService::VelmoraLuckySpinService(std::shared_ptr<LuckySpinConfig> config,
                                                 std::shared_ptr<UserLuckySpin> data)
    : config(std::move(config)), data(std::move(data)) {}

bool VelmoraLuckySpinService::CanSpin() const {
  if (!config || !data || !UserDataManager::HasInstance()) return false;
  if (UserDataManager::Instance()->GetAmountItem(ItemType::Coin) < config->SpinCoinCost) return false;
  // Compares counts, not ids: with three prizes and one won, 1 < 3 lets the spin through, while an
  // empty prize list gives 0 < 0 and refuses it.
  const std::size_t won = data->OneTimeRewardIds ? data->OneTimeRewardIds->size() : 0;
  return won < config->LuckySpinRewards.size();
}

int VelmoraLuckySpinService::GetSpinTicketCost() const { return config ? config->SpinCoinCost : 0; }

std::optional<LuckySpinRewardResult> VelmoraLuckySpinService::GetSpinRewardResult() {
  if (!config || !data) return std::nullopt;
  std::vector<LuckySpinItem> candidates;
  const std::vector<int> won = data->OneTimeRewardIds.value_or(std::vector<int>{});
  // The candidates are copies, so leaving out won prizes does not touch the configured list.
  for (const LuckySpinItem& prize : config->LuckySpinRewards)
    if (std::find(won.begin(), won.end(), prize.OrderUI) == won.end()) candidates.push_back(prize);
  std::optional<LuckySpinRewardResult> result = GetLuckySpinItem(candidates, random);
  if (result && result->OneTimeReward) {
    // Creates the list at the first one-time win, or refills it with the ids it had, before the
    // new id goes in.
    std::vector<int>& ids = data->OneTimeRewardIds.emplace(won);
    if (std::find(ids.begin(), ids.end(), result->OrderUI) == ids.end()) ids.push_back(result->OrderUI);
  }
  return result;
}

void VelmoraLuckySpinService::TrackSoftCurrency(const Item& reward, int) {
  if (!ZIDeroRor::AnalyticsManager::HasInstance() || !config) return;
  ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Soft_Currency(kScreen, ZIDeroRor::SpendName::lucky_spin,
                                                                  config->SpinCoinCost,
                                                                  ZIDeroRor::AnalyticsExtensions::ToEarnNameString(reward.Type),
                                                                  reward.Amount);
}

void VelmoraLuckySpinService::TrackFeatureReward(const Item& reward) {
  if (ZIDeroRor::AnalyticsManager::HasInstance())
    ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Feature_Reward(kScreen, ZIDeroRor::FeatureName::lucky_spin, reward);
}

// Runs twice when the manager goes, from its OnDestroy and again from the destructor, so each step
// must bear repeating. Afterwards CanSpin is false and a draw gives nothing.
void VelmoraLuckySpinService::Dispose() {
  HandleChangesAfterSpin.Remove(Listener(this, &VelmoraLuckySpinService::UpdateTicketSpinData));
  HandleChangesAfterSpin.Remove(Listener(this, &VelmoraLuckySpinService::UpdateWatchAdsSpinData));
  config.reset();
  data.reset();
}

void VelmoraLuckySpinService::Pending(bool coin) {
  HandleChangesAfterSpin.Remove(Listener(this, coin ? &VelmoraLuckySpinService::UpdateWatchAdsSpinData
                                                    : &VelmoraLuckySpinService::UpdateTicketSpinData));
  const auto mine = Listener(this, coin ? &VelmoraLuckySpinService::UpdateTicketSpinData
                                        : &VelmoraLuckySpinService::UpdateWatchAdsSpinData);
  // Removed before it is added: a refused draw leaves its handler subscribed, and a second copy
  // would book the next spin twice.
  HandleChangesAfterSpin.Remove(mine);
  HandleChangesAfterSpin.Add(mine);
}

void VelmoraLuckySpinService::UpdateTicketSpinData() {
  // Unsubscribes itself first, so one call of Pending books one spin.
  HandleChangesAfterSpin.Remove(Listener(this, &VelmoraLuckySpinService::UpdateTicketSpinData));
  if (!config || !data) return;
  if (UserDataManager::HasInstance()) UserDataManager::Instance()->SpendItem(ItemType::Coin, config->SpinCoinCost);
  data->LevelProgress = 0;
  data->TotalSpin = engine::SaturatingAdd(data->TotalSpin, 1);
  data->Save();
}

// Books free spins as well as advertisement spins. It only adds to the total; the weekday counters
// change in the manager's FreeSpinClicked and ResetAdSpin.
void VelmoraLuckySpinService::UpdateWatchAdsSpinData() {
  HandleChangesAfterSpin.Remove(Listener(this, &VelmoraLuckySpinService::UpdateWatchAdsSpinData));
  if (!data) return;
  data->TotalSpin = engine::SaturatingAdd(data->TotalSpin, 1);
  data->Save();
}

std::optional<LuckySpinRewardResult> VelmoraLuckySpinService::CoinSpin::Spin() {
  // Refused before anything is spent: the coins and every prize's state are
  // checked again here, not only by the button.
  if (!owner->CanSpin()) {
    engine::Log::Warning("[LuckySpin] A coin spin is not possible now; refused.");
    return std::nullopt;
  }
  owner->Pending(true);
  return owner->ClaimSpinItem();
}

std::optional<LuckySpinRewardResult> VelmoraLuckySpinService::AdsSpin::Spin() {
  owner->Pending(false);
  return owner->ClaimSpinItem();
}

std::optional<LuckySpinRewardResult> VelmoraLuckySpinService::FreeSpin::Spin() {
  owner->Pending(false);
  return owner->ClaimSpinItem();
}

}  // namespace Velmora::Features::LuckySpin
