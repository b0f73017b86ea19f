#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/ui/coin_hub_updater.hpp"
#include "game/ui/game_header_controller.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/json_extensions.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace ZIDeroRor::Data;
using engine::GameObject;
using record_test::Drain;
using record_test::FileBytes;
using Velmora::Features::Profile::ProfileManager;
using Velmora::Features::Profile::StatsEnum;
using Velmora::UI::CoinHubUpdater;
using Velmora::UI::Header::GameHeaderController;
using ZIDeroRor::Save::SaveFile;
using ZIDeroRor::Save::SaveManager;

namespace {

class UserDataManagerTest : public EngineFixture {
 protected:
  GameObject* app = nullptr;
  SaveManager* saves = nullptr;
  ProfileManager* profile = nullptr;
  UserDataManager* users = nullptr;
  GameHeaderController* header = nullptr;
  std::filesystem::path datFile = dataFolder.path() / (UserData::GenerateUniqueHash("UserData") + ".dat");
  std::filesystem::path saveFile = record_test::SaveFilePath("UserData");

  void TearDown() override { Quit(); }

  // One app start: the managers are made and initialised in start-up order.
  void Start() {
    app = GameObject::Create("App");
    saves = app->AddComponent<SaveManager>();
    auto saveInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    profile = app->AddComponent<ProfileManager>();
    header = app->AddComponent<GameHeaderController>();
    users = app->AddComponent<UserDataManager>();
    auto init = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    Settle();
  }
  void Quit() {
    Settle();
    if (app != nullptr) engine::DestroyImmediate(app);
    app = nullptr;
  }
  // Every queued write done and its completion heard.
  void Settle() {
    Drain();
    Step();
  }
  int SavesSoFar() {
    Settle();
    return log.Count("Successfully save UserData");
  }
  std::string DatJson() { return record_test::DatJson(datFile); }
};

}  // namespace

TEST_F(UserDataManagerTest, FirstStartWritesTheResetRecordToBothStoresAndCountsTheSession) {
  Start();
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
  EXPECT_EQ(users->Session(), 1);
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_EQ(users->CurrentChapter(), 1);
  const std::string expected =
      R"({"IsInited":true,"Session":1,"Items":[{"Type":1,"Amount":0},{"Type":5,"Amount":0},{"Type":2,"Amount":0},)"
      R"({"Type":3,"Amount":0},{"Type":4,"Amount":0},{"Type":10,"Amount":0}],"CurrentLevel":1,"InterAdsWatched":0,)"
      R"("RewardAdsWatched":0,"Chapter":1,"IsFirstTry":true,"DataVersion":0})";
  EXPECT_EQ(DatJson(), expected);
  EXPECT_EQ(record_test::SaveFileJson(saveFile, "UserData"), expected);
  EXPECT_EQ(FileBytes(SaveFile::BackupOf(saveFile)), FileBytes(saveFile));

  Quit();
  Start();
  Quit();
  Start();
  EXPECT_EQ(users->Session(), 3) << "one more per start";
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1) << "migrates once";
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the save file."), 2);
}

TEST_F(UserDataManagerTest, OldInstallMigratesItsDatRecordOnce) {
  record_test::WriteDat(datFile, R"({"IsInited":true,"Session":6,"Items":[{"Type":1,"Amount":250}],"CurrentLevel":7,"Chapter":2})");
  Start();
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
  EXPECT_EQ(users->CurrentLevel(), 7);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 250);
  EXPECT_EQ(users->Session(), 7);
  EXPECT_TRUE(std::filesystem::exists(saveFile));
  // The save-file now wins over a later .dat.
  Quit();
  record_test::WriteDat(datFile, R"({"CurrentLevel":1})");
  Start();
  EXPECT_EQ(users->CurrentLevel(), 7);
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
}

TEST_F(UserDataManagerTest, DamagedDatDuringMigrationKeepsTheAuthoredValuesAndTheFile) {
  ASSERT_TRUE(engine::WriteFileAtomic(datFile, "not a record").Ok());
  Start();
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 0);
  EXPECT_TRUE(log.ContainsPart("Cannot load UserData"));
  std::filesystem::path aside = datFile;
  aside += ".damaged-1";
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(FileBytes(aside), engine::crypto::ToBytes("not a record"));
  EXPECT_TRUE(std::filesystem::exists(saveFile)) << "start-up went on";
}

TEST_F(UserDataManagerTest, ClaimSavesBeforeItsEventsAndBroadcastsUnlimitedLives) {
  Start();
  users->SetItem(ItemType::Coin, 10);
  const int before = SavesSoFar();
  std::vector<std::string> seen;
  // What a listener sees on disk when each event arrives.
  users->OnItemDataChange.Add([&](ItemType type) { seen.push_back("change " + std::to_string(static_cast<int>(type))); });
  users->OnItemDataUpdated.Add([&](ItemType type, std::int32_t amount) {
    Drain();
    UserData onDisk;
    engine::json::utility::FromJsonOverwrite(DatJson(), onDisk);
    int diskAmount = 0;
    for (const Item& item : onDisk.Items)
      if (item.Type == type) diskAmount = item.Amount;
    seen.push_back("updated " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " disk " +
                   std::to_string(diskAmount));
  });
  std::vector<int> granted;
  struct Heard {
    std::vector<int>* minutes;
    void On(int m) { minutes->push_back(m); }
  } heard{&granted};
  ListenerManager::Instance().Register(ListenType::BuyInfiniteHeart, Listener(&heard, &Heard::On));

  users->Claim(std::vector<Item>{Item(ItemType::Coin, 5), Item(ItemType::InfiniteHeart, 30), Item(ItemType::Star, 2)});
  ListenerManager::Instance().Unregister(ListenType::BuyInfiniteHeart, Listener(&heard, &Heard::On));

  EXPECT_EQ(SavesSoFar() - before, 4) << "one per item and one at the end";
  EXPECT_EQ(granted, std::vector<int>{30});
  EXPECT_EQ(users->GetAmountItem(ItemType::InfiniteHeart), 0) << "minutes are not held";
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 15);
  EXPECT_EQ(seen, (std::vector<std::string>{"change 1", "updated 1 15 disk 15", "change 3000", "updated 3000 0 disk 0",
                                            "change 10", "updated 10 2 disk 2"}));
}

TEST_F(UserDataManagerTest, ItemOperationsSaveAndRaiseAsEachOneSays) {
  Start();
  users->SetItem(ItemType::Coin, 30);
  users->SetItem(ItemType::Star, 12000);
  Settle();
  struct Case {
    const char* name;
    std::function<void()> run;
    int saves;
    std::vector<std::string> events;  // "updated <type> <amount> disk <amount on disk then>"
  } cases[] = {
      {"AddItem raises before it saves", [&] { users->AddItem(ItemType::InfiniteHeart, 30); }, 1,
       {"updated 3000 30 disk 0"}},
      {"SpendItem may go below zero", [&] { users->SpendItem(ItemType::Coin, 50); }, 1,
       {"updated 1 -20 disk 30"}},
      {"SpendItem of stars", [&] { users->SpendItem(ItemType::Star, 1000); }, 1, {"updated 10 11000 disk 12000"}},
      {"Reduce without save", [&] { users->Reduce(ItemType::Coin, 10, false, true); }, 0, {}},
      {"Reduce with save", [&] { users->Reduce(ItemType::Coin, 10, true, false); }, 1, {}},
      {"SetItem does not save", [&] { users->SetItem(ItemType::Magnet, 4); }, 0, {"change 3"}},
      {"a lookup appends a missing type", [&] { EXPECT_EQ(users->GetAmountItem(ItemType::GiftBox), 0); }, 0, {}},
      {"ad counters save", [&] { users->IncrementInterAdsWatched(); users->IncrementRewardAdsWatched(); }, 2, {}},
      {"data version saves", [&] { users->IncreaseDataVersion(); }, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> seen;
    const auto changed = users->OnItemDataChange.Add(
        std::function<void(ItemType)>([&](ItemType t) { seen.push_back("change " + std::to_string(static_cast<int>(t))); }));
    const auto updated = users->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>(
        [&](ItemType t, std::int32_t amount) {
          Drain();
          UserData onDisk;
          engine::json::utility::FromJsonOverwrite(DatJson(), onDisk);
          int diskAmount = 0;
          for (const Item& item : onDisk.Items)
            if (item.Type == t) diskAmount = item.Amount;
          seen.push_back("updated " + std::to_string(static_cast<int>(t)) + " " + std::to_string(amount) + " disk " +
                         std::to_string(diskAmount));
        }));
    const int before = SavesSoFar();
    c.run();
    EXPECT_EQ(SavesSoFar() - before, c.saves);
    EXPECT_EQ(seen, c.events);
    users->OnItemDataChange.Remove(changed);
    users->OnItemDataUpdated.Remove(updated);
  }
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), -40);
  EXPECT_EQ(header->CoinText(), "-20") << "refreshed by SpendItem, not by Reduce";
  EXPECT_EQ(header->StarText(), "11K");
  EXPECT_EQ(users->InterstitialAdsWatched(), 1u);
  EXPECT_EQ(users->RewardAdsWatched(), 1u);
  EXPECT_EQ(users->DataVersion(), 1);
  EXPECT_EQ(users->GetItems().back(), Item(ItemType::GiftBox, 0));
  EXPECT_NE(DatJson().find(R"({"Type":11,"Amount":0})"), std::string::npos) << "written with the next save";
}

TEST_F(UserDataManagerTest, RemoveAdsNeedsAPositiveAmount) {
  Start();
  EXPECT_FALSE(users->IsRemoveAds());
  users->SetItem(ItemType::RemoveAds, 1);
  EXPECT_TRUE(users->IsRemoveAds());
  users->ResetUserData();
  EXPECT_FALSE(users->IsRemoveAds());
}

TEST_F(UserDataManagerTest, FirstTryWinsAndWinRate) {
  Start();
  struct Case {
    bool firstTry;
    int firstTryWinsBefore;
    int level;
    int firstTryWinsAfter;
    int winRate;  // -1: left as it was
  } cases[] = {
      {true, 0, 8, 1, 12},   // 12.5 goes to the even 12
      {true, 2, 8, 3, 38},   // 37.5 goes to 38
      {false, 7, 9, 7, 78},  // 77.78
      {true, 0, 0, 1, -1},   // no level yet: no division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    profile->SetStatValue(StatsEnum::FirstTryWin, c.firstTryWinsBefore);
    profile->SetStatValue(StatsEnum::WinRate, -1);
    users->SetIsFirstTry(c.firstTry);
    users->SetCurrentLevel(c.level);
    users->UpdateFirstTryWins();
    EXPECT_EQ(profile->GetStatValue(StatsEnum::FirstTryWin), c.firstTryWinsAfter);
    EXPECT_EQ(profile->GetStatValue(StatsEnum::WinRate), c.winRate);
    EXPECT_TRUE(users->IsFirstTry());
  }
  // The profile saved itself.
  Drain();
  EXPECT_NE(record_test::DatJson(profile->userProfile->FilePath()).find(R"({"Type":2,"Value":1})"),
            std::string::npos);
}

TEST_F(UserDataManagerTest, CloudRestoreNeedsAHigherLevelAndWritesBothStores) {
  Start();
  users->SetCurrentLevel(5);
  users->Save();
  Settle();
  std::string json = users->UserDataJson();
  EXPECT_EQ(json, JsonExtensions::ToJson(*users->userData));
  EXPECT_FALSE(users->userData->TryOverwriteData(""));
  EXPECT_FALSE(users->userData->TryOverwriteData(json)) << "same level";
  EXPECT_FALSE(users->userData->TryOverwriteData(R"({"CurrentLevel":)"));

  const std::string cloud = R"({"CurrentLevel":9,"Items":[{"Type":1,"Amount":900}],"Chapter":3})";
  EXPECT_TRUE(users->userData->TryOverwriteData(cloud));
  EXPECT_EQ(users->CurrentLevel(), 9);
  EXPECT_EQ(users->CurrentChapter(), 3);
  EXPECT_EQ(users->GetItems(), (std::vector<Item>{Item(ItemType::Coin, 900)}));
  Settle();
  // Quitting now keeps the restore in both stores.
  Quit();
  EXPECT_NE(DatJson().find(R"("CurrentLevel":9)"), std::string::npos);
  EXPECT_NE(record_test::SaveFileJson(saveFile, "UserData").find(R"("CurrentLevel":9)"), std::string::npos);
  Start();
  EXPECT_EQ(users->CurrentLevel(), 9);
}

TEST_F(UserDataManagerTest, CoinCountersAreBoundOnceTheManagerHasStarted) {
  auto* early = GameObject::Create("Early")->AddComponent<CoinHubUpdater>();
  early->amountTxt = "template";
  Start();
  users->AddItem(ItemType::Coin, 12345);
  EXPECT_EQ(early->amountTxt, "template") << "made before the manager listened";

  auto* counter = GameObject::Create("Counter")->AddComponent<CoinHubUpdater>();
  EXPECT_EQ(counter->amountTxt, "12K");
  users->AddItem(ItemType::Star, 5);
  EXPECT_EQ(counter->amountTxt, "12K") << "another item type";
  users->SpendItem(ItemType::Coin, 12000);
  EXPECT_EQ(counter->amountTxt, "345");
  engine::DestroyImmediate(&counter->gameObject());
  users->AddItem(ItemType::Coin, 1);
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 0u) << "the destroyed counter unsubscribed";
}
