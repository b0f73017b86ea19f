// A claim is one commit: for each kind of claim, the app is "killed" after
// every step of the writer's commits (each temp written, the journal written,
// each rename), then started again on what is on disk. Every start finds the
// claim paid once (and no longer offered) or not paid at all (and still
// offered), never paid without its record moving on, nor the other way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/app_scenes.hpp"
#include "game/app/boot_test_support.hpp"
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
#include "game/features/daily_reward/daily_reward_manager.hpp"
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

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// What a start sees of a claim: the player's amounts it pays or spends, and
// whether the feature still offers it.
struct Seen {
  std::vector<int> amounts;
  bool offered = false;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  out << "{amounts";
  for (int amount : seen.amounts) out << ' ' << amount;
  return out << (seen.offered ? ", offered}" : ", not offered}");
}

int Amount(ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); }
// Every amount the player holds, for a claim whose prize is drawn.
std::vector<int> Held() {
  std::vector<int> amounts;
  for (const ZIDeroRor::Data::Item& item : UserDataManager::Instance()->GetItems()) amounts.push_back(item.Amount);
  return amounts;
}

struct ClaimKind {
  std::string name;
  int level;                       // the player's level: the feature is unlocked there
  std::function<void()> prepare;   // makes the claim offered, in a session
  std::function<void(engine::Engine&)> claim;
  std::function<Seen()> see;
  // Before the claim, not watched: the way to where the claim is made.
  std::function<void(engine::Engine&)> approach = [](engine::Engine&) {};
};

using Gameplay::GameManager;

// The device clock of every start; a claim's preparation may move it on.
std::shared_ptr<engine::ManualClock> Clock() {
  static const auto clock = std::make_shared<engine::ManualClock>();
  return clock;
}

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

std::vector<ClaimKind> Kinds() {
  using Features::Collection::CollectionManager;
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
       [](engine::Engine& engine) {
         LuckySpinManager::Instance()->luckySpinService->random = [](int) { return 85; };
         ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<PopupLuckySpin>().Forget();
         engine.RunFor(2);
       }},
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

class ClaimCommitTest : public AppSessionFixture, public ::testing::WithParamInterface<ClaimKind> {
 protected:
  std::shared_ptr<engine::ManualClock> clock = Clock();
  engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
  std::filesystem::path saved = dataFolder.path().string() + "-before";

  ClaimCommitTest() {
    clock->SetLocalNow(engine::DateTime(2026, 12, 28, 10, 0, 0));
    engine::DeviceClock::SetCurrent(clock);
  }
  ~ClaimCommitTest() override {
    EndSession();
    writer.ClearStop();
    engine::DeviceClock::SetCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(saved, ec);
  }

  // A start on what the disk holds, as after a kill: the folder opened again.
  // Its opening may wait on a popup of the claim (a week's result).
  void Start() {
    engine::DataFolder::SetPath(dataFolder.path());
    engine::Prefs::Reload();
    StartSession();
    engine->RunUntil([&] { return boot->IsOpenAppDone(); }, 30);
    engine->RunFor(0.5);
  }
  void Kill() {
    EndSession();
    writer.Drain();  // what the ending engine asked to write goes too
  }
  void Keep() { std::filesystem::copy(dataFolder.path(), saved, std::filesystem::copy_options::recursive); }
  void PutBack() {
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) std::filesystem::remove_all(entry);
    std::filesystem::copy(saved, dataFolder.path(), std::filesystem::copy_options::recursive);
  }
};

TEST_P(ClaimCommitTest, AKillAfterAnyStepOfItsCommitsPaysItOnceOrLeavesItUnpaidAndOffered) {
  const ClaimKind& kind = GetParam();
  Start();
  UserDataManager::Instance()->SetCurrentLevel(kind.level);
  UserDataManager::Instance()->Save();
  Kill();
  Start();  // the feature starts at its level
  kind.prepare();
  Kill();
  Keep();
  Start();
  const Seen before = kind.see();
  ASSERT_TRUE(before.offered) << kind.name << " is not offered to claim";
  Kill();

  std::vector<Seen> afterKills;
  std::optional<Seen> claimed;
  for (std::size_t step = 0; step < 64 && !claimed; ++step) {
    PutBack();
    Start();
    kind.approach(*engine);
    writer.StopAfterBatchStep(step);
    kind.claim(*engine);
    writer.Drain();
    const bool killed = writer.Stopped();
    Kill();
    writer.ClearStop();
    Start();
    (killed ? afterKills.emplace_back(kind.see()) : claimed.emplace(kind.see()));
    Kill();
  }
  ASSERT_TRUE(claimed.has_value()) << "the claim never finished its commits";
  ASSERT_FALSE(claimed->offered) << "a finished claim is not offered again";
  ASSERT_NE(claimed->amounts, before.amounts) << "a finished claim pays or spends";
  ASSERT_FALSE(afterKills.empty());
  for (std::size_t step = 0; step < afterKills.size(); ++step)
    EXPECT_TRUE(afterKills[step] == before || afterKills[step] == *claimed)
        << "killed after step " << step << ": " << afterKills[step] << ", before " << before << ", claimed "
        << *claimed;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ClaimCommitTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<ClaimKind>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora::App::Testing
