#pragma once
// AdsManager: the game's one door to advertisements. It starts the mediation
// SDK, creates the ad units (owned here) once the SDK is ready, paces
// interstitials (CanShowInterstitialAd: each call is a request that moves the
// counters), shows interstitials, rewarded and app-open ads for an AdRequest,
// shows and hides the banner as levels start and end, and takes the banner
// down when remove-ads is granted. It references the ads configuration
// (adsConfig; the shipped "Config/AdsConfig" when none is given before Awake)
// and hosts the units' timed steps, which stop when it goes. The level events
// and the toast come from above: ConnectGameEvents and showNotify.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/game_object.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/services/ad_request.hpp"
#include "kit/services/ad_unit_host.hpp"
#include "kit/services/ads_config.hpp"
#include "kit/services/qd_app_open_ad.hpp"
#include "kit/services/qd_banner_ad.hpp"
#include "kit/services/qd_interstitial_ad.hpp"
#include "kit/services/qd_rewarded_ad.hpp"

namespace ZIDeroRor {

enum class InterstitialAdFlow : std::int32_t { Win = 0, Lose = 1, Home = 2, Idle = 3 };

class AdsManager : public SingletonComponent<AdsManager>, public AdUnitHost {
 public:
  std::shared_ptr<AdsConfig> adsConfig;
  std::unique_ptr<QDBannerAd> BannerAd;
  std::shared_ptr<QDInterstitialAd> NextLevelAd;
  std::shared_ptr<QDRewardedAd> RewardedAd;
  std::shared_ptr<QDAppOpenAd> OpenAd;
  // Only its two counters are used; never saved, so they restart every run.
  InterstitialAdConfig interstitialAdCount;
  // When the last full-screen ad ended, in game seconds; none before the first.
  std::optional<double> watchAdsTime;
  bool NoAdsTest = false;
  bool canSkipInterstitialAds = false;
  bool InitSuccess = false;
  // The UI root object whose rectangle the banner's height is measured
  // against; none: screen pixels.
  engine::Handle<engine::GameObject> uiRoot;
  // The toast of the UI layer; none: the text is logged.
  std::function<void(const std::string&)> showNotify;

  bool CanSkipInterstitialAds() const { return canSkipInterstitialAds; }
  const AdsConfig& AdsConfigAsset() const { return *adsConfig; }

  bool CanShowInterstitialAd(InterstitialAdFlow flow, std::string& reason);
  // Completes when the ad has closed, or at once when none was shown.
  engine::Task<void> WatchInterstitialAd(AdRequest request);
  // onWatchAdSuccess runs once, at the end of the frame the reward came in,
  // only when the player earned it.
  void WatchRewardedAds(AdRequest request, std::function<void()> onWatchAdSuccess);
  void ShowOpenAds();

  float GetBannerAdHeightInPixels() const override;
  bool IsCurrentlyShowBannerAds() const { return BannerAd && BannerAd->IsShow(); }
  bool IsShowBannerAdsInHomeScreen() const override { return adsConfig && adsConfig->HomeScreenBannerAds; }
  void ToggleBannerAdsInHome();

  // The level run's entry and exit (events of owner), heard from the SDK's
  // readiness on, while owner lives.
  void ConnectGameEvents(engine::Component& owner, MulticastEvent<>& onEnterGame, MulticastEvent<>& onLeaveGame);
  void OnEnterGame();
  void OnShowHomeScreen();

  // AdUnitHost.
  void RunAfter(double seconds, std::function<void()> work) override;
  void RunAtEndOfFrame(std::function<void()> work) override;
  bool IsNoAdsTest() const override { return NoAdsTest; }
  void ShowNotify(const std::string& text) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  engine::Task<void> OnInited() override;

 private:
  void OnSdkReady();
  void RequestBanner();
  void RequestInterstitialAd();
  void RequestRewardAd();
  void RequestOpenAd();
  void RegisterEvents();
  void UnregisterEvents();
  void OnRemoveAdsGranted();
  engine::Task<void> RemoveBannerNextFrame();
  engine::Task<void> RunAfterTask(double seconds, std::function<void()> work);
  engine::Task<void> RunAtEndOfFrameTask(std::function<void()> work);
  // The rules of the pacing, once tests 1 to 6 have passed: each moves its
  // counter and answers whether this request shows an interstitial.
  bool CountWinWatchAd(int level, std::string& reason);
  bool CountReplayWatchAd(std::string& reason);
  bool CountHomeWatchAd(std::string& reason);
  bool CountWatchAd(int& counter, int needed, const char* name, std::string& reason);

  engine::Handle<engine::Component> gameEventsOwner_;
  MulticastEvent<>* onEnterGame_ = nullptr;
  MulticastEvent<>* onLeaveGame_ = nullptr;
  MulticastEvent<>::HandlerId enterHandler_ = 0;
  MulticastEvent<>::HandlerId leaveHandler_ = 0;
  bool registered_ = false;
  bool shuttingDown_ = false;
};

}  // namespace ZIDeroRor
