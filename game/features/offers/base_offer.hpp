#pragma once
// BaseOffer: one timed offer (a bundle of items shown in a popup and on a
// home icon). It has a visible window (icon and popup may show) and an active
// window (it runs), both saved in the shop's record, and an unlock level.
// TryStartOffer opens the windows once (an offer with a visible duration
// starts once per installation; one without restarts at every call) and
// raises the start callbacks; the per-second check raises the end callbacks
// once the visible window has passed. Taking the offer goes through the
// shop's take path; HandleRewardItems is the offer's own grant. "Now" is the
// device's local clock. The config is shared with the controller, which the
// remote values update. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/services/offer_remote_config_packs.hpp"
#include "kit/services/offer_time_data.hpp"

class UserShop;

namespace Velmora::Features::Offers {

using ZIDeroRor::Offers::OfferConfig;
using ZIDeroRor::Offers::OfferType;

class IngameOfferIcon;

class BaseOffer {
 public:
  MulticastEvent<BaseOffer*> OnOfferStartVisible;
  MulticastEvent<BaseOffer*> OnOfferEndVisible;
  MulticastEvent<BaseOffer*> OnOfferStartActive;
  MulticastEvent<BaseOffer*> OnOfferEndActive;

  // Authored.
  std::shared_ptr<OfferConfig> Config;
  std::string OfferPopup;  // the class name of the offer's popup
  engine::Template<IngameOfferIcon> OfferIcon;

  std::optional<OfferTime> OfferVisibleTime;
  std::optional<OfferTime> OfferActiveTime;

  explicit BaseOffer(std::shared_ptr<OfferConfig> config) : Config(std::move(config)) {}
  virtual ~BaseOffer() = default;
  BaseOffer(const BaseOffer&) = delete;
  BaseOffer& operator=(const BaseOffer&) = delete;

  OfferType Type() const { return Config ? Config->Type : OfferType::None; }

  virtual void Dispose();
  // Reloads the windows, then tries to start.
  virtual engine::Task<void> Init();
  virtual bool IsVisibleActive() const;
  virtual bool IsActive() const;
  virtual bool TryStartOffer(bool fromInit);
  virtual engine::Task<void> ShowPopup();
  virtual void HidePopup() {}
  virtual void OnSecondTick();
  virtual void OnOfferTaken(const std::string& packageId);
  // Shows the popup once per installation while visible-active; whether it did.
  virtual engine::Task<bool> CheckAndShowOffer();
  virtual bool IsActiveTimeExpired() const;
  virtual engine::Task<void> HandleRewardItems(std::string packageId);
  virtual bool IsReachUnlockLevel() const;
  virtual bool IsReachIntervalLevelCount() const;
  virtual void OnOfferDeactive() {}

  bool IsShowTimeExpired() const;
  // The countdown to the visible end, or "End" once it has passed.
  std::string GetRemainingVisibleTime() const;
  void UpdateTimeData();
  // The preferences key of the first show: "<type>_OfferPanel".
  std::string FirstShowKey() const;

 protected:
  // The shop's saved record; none while the shop has not started.
  static UserShop* Record();
};

}  // namespace Velmora::Features::Offers
