#include "game/app/after_win_flow.hpp"

#include <gtest/gtest.h>

#include "game/app/flow_test_support.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/daily_reward/daily_reward.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "kit/services/ads_test_support.hpp"

namespace Velmora::EventFlow::Testing {
namespace {

using Features::LuckySpin::PopupLuckySpin;
using Features::Offers::OfferRemoveAdsBundle;
using Features::Offers::PopupRemoveAdsBundle;
using Tutorial::TutorialSystem;
using Tutorial::TutorialType;
using ZIDeroRor::UI::UIType;
using LuckySpin = ScriptedEvent<Features::LuckySpin::EventLuckySpin>;

template <class Popup>
void RegisterPopup() {
  ZIDeroRor::UI::BaseUIManager::RegisterTemplate<Popup>(UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<Popup>();
    return object;
  });
}

// The after-win flow over started ads, so that its interstitials can be seen.
class OnWinFlowTest : public FlowFixtureOn<ZIDeroRor::AdsFixture> {
 protected:
  void SetUp() override {
    FlowFixtureOn::SetUp();
    RegisterPopup<PopupRemoveAdsBundle>();
    RegisterPopup<PopupLuckySpin>();
    StartAds();
    log.Clear();
  }

  engine::Task<void> Run(std::vector<EventFlowInfo> list) {
    auto config = Lists();
    config->OnWinFlow = std::move(list);
    flow = std::make_unique<OnWinFlow>(config, manager);
    return flow->ExecuteFlow();
  }

  // The screen names of the interstitials shown, in order.
  static std::vector<std::string> Interstitials() {
    std::vector<std::string> screens;
    for (const engine::sdk::LoggedEvent& event : engine::sdk::Analytics::Logged()) {
      if (event.name != "track_ads") continue;
      std::string screen, status, format;
      for (const engine::sdk::Parameter& parameter : event.parameters) {
        if (parameter.name == "screen_name") screen = std::get<std::string>(parameter.value);
        if (parameter.name == "ad_status") status = std::get<std::string>(parameter.value);
        if (parameter.name == "ad_format") format = std::get<std::string>(parameter.value);
      }
      if (status == "ads_success" && format == "interstitial_ad") screens.push_back(screen);
    }
    return screens;
  }

  OfferRemoveAdsBundle* AddBundle() {
    auto offer = std::make_unique<OfferRemoveAdsBundle>();
    OfferRemoveAdsBundle* held = offer.get();
    offers->offers.push_back(std::move(offer));
    return held;
  }

  std::unique_ptr<OnWinFlow> flow;
};

constexpr const char* kBundleLists =
    R"({"OpenAppFlow": [], "OnQuitFlow": [], "BackHomeFlow": [], "OnWinFlow": [{"Type": 4, "State": 0}]})";

struct BundleCase {
  const char* name;
  int level;   // the current level after the win
  bool taken;  // the player takes the bundle before closing
  bool showsPopup;
  std::vector<std::string> interstitials;
  friend void PrintTo(const BundleCase& c, std::ostream* os) { *os << c.name; }
};

class OnWinBundleTest : public OnWinFlowTest, public ::testing::WithParamInterface<BundleCase> {};

TEST_P(OnWinBundleTest, TheBundleOrTheWinInterstitialFollowsAWin) {
  const BundleCase& c = GetParam();
  manager->gameConfig->LevelShowRemoveAdsBundle = {5, 9};
  user->SetCurrentLevel(c.level);
  OfferRemoveAdsBundle* offer = AddBundle();
  StartFlows(kBundleLists);
  engine::Task<void> run = manager->OnWinFlow()->ExecuteFlow();
  RunFrames(5);
  PopupRemoveAdsBundle* popup = ui->GetExistPopup<PopupRemoveAdsBundle>();
  ASSERT_EQ(popup != nullptr && !popup->IsHide(), c.showsPopup);
  if (c.showsPopup) {
    EXPECT_FALSE(run.IsCompleted()) << "the flow waits for the bundle popup";
    if (c.taken) offer->OnTaken.Invoke();
    popup->Hide();
  }
  Finish(run);
  RunFrames(30);
  EXPECT_EQ(Interstitials(), c.interstitials);
  EXPECT_FALSE(offer->OnTaken.HasHandlers()) << "closed either way, the taken handler is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Bundle, OnWinBundleTest,
    ::testing::Values(BundleCase{"ClosedWithoutTakingItBringsTheInterstitial", 9, false, true, {"popup"}},
                      BundleCase{"TakenBringsNoInterstitial", 5, true, true, {}},
                      BundleCase{"ALevelNotListedBringsTheWinInterstitial", 6, false, false, {"PopupWin"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnWinFlowTest, RemoveAdsHeldOffersNoBundle) {
  manager->gameConfig->LevelShowRemoveAdsBundle = {5};
  user->SetCurrentLevel(5);
  user->AddItem(ZIDeroRor::Data::ItemType::RemoveAds, 1);
  AddBundle();
  StartFlows(kBundleLists);
  Finish(manager->OnWinFlow()->ExecuteFlow());
  EXPECT_EQ(ui->GetExistPopup<PopupRemoveAdsBundle>(), nullptr);
}

TEST_F(OnWinFlowTest, AWinThatCompletesAChapterEndsItsSequenceBeforeTheFirstFeature) {
  auto* chapters = Started<Features::Chapters::ChapterManager>("Chapters");
  chapters->levelsPerChapter = 1;
  struct ChapterEvent : Features::DailyReward::EventDailyReward {
    engine::Task<void> CheckAndShowUI() override {
      Note("popup in chapter " + std::to_string(Features::Chapters::ChapterManager::Instance()->GetCurrentChapter()));
      return engine::CompletedTask();
    }
  };
  events->events.push_back(std::make_unique<ChapterEvent>());
  Finish(Run({{EventFlowType::DailyReward, kShow}}));
  EXPECT_EQ(journal(), Journal{"popup in chapter 2"});
  EXPECT_FALSE(ui->IsBlocked());
}

struct WheelCase {
  const char* name;
  FlowActionState state;
  int level;                // the wheel unlocks at 5
  bool tutorialShowsPopup;  // a tutorial runs and leaves the wheel popup up
  Journal expected;
  bool nullLogged;
  friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }
};

class OnWinWheelTest : public OnWinFlowTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(OnWinWheelTest, TheWheelTutorialRunsOnlyAtItsUnlockLevelAndWaitsForTheWheel) {
  const WheelCase& c = GetParam();
  Started<Features::LuckySpin::LuckySpinManager>("Wheel")->unlockLevel = 5;
  user->SetCurrentLevel(c.level);
  AddEvent<LuckySpin>("wheel");
  auto* tutorials = Started<TutorialSystem>("Tutorials");
  const bool showsPopup = c.tutorialShowsPopup;
  tutorials->tutorialTasks[TutorialType::LuckySpin] = [this, showsPopup]() -> engine::Task<void> {
    Note("wheel tutorial");
    if (showsPopup) co_await ui->ShowPopup<PopupLuckySpin>();
  };
  engine::Task<void> run = Run({{EventFlowType::LuckySpin, c.state}});
  RunFrames(10);
  if (c.tutorialShowsPopup) {
    EXPECT_FALSE(run.IsCompleted()) << "the flow waits while the wheel is up";
    ui->GetExistPopup<PopupLuckySpin>()->Hide();
  }
  Finish(run);
  EXPECT_EQ(journal(), c.expected);
  EXPECT_EQ(log.Contains("screen luckyspin is null"), c.nullLogged);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, OnWinWheelTest,
    ::testing::Values(WheelCase{"AtTheUnlockLevel", kWithCondition, 5, true, {"wheel tutorial"}, false},
                      WheelCase{"OneLevelLater", kWithCondition, 6, false, {}, false},
                      WheelCase{"StartOnly", kStart, 5, false, {"wheel started"}, false},
                      WheelCase{
                          "ATutorialThatNeverLoadedTheWheel", kWithCondition, 5, false, {"wheel tutorial"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnWinFlowTest, TheWholeWalkRunsWhateverTheEntriesAnswer) {
  AddEvent<LuckySpin>("wheel");
  // The leagues entry answers false without leagues; the walk goes on.
  Finish(Run({{EventFlowType::League, kShow}, {EventFlowType::LuckySpin, kShow}}));
  EXPECT_EQ(journal(), Journal{"wheel popup"});
}

// What the win popup runs when it hides, through the manager's own lists.
struct AfterWinCase {
  const char* name;
  int level;  // the current level after the win
  int playButtonActivated;
};

class AfterWinTest : public FlowFixture, public ::testing::WithParamInterface<AfterWinCase> {};

TEST_P(AfterWinTest, TheBackHomeRunFollowsOnlyFromCurrentLevelFourOn) {
  StartFlows(R"({"OpenAppFlow": [], "OnQuitFlow": [], "BackHomeFlow": [],
                 "OnWinFlow": [{"Type": 1, "State": 2}]})");
  AddEvent<ScriptedEvent<Features::DailyReward::EventDailyReward>>("daily");
  user->SetCurrentLevel(GetParam().level);
  Finish(AfterWinThenBackHome());
  EXPECT_EQ(journal(), Journal{"daily popup"});
  RunFrames(3);
  EXPECT_EQ(playButton.activated, GetParam().playButtonActivated);
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterWinTest,
                         ::testing::Values(AfterWinCase{"WonLevelTwo", 3, 0}, AfterWinCase{"WonLevelThree", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::EventFlow::Testing
