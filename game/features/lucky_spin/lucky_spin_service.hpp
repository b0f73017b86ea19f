#pragma once
// The wheel's rules: the weighted draw of a prize, the grant and the spin's
// bookkeeping. Every spin grants its prize before the wheel turns (a gift
// box's contents too), so closing the popup mid-spin loses nothing. A spin
// with no prize left to draw (an empty prize list, or every prize a won
// one-time prize) is refused with a log and costs nothing.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "game/features/lucky_spin/user_lucky_spin.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::LuckySpin {

struct LuckySpinRewardResult {
  int OrderUI = 0;
  ZIDeroRor::Data::Item Reward;
  bool OneTimeReward = false;
  std::vector<ZIDeroRor::Data::Item> GiftBoxChildItems;
};

// The draw: r uniform in 0..W (W the weights' sum); the first candidate whose
// running sum reaches r, the last when none does. `random(bound)` gives an
// integer in [0, bound). None without candidates.
std::optional<LuckySpinRewardResult> GetLuckySpinItem(const std::vector<LuckySpinItem>& candidates,
                                                      const std::function<int(int)>& random);

class ITicketLuckySpinProvider {
 public:
  virtual ~ITicketLuckySpinProvider() = default;
  virtual bool CanSpin() const = 0;
  virtual std::optional<LuckySpinRewardResult> Spin() = 0;
};
class IWatchAdsLuckySpinProvider {
 public:
  virtual ~IWatchAdsLuckySpinProvider() = default;
  virtual std::optional<LuckySpinRewardResult> Spin() = 0;
};
class IFreeSpinProvider {
 public:
  virtual ~IFreeSpinProvider() = default;
  virtual std::optional<LuckySpinRewardResult> Spin() = 0;
};

class LuckySpinService {
 public:
  virtual ~LuckySpinService() = default;
  // The spin's pending bookkeeping.
  MulticastEvent<> HandleChangesAfterSpin;

  virtual bool CanSpin() const = 0;
  virtual int GetSpinTicketCost() const = 0;
  virtual std::optional<LuckySpinRewardResult> GetSpinRewardResult() = 0;
  virtual void TrackSoftCurrency(const ZIDeroRor::Data::Item& reward, int ticketCost) = 0;
  virtual void TrackFeatureReward(const ZIDeroRor::Data::Item& reward) = 0;
  virtual void Dispose() = 0;

  // Draws, reports, grants and runs the pending bookkeeping; none (nothing
  // booked) when there was nothing to draw.
  std::optional<LuckySpinRewardResult> ClaimSpinItem();
};

class VelmoraLuckySpinService : public LuckySpinService {
 public:
  VelmoraLuckySpinService(std::shared_ptr<LuckySpinConfig> config, std::shared_ptr<UserLuckySpin> data);
  ~VelmoraLuckySpinService() override { Dispose(); }

  // The draw's integers; the engine's generator unless a test sets it.
  std::function<int(int)> random;

  bool CanSpin() const override;
  int GetSpinTicketCost() const override;
  std::optional<LuckySpinRewardResult> GetSpinRewardResult() override;
  void TrackSoftCurrency(const ZIDeroRor::Data::Item& reward, int ticketCost) override;
  void TrackFeatureReward(const ZIDeroRor::Data::Item& reward) override;
  void Dispose() override;

  ITicketLuckySpinProvider& Coin() { return coin_; }
  IWatchAdsLuckySpinProvider& Ads() { return ads_; }
  IFreeSpinProvider& Free() { return free_; }

 private:
  struct CoinSpin : ITicketLuckySpinProvider {
    VelmoraLuckySpinService* owner;
    explicit CoinSpin(VelmoraLuckySpinService* o) : owner(o) {}
    bool CanSpin() const override { return owner->CanSpin(); }
    std::optional<LuckySpinRewardResult> Spin() override;
  };
  struct AdsSpin : IWatchAdsLuckySpinProvider {
    VelmoraLuckySpinService* owner;
    explicit AdsSpin(VelmoraLuckySpinService* o) : owner(o) {}
    std::optional<LuckySpinRewardResult> Spin() override;
  };
  struct FreeSpin : IFreeSpinProvider {
    VelmoraLuckySpinService* owner;
    explicit FreeSpin(VelmoraLuckySpinService* o) : owner(o) {}
    std::optional<LuckySpinRewardResult> Spin() override;
  };

  // Sets this kind's bookkeeping as the pending one.
  void Pending(bool coin);
  void UpdateTicketSpinData();
  void UpdateWatchAdsSpinData();

  std::shared_ptr<LuckySpinConfig> config;
  std::shared_ptr<UserLuckySpin> data;
  CoinSpin coin_{this};
  AdsSpin ads_{this};
  FreeSpin free_{this};
};

}  // namespace Velmora::Features::LuckySpin
