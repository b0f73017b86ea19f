// The claims of the game and its features, each killed after every step of
// its commits (claim_commit_test_support.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text_view.hpp"
#include "game/app/app_scenes.hpp"
#include "game/app/claim_commit_test_support.hpp"
#include "game/app/popup_win.hpp"
#include "game/features/chapters/chapter_manager.hpp"
#include "game/features/collection/collection_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/leagues/popup_leagues_end_rank.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/ui/popup_open_chest_reward.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::App::Testing {
namespace {

// What the player holds with the minutes of unlimited lives, which the lives'
// record keeps rather than the player's.
std::vector<int> HeldWithUnlimitedLives() {
  std::vector<int> amounts = Held();
  amounts.push_back(Features::Hearts::HeartManager::Instance()->userHeart->InfiniteHeartMinutes);
  return amounts;
}

using Gameplay::GameManager;

PopupWin* ShownWin() {
  auto* popup = ZIDeroRor::UI::BaseUIManager::Instance()->GetExistPopup<PopupWin>();
  return popup != nullptr && !popup->IsHide() ? popup : nullptr;
}

// Enters the player's level from home, as the play button does.
void EnterLevel(engine::Engine& engine) {
  GameManager::Instance()->PlayGame().Forget();
  ASSERT_TRUE(engine.RunUntil([] { return GameManager::Instance()->IsEnterGame(); }, 5));
  engine.RunFor(2);
}

// Wins a level of three red cars in row 0; the popup's coins have landed.
void WinLevel(engine::Engine& engine) {
  const Gameplay::GameplayScene& scene = *LoadedGameplayScene();
  for (int x = 0; x < 3; ++x) {
    Gameplay::TapCell(scene, {x, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return !Gameplay::IsBoardBusy(scene); }, 10));
  }
  ASSERT_TRUE(engine.RunUntil([] { return ShownWin() != nullptr && ShownWin()->IsCoinFlightLanded(); }, 10));
}

// Shows the wheel with its draw fixed on the fifth prize, a one-time prize of
// 500 coins.
void ShowWheel(engine::Engine& engine) {
  Features::LuckySpin::LuckySpinManager::Instance()->luckySpinService->random = [](int) { return 85; };
  ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<Features::LuckySpin::PopupLuckySpin>().Forget();
  engine.RunFor(2);
}

// A spin of the wheel's popup by one of its buttons, run until the wheel stops.
std::function<void(engine::Engine&)> SpinBy(void (Features::LuckySpin::PopupLuckySpin::*button)()) {
  return [button](engine::Engine& engine) {
    auto* popup = engine::Find<Features::LuckySpin::PopupLuckySpin>();
    ASSERT_NE(popup, nullptr);
    (popup->*button)();
    engine.RunFor(8);
  };
}

// A spin paid by coins or by advertisements: its prize with the spin counted
// and the prize's mark, and what paid for it.
Seen SeenOfAPaidSpin() {
  const Features::LuckySpin::LuckySpinManager& wheel = *Features::LuckySpin::LuckySpinManager::Instance();
  const std::vector<int> won = wheel.data->OneTimeRewardIds.value_or(std::vector<int>{});
  const bool prizeLeft = std::find(won.begin(), won.end(), 4) == won.end();
  EXPECT_EQ(wheel.data->TotalSpin == 0, prizeLeft) << "the spin counted and the prize won go together";
  std::vector<int> amounts = Held();
  amounts.push_back(wheel.GetCurrentWatchAds());
  return Seen{amounts, prizeLeft};
}

std::vector<ClaimKind> Kinds() {
  using Features::Collection::CollectionManager;
  using Features::DailyReward::DailyQuestManager;
  using Features::DailyReward::DailyRewardManager;
  using Features::Hearts::HeartManager;
  using Features::PiggyBank::PiggyBankManager;
  using Features::Chapters::ChapterManager;
  using Features::MasterPass::MasterPassManager;
  using Features::LuckySpin::LuckySpinManager;
  using Features::LuckySpin::PopupLuckySpin;
  using Features::RoadRace::RoadRaceManager;
  using Features::GoodDelivery::GoodDeliveryManager;
  using Features::Leagues::LeaguesManager;
  return {
      {"PiggyBank", 8, [] { PiggyBankManager::Instance()->CHEAT_SetPiggyCoin(PiggyBankManager::Instance()->MaxCoin()); },
       [](engine::Engine&) { PiggyBankManager::Instance()->TakePiggyBank(); },
       [] { return Seen{{Amount(ItemType::Coin)}, PiggyBankManager::Instance()->IsReachMaxCoin()}; }},
      {"DailyReward", 8, [] {}, [](engine::Engine&) { DailyRewardManager::Instance()->ClaimReward(); },
       [] { return Seen{{Amount(ItemType::Coin)}, DailyRewardManager::Instance()->CheckCanClaimDailyReward()}; }},
      // The first of the day's quests, complete, claimed on its row.
      {"DailyQuest", 8,
       [] {
         Features::DailyReward::UserQuestData& quest = DailyQuestManager::Instance()->data->userQuestData.at(0);
         quest.currentAmount = quest.targetAmount;
         DailyQuestManager::Instance()->SaveData();
       },
       [](engine::Engine& engine) {
         auto* popup = engine::Find<Features::DailyReward::PopupDailyReward>();
         ASSERT_TRUE(popup != nullptr && !popup->QuestRows().empty());
         popup->QuestRows().front()->ClaimReward();
         engine.RunFor(3);
       },
       [] { return Seen{Held(), !DailyQuestManager::Instance()->data->userQuestData.at(0).isClaimed}; },
       [](engine::Engine& engine) {
         ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<Features::DailyReward::PopupDailyReward>().Forget();
         engine.RunFor(2);
       }},
      {"Skin", 12, [] { UserDataManager::Instance()->AddItem(ItemType::Star, 25); },
       [](engine::Engine&) { CollectionManager::Instance()->UnlockCollectionCar("6"); },
       [] { return Seen{{Amount(ItemType::Star)}, !CollectionManager::Instance()->CheckCarIsCollected("6")}; }},
      {"LivesRefill", 8,
       [] {
         UserDataManager::Instance()->AddItem(ItemType::Coin, 200);
         HeartManager::Instance()->LoseAHeart();
         HeartManager::Instance()->LoseAHeart();
       },
       [](engine::Engine&) { HeartManager::Instance()->RefillByCoin(); },
       [] { return Seen{{Amount(ItemType::Coin)}, !HeartManager::Instance()->IsFull()}; }},
      // The win's coins and stars with the level's advance; the level won is
      // offered again until it has moved on.
      {"LevelWin", 8,
       [] {
         for (int level : {8, 9}) Gameplay::Testing::InstallLevel(level, *Gameplay::Testing::LevelFromRows({"R R R"}));
       },
       WinLevel,
       [] { return Seen{{Amount(ItemType::Coin), Amount(ItemType::Star)}, UserDataManager::Instance()->CurrentLevel() == 8}; },
       EnterLevel},
      // The win that completes a chapter: the win's step of the chapter
      // with the level's advance, then the next chapter with its reward.
      {"ChapterReward", 8,
       [] {
         for (int level : {8, 9}) Gameplay::Testing::InstallLevel(level, *Gameplay::Testing::LevelFromRows({"R R R"}));
         ChapterManager& chapters = *ChapterManager::Instance();
         chapters.SetCurrentProgress(chapters.GetLevelInChapter() - 1);
       },
       [](engine::Engine& engine) {
         WinLevel(engine);
         ASSERT_TRUE(engine::UI::Click("Continue"));
         engine.RunFor(5);
       },
       [] { return Seen{Held(), ChapterManager::Instance()->GetCurrentChapter() == 1}; }, EnterLevel},
      {"SeasonPassClaim", 8, [] { MasterPassManager::Instance()->CompleteCurrentRank(); },
       [](engine::Engine&) { MasterPassManager::Instance()->ClaimFree(0); },
       [] {
         const auto& progress = MasterPassManager::Instance()->data->Progress;
         return Seen{Held(), progress && !progress->empty() && !progress->front().IsFreeClaimed};
       }},
      // Claim-all with the gold pass: every completed rank's free and
      // premium rewards.
      {"SeasonPassClaimAllGold", 8,
       [] {
         MasterPassManager& pass = *MasterPassManager::Instance();
         pass.ActivatePremiumPass();
         pass.CompleteCurrentRank();
         pass.CompleteCurrentRank();
       },
       [](engine::Engine&) { MasterPassManager::Instance()->ClaimAllAvailable(); },
       [] { return Seen{Held(), MasterPassManager::Instance()->GetCurrentRewardsCanClaimCount() > 0}; }},
      // The season's end with the gold pass: its final bonus.
      {"SeasonPassFinalBonus", 8,
       [] {
         MasterPassManager& pass = *MasterPassManager::Instance();
         pass.ActivatePremiumPass();
         pass.data->TotalLevelPassed = 12;
         pass.EnterEndPhase();
         pass.data->Save();
       },
       [](engine::Engine&) { MasterPassManager::Instance()->ClaimFinalReward(); },
       [] {
         const MasterPassManager& pass = *MasterPassManager::Instance();
         return Seen{Held(), pass.GetEventState() == Features::MasterPass::Status::Ended && !pass.data->IsClaimedFinalReward};
       }},
      {"ShopFreePack", 8, [] {}, [](engine::Engine&) { ShopManager::Instance()->GetShopFreePack()->ReceiveOffer(); },
       [] {
         return Seen{Held(), ShopManager::Instance()->GetShopFreePack()->GetFreeOfferRemainingTime() <= engine::TimeSpan()};
       }},
      {"ShopPackage", 8, [] {}, [](engine::Engine&) { ShopManager::Instance()->TakePackage("StarterPack", false, false); },
       [] { return Seen{Held(), !ShopManager::Instance()->IsOwned("StarterPack")}; }},
      // A package with unlimited lives among its rewards.
      {"UnlimitedLives", 8, [] {}, [](engine::Engine&) { ShopManager::Instance()->TakePackage("MegaBundle", false, false); },
       [] { return Seen{HeldWithUnlimitedLives(), !HeartManager::Instance()->IsInfiniteHeart()}; }},
      // The timed offer bought: no advertisements, coins and unlimited lives.
      {"OfferRemoveAdsWithCoin", 12, [] {},
       [](engine::Engine& engine) {
         ShopManager::Instance()->TakePackage("RemoveAdsBundleWithCoin", true, true);
         engine.RunFor(2);
       },
       [] { return Seen{HeldWithUnlimitedLives(), !ShopManager::Instance()->IsOwned("RemoveAdsBundleWithCoin")}; }},
      // The day's free spin drawing a one-time prize (the fifth, 500 coins):
      // the prize, the day's spin used and the prize's mark.
      {"LuckySpinFreeOneTimePrize", 8, [] {},
       [](engine::Engine& engine) {
         PopupLuckySpin* popup = engine::Find<PopupLuckySpin>();
         ASSERT_NE(popup, nullptr);
         popup->OnClickFreeSpin();
         engine.RunFor(8);
       },
       [] {
         const LuckySpinManager& wheel = *LuckySpinManager::Instance();
         const std::vector<int> won = wheel.data->OneTimeRewardIds.value_or(std::vector<int>{});
         const bool prizeLeft = std::find(won.begin(), won.end(), 4) == won.end();
         EXPECT_EQ(wheel.UsedFreeSpinToday(), !prizeLeft) << "the spin used and the prize won go together";
         return Seen{Held(), !wheel.UsedFreeSpinToday() && prizeLeft};
       },
       ShowWheel},
      // A spin bought with coins drawing the one-time prize.
      {"LuckySpinCoin", 8, [] { UserDataManager::Instance()->AddItem(ItemType::Coin, 1000); },
       SpinBy(&PopupLuckySpin::OnClickSpin), SeenOfAPaidSpin, ShowWheel},
      // The advertisement that completes an advertisement spin, drawing the
      // one-time prize.
      {"LuckySpinAd", 8,
       [] {
         LuckySpinManager& wheel = *LuckySpinManager::Instance();
         while (wheel.GetCurrentWatchAds() + 1 < wheel.config->WatchAdsCost) wheel.IncreaseAdSpin();
       },
       SpinBy(&PopupLuckySpin::OnClickWatchAdsSpin), SeenOfAPaidSpin, ShowWheel},
      // The race won: its prize.
      {"RoadRacePrize", 8,
       [] {
         RoadRaceManager& race = *RoadRaceManager::Instance();
         race.JoinRace().Forget();
         for (int level = 0; level < race.MaxLevelProgress(); ++level) race.PlayerWinLevel();
       },
       [](engine::Engine&) { RoadRaceManager::Instance()->ClaimReward(); },
       [] { return Seen{{Amount(ItemType::Coin)}, RoadRaceManager::Instance()->IsClaimableReward()}; }},
      // The delivery's chests reached by the goods delivered.
      {"DeliveryChest", 12,
       [] {
         GoodDeliveryManager& delivery = *GoodDeliveryManager::Instance();
         delivery.userGoodDeliveryData->CurProgressValue += 1000;
         delivery.userGoodDeliveryData->Save();
       },
       [](engine::Engine&) {
         std::vector<Features::GoodDelivery::GoodDeliveryMilestoneData> claimable;
         GoodDeliveryManager::Instance()->IsExistClaimableReward(claimable);
         GoodDeliveryManager::Instance()->ClaimReward(claimable);
       },
       [] {
         std::vector<Features::GoodDelivery::GoodDeliveryMilestoneData> claimable;
         return Seen{Held(), GoodDeliveryManager::Instance()->IsExistClaimableReward(claimable)};
       }},
      // The week's end, met by the start after it: the week's result, then
      // its chest, paid as the week moves on.
      {"LeagueChest", 11,
       [] {
         LeaguesManager::Instance()->SetCurrentCup(40);
         LeaguesManager::Instance()->SaveData();
         Clock()->SetUtcNow(Clock()->UtcNow() + engine::TimeSpan::FromDays(8));
       },
       [](engine::Engine& engine) {
         auto* result = engine::Find<Features::Leagues::BasePopupLeaguesEndRank>();
         ASSERT_TRUE(result != nullptr && !result->IsHide()) << "the week's result shows";
         result->OnClickActionButton();
         engine.RunFor(1);
         if (auto* chest = engine::Find<UI::PopupOpenChestReward>(); chest != nullptr && !chest->IsHide())
           chest->OnClickCloseButton();
         engine.RunFor(1);
       },
       [] { return Seen{Held(), LeaguesManager::Instance()->IsRankEnded()}; }},
  };
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ClaimCommitTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<ClaimKind>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora::App::Testing
