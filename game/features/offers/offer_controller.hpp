#pragma once
// OfferController: the configured offers, started after the shop. At its
// start it hears the shop's taken packages, lets the remote packs
// ("offer_config") update the local configs of the same package id (all but
// OneTime), then initialises each offer in list order; a duplicate type is
// reported and skipped. It ticks each offer that has an open visible window
// (started in this run or reloaded from the record) once a second until the
// window has passed, and shows and hides the offers' home icons through the
// icon controller the home screen registers. The event flows reach offers
// by type through GetOffer. Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "game/features/offers/base_offer.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/offer_remote_config_packs.hpp"

namespace Velmora::Features::Offers {

class UIOfferIconController;

class OfferController : public SingletonComponent<OfferController> {
 public:
  // The shipped remote packs, the instance "offer_config" overwrites.
  std::shared_ptr<ZIDeroRor::Offers::OfferRemoteConfigPacks> RemoteOfferConfigs =
      ShippedConfig<ZIDeroRor::Offers::OfferRemoteConfigPacks>();
  // Authored: the configs the offers hold, and the offers in their order.
  std::vector<std::shared_ptr<OfferConfig>> OfferConfigs;
  std::vector<std::unique_ptr<BaseOffer>> Offers;

  // Adds an authored offer and its config.
  void AddOffer(std::unique_ptr<BaseOffer> offer);

  // The offer of that type; none (logged) when there is none.
  BaseOffer* GetOffer(OfferType type) const;
  // The first offer of that package id, or none.
  BaseOffer* GetOffer(const std::string& packageId) const;
  void OnOfferTaken(const std::string& packageId);
  void TryStartOffers();
  engine::Task<void> CheckShowOffers();
  engine::Task<void> CheckShowOffer(OfferType type);
  bool IsVisibleActive(OfferType type) const;
  bool IsActive(OfferType type) const;
  std::string GetRemainingCountdown(OfferType type) const;
  std::string GetOfferPopup(OfferType type) const;
  void InitUIOfferIconController(UIOfferIconController* controller);

  // Whether the offer's per-second check is subscribed.
  bool IsTicking(const BaseOffer* offer) const { return ticks_.contains(offer); }

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void ApplyRemoteConfigIfAny();
  // Looks the offer up by type and follows its callbacks; false (logged)
  // for a missing offer or a type already held.
  bool Register(BaseOffer* offer, std::size_t index);
  void OnOfferStartActive(BaseOffer* offer);
  void OnOfferEndActive(BaseOffer* offer);
  void OnOfferStartVisible(BaseOffer* offer);
  void OnOfferEndVisible(BaseOffer* offer);
  void StartTicking(BaseOffer* offer);
  void StopTicking(BaseOffer* offer);
  void Unsubscribe(BaseOffer& offer);
  engine::Task<void> ShowIfDue(BaseOffer* offer);

  std::map<OfferType, BaseOffer*> m_OfferDict;
  UIOfferIconController* m_uiOfferIconController = nullptr;
  std::map<const BaseOffer*, MulticastEvent<>::HandlerId> ticks_;
  MulticastEvent<std::string>::HandlerId takenHandler_ = 0;
  bool hearsTaken_ = false;
};

}  // namespace Velmora::Features::Offers
