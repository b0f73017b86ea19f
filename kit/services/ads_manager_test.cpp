/*
 * Exercises AdsManager end to end on AdsFixture, with Mediation standing in for the ad network and
 * an engine clock that the tests advance themselves. Two table-driven suites cover the
 * interstitial pacing rules and the banner's visibility across levels; the remaining tests follow
 * single requests from call to callback, status report and clock stamp. Settings such as pacing,
 * unit ids and remove-ads are mostly made before StartAds, because the units are created when the
 * SDK becomes ready.
 */
#include "kit/services/ads_manager.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/time/time.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/services/ads_test_support.hpp"

namespace ZIDeroRor {
namespace {

using engine::sdk::AdKind;
using engine::sdk::Mediation;

// One call of CanShowInterstitialAd with its expected answer and message. A reason that starts
// with * is matched as an ending only, and before runs just ahead of the request to disturb the
// manager.
struct PacingStep {
  int level;
  InterstitialAdFlow flow;
  bool expected;
  std::string reason;
  std::function<void(AdsManager&)> before = {};
};

// The steps of a case run in order on one manager, so counters and stamps left by one step are the
// starting point of the next.
struct PacingCase {
  const char* name;
  InterstitialAdConfig pacing;
  std::vector<PacingStep> steps;
};

class PacingTest : public AdsFixture, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, EachRequestMovesThePacingAsTheRulesSay) {
  Pacing() = GetParam().pacing;
  StartAds();
  // This extra reference keeps the loaded unit alive when a step drops it from the manager; the
  // loop puts it back before each step, so a missing ad lasts for one request only.
  std::shared_ptr<QDInterstitialAd> unit = ads->NextLevelAd;
  ASSERT_TRUE(unit && unit->IsLoaded());
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const PacingStep& step = GetParam().steps[i];
    ads->NextLevelAd = unit;
    if (step.before) step.before(*ads);
    user->SetCurrentLevel(step.level);
    std::string reason;
    EXPECT_EQ(ads->CanShowInterstitialAd(step.flow, reason), step.expected) << "request " << i;
    if (step.reason.starts_with("*"))  // the clock's values lead the message
      EXPECT_TRUE(reason.ends_with(step.reason.substr(1))) << "request " << i << ": " << reason;
    else
      EXPECT_EQ(reason, step.reason) << "request " << i;
  }
}

// Short name for the flow used in most rows. On it the level is the one after the win, so the rows
// that force level 4 ask at level 5.
constexpr auto Win = InterstitialAdFlow::Win;
// Pretends an ad ended 5 seconds ago. The stamp stays until a later step resets it, unlike the
// dropped unit, which the loop restores.
const auto kRecentAd = [](AdsManager& ads) { ads.watchAdsTime = engine::Time::time() - 5; };
const auto kNoUnit = [](AdsManager& ads) { ads.NextLevelAd.reset(); };

// Each reason string also pins the counter. In the interval case the first request raises the win
// counter to 1; the interval and the missing ad then refuse level 5 although level 4 is forced,
// and leave the counter at 1, so the fourth request meets the need of 1 and shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, PacingTest,
    ::testing::Values(
        PacingCase{"TheFirstRequestOfARunPassesTheInterval", {.interstitialTimeInterval = 100000},
                   {{2, Win, true, "interstitialAdCount.win_count_show_ad = 0, need 0, show ad now"}}},
        PacingCase{"ACountOfTwoRefusesTwoThenAllows", {.win_count_show_ad = 2},
                   {{2, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 2"},
                    {3, Win, false, "interstitialAdCount.win_count_show_ad = 2, need 2"},
                    {4, Win, true, "interstitialAdCount.win_count_show_ad = 2, need 2, show ad now"},
                    {5, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 2"}}},
        PacingCase{"AForcedLevelShowsEvenWithMinusOne", {.win_count_show_ad = -1, .win_levels_force_show_ad = {4}},
                   {{5, Win, true, "Force show ad at level 4"}, {6, Win, false, "adConfig.win_count_show_ad == -1"}}},
        PacingCase{"AForcedLevelResetsTheCounter", {.win_count_show_ad = 2, .win_levels_force_show_ad = {4}},
                   {{3, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 2"},
                    {5, Win, true, "Force show ad at level 4"},
                    {6, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 2"}}},
        PacingCase{"TheIntervalOrAMissingAdLeaveTheCounterAndDoNotForce",
                   {.win_count_show_ad = 1, .win_levels_force_show_ad = {4}, .interstitialTimeInterval = 11},
                   {{2, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 1"},
                    {5, Win, false, "* = 5.000000 < interstitialTimeInterval 11", kRecentAd},
                    {5, Win, false, "NextLevelAd == null True || !NextLevelAd.IsLoaded() ",
                     [](AdsManager& ads) { ads.watchAdsTime.reset(); kNoUnit(ads); }},
                    {3, Win, true, "interstitialAdCount.win_count_show_ad = 1, need 1, show ad now"}}},
        PacingCase{"TheReplayCounterIsNotTheWinCounter", {.win_count_show_ad = 1, .lose_count_show_ad = 1},
                   {{2, InterstitialAdFlow::Lose, false, "interstitialAdCount.lose_count_show_ad = 1, need 1"},
                    {2, Win, false, "interstitialAdCount.win_count_show_ad = 1, need 1"},
                    {2, InterstitialAdFlow::Lose, true, "interstitialAdCount.lose_count_show_ad = 1, need 1, show ad now"},
                    {2, InterstitialAdFlow::Lose, false, "interstitialAdCount.lose_count_show_ad = 1, need 1"},
                    {3, Win, true, "interstitialAdCount.win_count_show_ad = 1, need 1, show ad now"}}},
        PacingCase{"AReplayCountOfMinusOneNeverShows", {.lose_count_show_ad = -1, .win_levels_force_show_ad = {1}},
                   {{2, InterstitialAdFlow::Lose, false, "adConfig.lose_count_show_ad == -1"}}},
        PacingCase{"HomeAlwaysShowsAndIdleNever", {.win_count_show_ad = 3},
                   {{2, InterstitialAdFlow::Home, true, "Home Screen always show ad"},
                    {2, InterstitialAdFlow::Idle, false, "Unknown InterstitialAdFlow type"}}},
        PacingCase{"AStartLevelOfFiveNeedsLevelSix", {.ad_start_at_level = 5},
                   {{5, InterstitialAdFlow::Home, false, "CurrentLevel 5 < ad_start_at_level 6"},
                    {6, InterstitialAdFlow::Home, true, "Home Screen always show ad"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestCounter {
  int heard = 0;
  void OnQuest(QuestType) { ++heard; }
};

// Sets done only when the watch has completed, so a test can tell an ad still on screen from a
// finished one.
engine::Task<void> WatchThenMark(AdsManager* ads, bool* done) {
  AdRequest request{"PopupWin", AdsFormat::interstitial_ad, AdsReason::level_win};
  co_await ads->WatchInterstitialAd(std::move(request));
  *done = true;
}

// The interval's message names the clock values; its start is what matters.
TEST_F(AdsFixture, ARewardedAdEarnedTenSecondsBeforeBlocksAWinInterstitialWithAnIntervalOfEleven) {
  Pacing().interstitialTimeInterval = 11;
  StartAds();
  // The test itself sends the reward and the close, which lets it check the moment between display
  // and payout.
  Mediation::SetFinishByItself(false);
  int rewarded = 0;
  std::vector<QuestType> quests;
  auto onQuest = [&](QuestType type) { quests.push_back(type); };
  struct QuestEar {
    std::function<void(QuestType)> on;
    void OnQuest(QuestType type) { on(type); }
  } ear{onQuest};
  ListenerManager::Instance().Register(ListenType::UpdateQuestProgress, Listener(&ear, &QuestEar::OnQuest));
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] {
    EXPECT_EQ(user->RewardAdsWatched(), 0u) << "the caller's action first";
    ++rewarded;
  });
  Step();
  // The quest moves on when the ad is displayed, before any reward has been reported.
  EXPECT_EQ(quests, std::vector<QuestType>{QuestType::WatchAd}) << "the ad is on screen";
  Mediation::Reward(AdKind::Rewarded);
  Mediation::Reward(AdKind::Rewarded);  // a second report pays nothing more
  Mediation::Hide(AdKind::Rewarded);
  // The payout runs at the end of this frame, and the same step stamps watchAdsTime, from which
  // the interval below is measured.
  Step();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(user->RewardAdsWatched(), 1u);
  ASSERT_TRUE(ads->watchAdsTime.has_value());
  ListenerManager::Instance().Unregister(ListenType::UpdateQuestProgress, Listener(&ear, &QuestEar::OnQuest));

  // 10 seconds is under the interval of 11 and refuses; another 1.5 seconds makes 11.5 and passes.
  // The win count is left at 0, so the counter never stands in the way.
  engine.RunFor(10.0);
  std::string reason;
  EXPECT_FALSE(ads->CanShowInterstitialAd(InterstitialAdFlow::Win, reason));
  EXPECT_EQ(reason.rfind("Time ", 0), 0u) << reason;
  engine.RunFor(1.5);
  EXPECT_TRUE(ads->CanShowInterstitialAd(InterstitialAdFlow::Win, reason)) << reason;
}

TEST_F(AdsFixture, ARewardedRequestWithoutAReadyAdShowsTheToastAndRunsNothing) {
  Mediation::SetFill(AdKind::Rewarded, false);
  StartAds();
  int rewarded = 0;
  QuestCounter quests;
  ListenerManager::Instance().Register(ListenType::UpdateQuestProgress, Listener(&quests, &QuestCounter::OnQuest));
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  RunFrames(3);
  ListenerManager::Instance().Unregister(ListenType::UpdateQuestProgress, Listener(&quests, &QuestCounter::OnQuest));
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(quests.heard, 0) << "no ad was watched";
  EXPECT_EQ(toasts, std::vector<std::string>{"No ads available!"});
  // The failed load at start has reported a status too, so only the last two entries belong to
  // this request.
  const std::vector<std::string> statuses = AdStatuses();
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[statuses.size() - 2], "ads_start");
  EXPECT_EQ(statuses.back(), "ads_not_loaded");
}

TEST_F(AdsFixture, WithoutARewardedUnitTheFailureIsReportedAndNothingRuns) {
  // Cleared before StartAds, since the rewarded unit is created from this id when the SDK becomes
  // ready.
  ads->adsConfig->RewardedAdUnit_Android.clear();
  StartAds();
  int rewarded = 0;
  ads->WatchRewardedAds({"PopupWin", AdsFormat::rewarded_ad, AdsReason::win_x2_reward}, [&] { ++rewarded; });
  RunFrames(2);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(AdStatuses(), std::vector<std::string>{"ads_not_initialized"});
}

TEST_F(AdsFixture, AnInterstitialShownAndClosedCountsAndStampsTheClock) {
  StartAds();
  Mediation::SetFinishByItself(false);
  bool done = false;
  WatchThenMark(ads, &done).Forget();
  RunFrames(3);
  // Three frames have passed and the coroutine is still suspended: it waits for the ad to close,
  // not for it to open.
  EXPECT_FALSE(done) << "the ad is on screen";
  Mediation::Hide(AdKind::Interstitial);
  RunFrames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(user->InterstitialAdsWatched(), 1u);
  EXPECT_TRUE(ads->watchAdsTime.has_value());
  EXPECT_TRUE(ads->NextLevelAd->IsLoaded()) << "reloaded after the show";
}

TEST_F(AdsFixture, FailedLoadsRetryWithACappedBackOffAndReportTheFirstOfAStreak) {
  // -1009 is one of the network codes, so the failure is reported as ads_load_no_internet and not
  // as ads_fail.
  Mediation::SetFill(AdKind::Interstitial, false, -1009);
  StartAds();
  std::vector<double> loads;
  int seen = Mediation::LoadCount(AdKind::Interstitial);
  // The step limits how exactly a wait can be measured: a retry is noticed on the first frame
  // after it is due, hence the tolerance of two steps, 0.25 seconds, below.
  const double dt = 0.125;
  double last = engine::Time::time();
  while (loads.size() < 7) {
    Step(dt);
    if (Mediation::LoadCount(AdKind::Interstitial) != seen) {
      seen = Mediation::LoadCount(AdKind::Interstitial);
      loads.push_back(engine::Time::time() - last);
      last = engine::Time::time();
    }
  }
  // The waits are 2^min(6, n) seconds for the n-th failure: the sixth gives 64, and the seventh
  // stays at 64 because of the cap.
  const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(loads[i], waits[i], 2 * dt) << "retry " << i + 1;
  // Eight loads have failed by now, the first one and seven retries, yet one status was sent,
  // because only the first failure of a streak is reported.
  EXPECT_EQ(AdStatuses(), std::vector<std::string>{"ads_load_no_internet"});

  Mediation::SetFill(AdKind::Interstitial, true);
  // The pending wait is at the cap of 64 seconds, so 65 is enough for the next retry to run and
  // fill.
  engine.RunFor(65);
  EXPECT_EQ(ads->NextLevelAd->RetryAttempt(), 0) << "a completed load ends the streak";
  Mediation::SetFill(AdKind::Interstitial, false, 204);
  // Shown directly through the SDK, without WatchInterstitialAd, so no request adds statuses of
  // its own. Code 204 is not a network code, so the failed reload reports ads_fail.
  Mediation::Show(AdKind::Interstitial, "inter");  // shown, then reloaded: the reload fails
  engine.RunFor(1);
  EXPECT_EQ(AdStatuses().back(), "ads_fail") << "a new streak is reported again";
}

TEST_F(AdsFixture, AUnitDroppedWhileItWaitsToRetryIsNeverCalled) {
  Mediation::SetFill(AdKind::Rewarded, false);
  StartAds();
  const int loads = Mediation::LoadCount(AdKind::Rewarded);
  ads->RewardedAd.reset();
  // The first retry would be due after 2 seconds. It must neither load nor touch the released
  // unit, although the manager that hosts the timer is still alive.
  engine.RunFor(5);
  EXPECT_EQ(Mediation::LoadCount(AdKind::Rewarded), loads);
}

TEST_F(AdsFixture, RemoveAdsTakesTheShownBannerDownOneFrameLater) {
  ads->adsConfig->HomeScreenBannerAds = true;
  StartAds();
  ASSERT_TRUE(ads->IsCurrentlyShowBannerAds());
  EXPECT_TRUE(Mediation::IsBannerShown("banner"));
  EXPECT_GT(ads->GetBannerAdHeightInPixels(), 0.0f);
  std::vector<float> heights;
  struct HeightEar {
    std::vector<float>* heights;
    void OnHeight(float height) { heights->push_back(height); }
  } ear{&heights};
  ListenerManager::Instance().Register(ListenType::UpdateBannerViewHeight, Listener(&ear, &HeightEar::OnHeight));
  // The item is what IsRemoveAds reads; the broadcast on the next line is what starts the removal
  // of the banner. Both are needed, as in a real purchase.
  user->SetItem(Data::ItemType::RemoveAds, 1);
  ListenerManager::Instance().Broadcast(ListenType::PurchaseRemoveAds);
  EXPECT_TRUE(Mediation::BannerExists("banner")) << "not within the same frame";
  Step();
  EXPECT_FALSE(Mediation::BannerExists("banner"));
  EXPECT_EQ(ads->BannerAd, nullptr);
  // The listener was added after the start, so it hears just the one height sent by the removal.
  EXPECT_EQ(heights, std::vector<float>{0.0f});
  EXPECT_EQ(ads->GetBannerAdHeightInPixels(), 0.0f);
  ListenerManager::Instance().Unregister(ListenType::UpdateBannerViewHeight, Listener(&ear, &HeightEar::OnHeight));

  int rewarded = 0;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  RunFrames(2);
  EXPECT_EQ(rewarded, 1) << "rewarded ads stay";
}

TEST_F(AdsFixture, EveryShowOpenAdsUsesTheOneAppOpenUnit) {
  user->SetCurrentLevel(3);
  StartAds();
  Mediation::SetFinishByItself(false);
  ads->ShowOpenAds();
  // Kept for comparing addresses: the second call must reuse this unit and not create another.
  const QDAppOpenAd* first = ads->OpenAd.get();
  RunFrames(2);
  // The first call found no loaded ad, so the unit remembered the request and showed the ad when
  // its load completed.
  EXPECT_EQ(Mediation::Showing(AdKind::AppOpen), "open") << "shown once its load completed";
  Mediation::Hide(AdKind::AppOpen);
  RunFrames(2);
  ads->ShowOpenAds();
  EXPECT_EQ(ads->OpenAd.get(), first);
  EXPECT_EQ(Mediation::Showing(AdKind::AppOpen), "open") << "the reloaded ad shows at once";
}


// Stands for the level run whose entry and exit the banner follows.
class LevelRunEvents : public engine::Component {
 public:
  // The manager stores the addresses of these two events and a handle to this component, so they
  // must stay members of the component passed as owner.
  MulticastEvent<> onEnterGame;
  MulticastEvent<> onLeaveGame;
};

// The level is set before the event is sent. After a win it has already moved on, so leaving level
// 1 is written as level 2.
struct BannerStep {
  enum { Enter, Leave } event;
  int level;
  bool shown;
};

struct BannerCase {
  const char* name;
  bool homeScreenBanner;
  std::vector<BannerStep> steps;
};

class BannerInLevelsTest : public AdsFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerInLevelsTest, TheBannerShowsInLevelsFromTheSecondAndAtHomeAsConfigured) {
  ads->adsConfig->HomeScreenBannerAds = GetParam().homeScreenBanner;
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRunEvents>();
  // Connected before the SDK is ready, so the handlers are only attached once StartAds gets it
  // there.
  ads->ConnectGameEvents(*run, run->onEnterGame, run->onLeaveGame);
  StartAds();
  ASSERT_NE(ads->BannerAd, nullptr);
  EXPECT_EQ(Mediation::IsBannerShown("banner"), GetParam().homeScreenBanner) << "at start";
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const BannerStep& step = GetParam().steps[i];
    user->SetCurrentLevel(step.level);
    (step.event == BannerStep::Enter ? run->onEnterGame : run->onLeaveGame).Invoke();
    EXPECT_EQ(Mediation::IsBannerShown("banner"), step.shown) << "step " << i;
    EXPECT_EQ(ads->IsCurrentlyShowBannerAds(), step.shown) << "step " << i;
  }
}

// Entering level 1 does not touch the banner, so it keeps its home state: hidden in the first
// case, shown in the second. Entering level 2 shows it in either configuration, and leaving
// returns it to the home setting.
INSTANTIATE_TEST_SUITE_P(
    Runs, BannerInLevelsTest,
    ::testing::Values(BannerCase{"HomeWithoutBanner", false,
                                 {{BannerStep::Enter, 1, false}, {BannerStep::Leave, 2, false},
                                  {BannerStep::Enter, 2, true}, {BannerStep::Leave, 3, false}}},
                      BannerCase{"HomeWithBanner", true,
                                 {{BannerStep::Enter, 1, true}, {BannerStep::Leave, 2, true},
                                  {BannerStep::Enter, 5, true}, {BannerStep::Leave, 6, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, APlayerHoldingRemoveAdsGetsOnlyRewardedAds) {
  // Held before StartAds, so the ready handler skips the banner, the interstitial and the event
  // registration, and requests the rewarded unit alone.
  user->SetItem(Data::ItemType::RemoveAds, 1);
  user->SetCurrentLevel(4);
  StartAds();
  EXPECT_EQ(ads->BannerAd, nullptr);
  EXPECT_FALSE(Mediation::BannerExists("banner"));
  EXPECT_EQ(ads->NextLevelAd, nullptr);
  std::string reason;
  EXPECT_FALSE(ads->CanShowInterstitialAd(InterstitialAdFlow::Home, reason));
  // Remove-ads is the first test in CanShowInterstitialAd, so it is named here even though the
  // interstitial unit is missing as well.
  EXPECT_EQ(reason, "User has removed ads");
  ads->ShowOpenAds();
  RunFrames(3);
  EXPECT_EQ(ads->OpenAd, nullptr);
  EXPECT_EQ(Mediation::LoadCount(AdKind::AppOpen), 0);
  int rewarded = 0;
  ads->WatchRewardedAds({"PopupRefillHeart", AdsFormat::rewarded_ad, AdsReason::refill_heart}, [&] { ++rewarded; });
  RunFrames(2);
  EXPECT_EQ(rewarded, 1);
}

TEST_F(AdsFixture, BeforeTheSdkIsReadyEveryRequestFailsSoftly) {
  ads->Init().Forget();  // the SDK reports itself ready on a later frame
  ASSERT_FALSE(ads->InitSuccess);
  user->SetCurrentLevel(4);
  std::string reason;
  EXPECT_FALSE(ads->CanShowInterstitialAd(InterstitialAdFlow::Home, reason));
  // Level 4 passes the start level of 0 and no ad has been stamped, so the request gets as far as
  // the unit. The message ends in a space because there is no unit whose loaded state could
  // follow.
  EXPECT_EQ(reason, "NextLevelAd == null True || !NextLevelAd.IsLoaded() ");
  int rewarded = 0;
  bool done = false;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  WatchThenMark(ads, &done).Forget();
  // True without a single frame passing: with no unit the watch returns before it ever suspends.
  EXPECT_TRUE(done);
  EXPECT_EQ(ads->GetBannerAdHeightInPixels(), 0.0f);
  RunFrames(3);
  EXPECT_EQ(rewarded, 0);
  // One status for each of the two requests. They are not held back for later: the SDK has three
  // frames to become ready and still no reward is paid.
  EXPECT_EQ(AdStatuses(), (std::vector<std::string>{"ads_not_initialized", "ads_not_initialized"}));
}

}  // namespace
}  // namespace ZIDeroRor
