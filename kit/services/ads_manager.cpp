/*
 * Starts the mediation SDK and, once it reports ready, creates the ad units and hooks the banner
 * to level and purchase events. Callers first ask CanShowInterstitialAd, which may move a pacing
 * counter, and then await WatchInterstitialAd; rewarded and app-open ads have direct entry points.
 * Finished interstitials and earned rewarded ads stamp the same watchAdsTime, so either kind holds
 * back the next interstitial. The units run their delayed work through RunAfter and
 * RunAtEndOfFrame, which drop it once OnDestroy has begun.
 */
#include "kit/services/ads_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/sdk/mediation.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/time.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/const.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"

namespace ZIDeroRor {

namespace {

using engine::sdk::Mediation;

// Null when no user data exists; the helpers below then answer as for a new player: ads not
// removed, level 1.
Data::UserDataManager* User() {
  return Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance() : nullptr;
}

bool IsRemoveAds() {
  Data::UserDataManager* user = User();
  return user != nullptr && user->IsRemoveAds();
}

int CurrentLevel() {
  Data::UserDataManager* user = User();
  return user != nullptr ? user->CurrentLevel() : 1;
}

AnalyticsManager* Analytics() { return AnalyticsManager::HasInstance() ? AnalyticsManager::Instance() : nullptr; }

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdsManager::Awake() {
  SingletonComponent<AdsManager>::Awake();
  if (!adsConfig) adsConfig = ShippedConfig<AdsConfig>();
}

void AdsManager::OnDestroy() {
  // Set before the units are released, so anything they schedule while going away is dropped by
  // RunAfter and RunAtEndOfFrame.
  shuttingDown_ = true;
  UnregisterEvents();
  BannerAd.reset();
  NextLevelAd.reset();
  RewardedAd.reset();
  OpenAd.reset();
}

engine::Task<void> AdsManager::OnInited() {
  co_await SingletonComponent<AdsManager>::OnInited();
  interstitialAdCount = InterstitialAdConfig{};
  engine::Handle<AdsManager> self(this);
  // The callback is installed, and the test devices are set, before InitializeSdk, so readiness
  // cannot be reported to nobody. It holds a handle instead of this because the SDK may answer
  // after the manager is gone.
  Mediation::SetSdkInitializedCallback([self] {
    if (self) self->OnSdkReady();
  });
  if (!adsConfig->TestAdDeviceIds.empty()) Mediation::SetTestDeviceAdvertisingIdentifiers(adsConfig->TestAdDeviceIds);
  Mediation::InitializeSdk();
  co_await engine::Yield();
}

void AdsManager::OnSdkReady() {
  // A repeated ready report must not replace units that are already in use.
  if (InitSuccess || shuttingDown_) return;
  if (!IsRemoveAds()) {
    RequestBanner();
    RequestInterstitialAd();
    RegisterEvents();
  }
  // Outside the remove-ads test on purpose: players who removed ads can still earn rewards.
  RequestRewardAd();
  InitSuccess = true;
}

void AdsManager::RequestBanner() {
  // An empty unit id leaves the unit pointer null, here and in the three requests below, and the
  // rest of the manager treats null as a format that is not available.
  if (adsConfig->BannerAdUnit_Android.empty()) return;
  BannerAd = std::make_unique<QDBannerAd>(*this, adsConfig->BannerAdUnit_Android, uiRoot);
  ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, GetBannerAdHeightInPixels());
}

void AdsManager::RequestInterstitialAd() {
  if (!adsConfig->InterstitialAdUnit_Android.empty())
    NextLevelAd = QDInterstitialAd::Create(*this, adsConfig->InterstitialAdUnit_Android);
}

void AdsManager::RequestRewardAd() {
  if (adsConfig->RewardedAdUnit_Android.empty()) return;
  engine::Log::Info("[Ads] Rewarded unit: " + adsConfig->RewardedAdUnit_Android);
  RewardedAd = QDRewardedAd::Create(*this, adsConfig->RewardedAdUnit_Android);
}

void AdsManager::RequestOpenAd() {
  if (adsConfig->OpenAdUnit_Android.empty()) return;
  OpenAd = QDAppOpenAd::Create(*this, adsConfig->OpenAdUnit_Android);
}

void AdsManager::ConnectGameEvents(engine::Component& owner, MulticastEvent<>& onEnterGame,
                                   MulticastEvent<>& onLeaveGame) {
  // Must come before the pointers change, because the old handlers have to be removed from the old
  // events.
  UnregisterEvents();
  gameEventsOwner_ = engine::Handle<engine::Component>(&owner);
  onEnterGame_ = &onEnterGame;
  onLeaveGame_ = &onLeaveGame;
  // Before the SDK is ready nothing is registered here; OnSdkReady does it later with the events
  // stored above.
  if (InitSuccess && !IsRemoveAds()) RegisterEvents();
}

void AdsManager::RegisterEvents() {
  if (registered_) return;
  registered_ = true;
  ListenerManager::Instance().Register(ListenType::PurchaseRemoveAds, Listener(this, &AdsManager::OnRemoveAdsGranted));
  // Without a level run only the purchase listener is registered. registered_ is already true by
  // then, which is why ConnectGameEvents unregisters before it registers again.
  if (!gameEventsOwner_) return;
  enterHandler_ = onEnterGame_->Add(std::function<void()>([this] { OnEnterGame(); }));
  leaveHandler_ = onLeaveGame_->Add(std::function<void()>([this] { OnShowHomeScreen(); }));
}

void AdsManager::UnregisterEvents() {
  if (!registered_) return;
  registered_ = false;
  ListenerManager::Instance().Unregister(ListenType::PurchaseRemoveAds,
                                         Listener(this, &AdsManager::OnRemoveAdsGranted));
  if (!gameEventsOwner_) return;  // its events went with it
  onEnterGame_->Remove(enterHandler_);
  onLeaveGame_->Remove(leaveHandler_);
}

void AdsManager::OnEnterGame() {
  // Level 1 leaves the banner as it is and does not hide it, so a banner configured for the home
  // screen stays visible there.
  if (CurrentLevel() < 2 || IsRemoveAds()) return;
  if (BannerAd) BannerAd->SetActiveBannerView(true);
}

void AdsManager::OnShowHomeScreen() { ToggleBannerAdsInHome(); }

void AdsManager::ToggleBannerAdsInHome() {
  if (BannerAd) BannerAd->SetActiveBannerView(IsShowBannerAdsInHomeScreen());
}

float AdsManager::GetBannerAdHeightInPixels() const {
  return BannerAd && BannerAd->HasAds() ? BannerAd->GetHeightInPixels() : 0.0f;
}

// Answers whether a request shows an ad and moves the counter. With needed = 2, the first two
// requests raise it to 1 and 2 and are refused; the third finds 2 >= 2, shows and resets it to 0.
// So an ad comes on every (needed + 1)th request, 0 means every request, and -1 refuses without
// touching the counter.
bool AdsManager::CountWatchAd(int& counter, int needed, const char* name, std::string& reason) {
  const std::string counted = std::string("interstitialAdCount.") + name + " = ";
  if (needed == -1) {
    reason = std::string("adConfig.") + name + " == -1";
    return false;
  }
  if (counter >= needed) {
    reason = counted + std::to_string(counter) + ", need " + std::to_string(needed) + ", show ad now";
    counter = 0;
    return true;
  }
  ++counter;
  reason = counted + std::to_string(counter) + ", need " + std::to_string(needed);
  return false;
}

// On the win flow the current level is the one after the level just won.
bool AdsManager::CountWinWatchAd(int level, std::string& reason) {
  const InterstitialAdConfig& pacing = adsConfig->InterstitialAdConfig;
  const auto& forced = pacing.win_levels_force_show_ad;
  // With level 5 current, level 4 was just won, so a list holding 4 matches. This is tested before
  // the count, so a forced level shows even when the count is -1, and it starts the count afresh.
  if (std::find(forced.begin(), forced.end(), level - 1) != forced.end()) {
    interstitialAdCount.win_count_show_ad = 0;
    reason = "Force show ad at level " + std::to_string(level - 1);
    return true;
  }
  return CountWatchAd(interstitialAdCount.win_count_show_ad, pacing.win_count_show_ad, "win_count_show_ad", reason);
}

bool AdsManager::CountReplayWatchAd(std::string& reason) {
  return CountWatchAd(interstitialAdCount.lose_count_show_ad, adsConfig->InterstitialAdConfig.lose_count_show_ad,
                      "lose_count_show_ad", reason);
}

bool AdsManager::CountHomeWatchAd(std::string& reason) {
  reason = "Home Screen always show ad";
  return true;
}

// The counters move only in the final switch, after every other test has passed, so a request
// refused by the interval, the level or a missing ad costs no progress. A true answer has already
// reset the counter of its flow, so ask once per opportunity.
bool AdsManager::CanShowInterstitialAd(InterstitialAdFlow flow, std::string& reason) {
  const InterstitialAdConfig& pacing = adsConfig->InterstitialAdConfig;
  if (IsRemoveAds()) {
    reason = "User has removed ads";
    return false;
  }
  if (NoAdsTest) {
    reason = "NoAdsTest";
    return false;
  }
  if (CanSkipInterstitialAds()) {
    reason = "CanSkipInterstitialAds is true";
    return false;
  }
  const double now = engine::Time::time();
  // No stamp means no full-screen ad in this run, and the interval is skipped. With an interval of
  // 11, an ad that ended 10 seconds ago refuses and one that ended exactly 11 seconds ago passes.
  if (watchAdsTime && now - *watchAdsTime < pacing.interstitialTimeInterval) {
    reason = "Time " + std::to_string(now) + " - watchAdsTime " + std::to_string(*watchAdsTime) + " = " +
             std::to_string(now - *watchAdsTime) + " < interstitialTimeInterval " +
             std::to_string(pacing.interstitialTimeInterval);
    return false;
  }
  const int level = CurrentLevel();
  // ad_start_at_level counts completed levels: a value of 5 refuses level 5 and first allows level
  // 6.
  if (level < pacing.ad_start_at_level + 1) {
    reason = "CurrentLevel " + std::to_string(level) + " < ad_start_at_level " +
             std::to_string(pacing.ad_start_at_level + 1);
    return false;
  }
  if (!NextLevelAd || !NextLevelAd->IsLoaded()) {
    reason = std::string("NextLevelAd == null ") + BoolText(!NextLevelAd) + " || !NextLevelAd.IsLoaded() " +
             (NextLevelAd ? BoolText(!NextLevelAd->IsLoaded()) : "");
    return false;
  }
  switch (flow) {
    case InterstitialAdFlow::Win:
      return CountWinWatchAd(level, reason);
    case InterstitialAdFlow::Lose:
      return CountReplayWatchAd(reason);
    case InterstitialAdFlow::Home:
      return CountHomeWatchAd(reason);
    default:
      reason = "Unknown InterstitialAdFlow type";
      return false;
  }
}

engine::Task<void> AdsManager::WatchInterstitialAd(AdRequest request) {
  if (NoAdsTest || !NextLevelAd) {
    if (AnalyticsManager* analytics = Analytics()) analytics->KW_Track_Ads_Failed(request, AdsStatus::ads_not_initialized);
    co_return;
  }
  // The local copy keeps the unit alive across the wait, even if NextLevelAd is reset or replaced
  // while the ad is on screen.
  std::shared_ptr<QDInterstitialAd> unit = NextLevelAd;
  const bool shown = co_await unit->WatchAd(request);
  if (!shown) co_return;
  if (Data::UserDataManager* user = User()) user->IncrementInterAdsWatched();
  // Stamped after the ad has closed, so the interval runs from its end and the time spent watching
  // does not use it up.
  watchAdsTime = engine::Time::time();
}

void AdsManager::WatchRewardedAds(AdRequest request, std::function<void()> onWatchAdSuccess) {
  engine::Log::Info("WatchRewardedAds");
  if (NoAdsTest || !RewardedAd) {
    engine::Log::Info("NoAdsTest || RewardedAd == null");
    if (AnalyticsManager* analytics = Analytics()) analytics->KW_Track_Ads_Failed(request, AdsStatus::ads_not_initialized);
    return;
  }
  engine::Handle<AdsManager> self(this);
  // The caller's reward comes first, then the count, then the stamp. The handle covers a reward
  // that arrives after the manager has gone: the player is still paid and counted, and only the
  // stamp is skipped.
  auto onSuccess = [self, onWatchAdSuccess = std::move(onWatchAdSuccess)] {
    if (onWatchAdSuccess) onWatchAdSuccess();
    if (Data::UserDataManager* user = User()) user->IncrementRewardAdsWatched();
    if (self) self->watchAdsTime = engine::Time::time();
  };
  // The quest counts ads watched, so only an ad that reached the screen counts.
  auto onShown = [] { ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::WatchAd); };
  RewardedAd->WatchAd(request, std::move(onSuccess), std::move(onShown));
}

void AdsManager::ShowOpenAds() {
  if (IsRemoveAds()) return;
  // One app-open unit serves every call, so no unit is left behind per call.
  if (!OpenAd) RequestOpenAd();
  if (OpenAd) OpenAd->ShowAdIfAvailable();
}

void AdsManager::OnRemoveAdsGranted() { RemoveBannerNextFrame().Forget(); }

engine::Task<void> AdsManager::RemoveBannerNextFrame() {
  // The yield lets the PurchaseRemoveAds broadcast that led here finish first, so UnregisterEvents
  // below does not change the listeners while they are being called.
  co_await engine::Yield();
  if (BannerAd) {
    BannerAd->SetActiveBannerView(false);
    BannerAd->DestroyBanner();
  }
  BannerAd.reset();
  // Sent even when there was no banner, so layouts that reserve its space fall back to zero.
  ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, 0.0f);
  UnregisterEvents();
}

void AdsManager::RunAfter(double seconds, std::function<void()> work) {
  if (!shuttingDown_) RunAfterTask(seconds, std::move(work)).Forget();
}

engine::Task<void> AdsManager::RunAfterTask(double seconds, std::function<void()> work) {
  // Delay takes milliseconds. The shutdown flag is read again after the wait because the manager
  // may have begun to go in the meantime.
  co_await engine::Delay(seconds * 1000.0);
  if (!shuttingDown_) work();
}

void AdsManager::RunAtEndOfFrame(std::function<void()> work) {
  if (!shuttingDown_) RunAtEndOfFrameTask(std::move(work)).Forget();
}

engine::Task<void> AdsManager::RunAtEndOfFrameTask(std::function<void()> work) {
  co_await engine::WaitForEndOfFrame();
  if (!shuttingDown_) work();
}

void AdsManager::ShowNotify(const std::string& text) {
  if (showNotify)
    showNotify(text);
  else
    engine::Log::Info("[Ads] " + text);
}

}  // namespace ZIDeroRor
