#pragma once
// ShopFreePack: the reward the shop gives for nothing every ResetMinutes, and
// the events its card and the shop tab hear. This holds its values and
// events; the countdown on server time belongs to the shop screen's side.
// The next claim time is UserShop's (through ShopManager).

#include "kit/core/multicast_event.hpp"
#include "kit/services/shop_package_remote_config.hpp"

class ShopFreePack {
 public:
  ShopFreePackConfig Config;
  MulticastEvent<> OnOfferAvailable;
  MulticastEvent<> OnOfferUnavailable;
  MulticastEvent<> OnClaimed;

  // A remote record overrides only when it names both an amount and a period.
  void Init(const ShopFreePackConfig& remote) {
    if (remote.RewardAmount != 0 && remote.ResetMinutes != 0) Config = remote;
  }
};
