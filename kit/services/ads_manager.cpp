#include "kit/services/ads_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/analytics_manager.hpp"

namespace ZIDeroRor {

namespace {

engine::Task<void> RewardAtEndOfFrame(engine::Handle<AdsManager> ads, std::function<void()> onWatchAdSuccess) {
  co_await engine::WaitForEndOfFrame();
  if (onWatchAdSuccess) onWatchAdSuccess();
  if (ads && Data::UserDataManager::HasInstance()) Data::UserDataManager::Instance()->IncrementRewardAdsWatched();
}

}  // namespace

void AdsManager::WatchRewardedAds(AdRequest request, std::function<void()> onWatchAdSuccess) {
  requests_.push_back(request);
  if (!hasRewardedUnit || adsOffForTesting) {
    engine::Log::Warning("[Ads] No rewarded ad for " + request.ScreenName);
    if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->KW_Track_Ads_Failed(request, AdsStatus::ads_not_initialized);
    return;
  }
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::WatchAd);
  if (rewardOnShow)
    Reward(std::move(onWatchAdSuccess));
  else
    pending_ = std::move(onWatchAdSuccess);
}

void AdsManager::FinishRewarded(bool rewarded) {
  std::function<void()> callback = std::move(pending_);
  pending_ = nullptr;
  if (rewarded && callback) Reward(std::move(callback));
}

void AdsManager::Reward(std::function<void()> onWatchAdSuccess) {
  RewardAtEndOfFrame(this, std::move(onWatchAdSuccess)).Forget();
}

}  // namespace ZIDeroRor
