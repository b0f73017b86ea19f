#pragma once
// The fixture of the ad tests: analytics started, a player record, and an
// AdsManager over the mediation stand-in with every unit id set and pacing
// values of 0 (the test changes what it needs before StartAds).

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/sdk/analytics.hpp"
#include "engine/sdk/attribution.hpp"
#include "engine/sdk/mediation.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {

class AdsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    engine::sdk::Mediation::Reset();
    engine::sdk::Analytics::Reset();
    engine::sdk::Attribution::Reset();
    QDAttribution::Reset();
    AnalyticsServiceInitializer::Reset();
    auto* services = engine::GameObject::Create("Services");
    analytics = services->AddComponent<AnalyticsManager>();
    analytics->buildConfig.isRelease = true;  // so the ad events reach the analytics SDK
    user = services->AddComponent<Data::UserDataManager>();
    ads = services->AddComponent<AdsManager>();
    ads->adsConfig = std::make_shared<AdsConfig>();
    ads->adsConfig->BannerAdUnit_Android = "banner";
    ads->adsConfig->InterstitialAdUnit_Android = "inter";
    ads->adsConfig->RewardedAdUnit_Android = "rewarded";
    ads->adsConfig->OpenAdUnit_Android = "open";
    ads->showNotify = [this](const std::string& text) { toasts.push_back(text); };
    AnalyticsServiceInitializer::Init().Forget();
    Step();
    analytics->Init().Forget();
    Step();
    RunFrames(2);
  }
  void TearDown() override {
    engine::sdk::Mediation::Reset();
    engine::sdk::Analytics::Reset();
    engine::sdk::Attribution::Reset();
    QDAttribution::Reset();
    AnalyticsServiceInitializer::Reset();
  }

  // Init, the SDK's readiness and the units' first loads.
  void StartAds() {
    ads->Init().Forget();
    RunFrames(3);
  }
  InterstitialAdConfig& Pacing() { return ads->adsConfig->InterstitialAdConfig; }

  // The ad_status of every track_ads event, oldest first.
  static std::vector<std::string> AdStatuses() {
    std::vector<std::string> statuses;
    for (const engine::sdk::LoggedEvent& event : engine::sdk::Analytics::Logged()) {
      if (event.name != "track_ads") continue;
      for (const engine::sdk::Parameter& parameter : event.parameters)
        if (parameter.name == "ad_status") statuses.push_back(std::get<std::string>(parameter.value));
    }
    return statuses;
  }

  AnalyticsManager* analytics = nullptr;
  Data::UserDataManager* user = nullptr;
  AdsManager* ads = nullptr;
  std::vector<std::string> toasts;
};

}  // namespace ZIDeroRor
