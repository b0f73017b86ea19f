#pragma once
// ShopFreePack: the reward the shop gives for nothing once every ResetMinutes,
// timed on server-corrected time, and the events its card and the shop tab
// hear. It is not ready until the server time is known (set up then, or on
// the first successful fetch after Init); ready, it counts down on the second
// tick: once the next claim time has come it stops ticking and raises
// OnOfferAvailable, before that OnOfferUnavailable (the card's countdown). A
// claim pays Config's reward, stores the next time and ticks again. The next
// claim time is UserShop's, read and written through ShopManager; a pack
// without a running ShopManager reads it as never claimed and stores nothing.
// Its JSON form (the shipped asset "Config/ShopFreePack", the app's one shared
// instance, and "shop_free_pack_config", which overwrites it) is {"Config": …}.
// Main thread.

#include <string_view>

#include "engine/time/date_time.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/qd_config_asset.hpp"
#include "kit/services/shop_package_remote_config.hpp"

class ShopFreePack : public ZIDeroRor::QDUtilities::QDConfigAsset {
 public:
  static constexpr std::string_view kResourcePath = "Config/ShopFreePack";

  ShopFreePackConfig Config;
  MulticastEvent<> OnOfferAvailable;
  MulticastEvent<> OnOfferUnavailable;
  MulticastEvent<> OnClaimed;

  ShopFreePack() = default;
  ShopFreePack(const ShopFreePack&) = delete;
  ShopFreePack& operator=(const ShopFreePack&) = delete;
  ~ShopFreePack() override;

  // A remote record overrides only when it names both an amount and a period.
  void Init(const ShopFreePackConfig& remote);
  bool IsReady() const { return ready_; }
  bool CanReceivedFreeOffer() const;
  // Zero when never claimed; negative once the pack is due.
  engine::TimeSpan GetFreeOfferRemainingTime() const;
  void ReceiveOffer();

  std::string ToJson() const override;

 private:
  void SetUp();
  void Tick();
  void ListenToTicks();
  void StopTicks();
  static engine::DateTime NextTime();

  bool ready_ = false;
  bool ticking_ = false;
  bool waitingForTime_ = false;
  MulticastEvent<>::HandlerId tickHandler_ = 0;
  MulticastEvent<>::HandlerId fetchHandler_ = 0;
};
VELMORA_FIELDS(ShopFreePack, Config)
