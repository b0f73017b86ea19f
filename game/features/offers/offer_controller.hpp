#pragma once
// OfferController: the configured offers (the remove-ads bundles, the value
// pack). GetOffer finds the offer of a type; the event flows start and show
// offers through it. The offers' windows, records, popups and home icons come
// with the offers feature; the base offer starts and shows nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/task.hpp"
#include "game/ui/home_widgets.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/offer_remote_config_packs.hpp"

namespace Velmora::Features::Offers {

enum class OfferType : std::int32_t { None = 0, RemoveAdsBundle = 1, RemoveAdsBundleWithCoin = 2, SuperValuePack = 3 };

inline std::string ToString(OfferType type) {
  switch (type) {
    case OfferType::None: return "None";
    case OfferType::RemoveAdsBundle: return "RemoveAdsBundle";
    case OfferType::RemoveAdsBundleWithCoin: return "RemoveAdsBundleWithCoin";
    case OfferType::SuperValuePack: return "SuperValuePack";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

class BaseOffer {
 public:
  explicit BaseOffer(OfferType type) : type_(type) {}
  virtual ~BaseOffer() = default;

  OfferType Type() const { return type_; }

  // Opens the offer's windows when its rules allow; whether it did.
  virtual bool TryStartOffer(bool fromInit) {
    (void)fromInit;
    return false;
  }
  // Shows the offer's popup when the offer allows it and completes when the
  // popup has closed; whether it showed one. The base waits a frame: false.
  virtual engine::Task<bool> CheckAndShowOffer() {
    co_await engine::NextFrame();
    co_return false;
  }

 private:
  OfferType type_;
};

class OfferController : public SingletonComponent<OfferController> {
 public:
  // The shipped offer packs, the instance the remote values overwrite.
  std::shared_ptr<ZIDeroRor::Offers::OfferRemoteConfigPacks> RemoteOfferConfigs =
      ShippedConfig<ZIDeroRor::Offers::OfferRemoteConfigPacks>();
  // Authored: the configured offers.
  std::vector<std::unique_ptr<BaseOffer>> offers;

  // The configured offer of that type; none (logged) when there is none.
  BaseOffer* GetOffer(OfferType type) const {
    for (const auto& offer : offers)
      if (offer->Type() == type) return offer.get();
    engine::Log::Error("Cannot find offer with type: " + ToString(type));
    return nullptr;
  }
};

// The home screen's holder of the icons of running offers.
class UIOfferIconController : public UI::HomeWidget {
 public:
  void Init() override { inited_ = true; }
  bool IsInited() const { return inited_; }

 private:
  bool inited_ = false;
};

}  // namespace Velmora::Features::Offers
