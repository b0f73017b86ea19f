/*
 * Runs the manager against real files in a temporary data folder and checks balances, events, log
 * lines and the contents of both stores. A Start after a Quit in the same test acts as an app
 * restart, because the files stay while the managers are made anew. Writes are queued, so a test
 * lets them finish through Settle, Drain or Quit before it reads a store. The log also outlives a
 * restart, so its counts add up over a test unless it is cleared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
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
using ZIDeroRor::Save::SaveFile;
using ZIDeroRor::Save::SaveManager;

namespace {

// The game's profile as the manager sees it.
struct Statistics : IFirstTryStatistics {
  int firstTryWins = 0;
  // No rate computed from wins and levels is negative, so -1 still standing after a call shows
  // that SetWinRate was not reached.
  int winRate = -1;
  int FirstTryWins() override { return firstTryWins; }
  void AddFirstTryWin() override { ++firstTryWins; }
  void SetWinRate(int rate) override { winRate = rate; }
};

// A header counter as the manager sees it: it shows the last Coin amount.
class Counter : public engine::Component, public ICoinHubUpdater {
 public:
  // Differs from every number, so a counter that was never bound can be told from one that was
  // shown 0.
  std::string shown = "template";
  // Subscribes without showing anything, so the amount expected right after a counter is made has
  // to be sent by the manager.
  void BindDependencies(UserDataManager* manager) override {
    handler_ = manager->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>(
        [this](ItemType type, std::int32_t amount) {
          // The event is raised for every item type; without this test a change of stars would
          // overwrite the coin text.
          if (type == ItemType::Coin) UpdateQuantity(amount);
        }));
    manager_ = manager;
  }
  void UpdateQuantity(std::int32_t amount) override { shown = std::to_string(amount); }

 protected:
  // With no manager listening the call reaches nobody and is not repeated, so the counter stays
  // unbound.
  void Awake() override { OnCoinHubUpdaterSpawned.Invoke(this); }
  // The handler captures this, so it must leave the event before the counter is gone. The null
  // test covers a counter that was never bound.
  void OnDestroy() override {
    if (UserDataManager* manager = manager_.get()) manager->OnItemDataUpdated.Remove(handler_);
  }

 private:
  engine::Handle<UserDataManager> manager_;
  MulticastEvent<ItemType, std::int32_t>::HandlerId handler_ = 0;
};

class UserDataManagerTest : public EngineFixture {
 protected:
  GameObject* app = nullptr;
  SaveManager* saves = nullptr;
  UserDataManager* users = nullptr;
  Statistics statistics;
  // Both paths are ready before any Start, so a test can plant, damage or remove files ahead of
  // the first load.
  std::filesystem::path datFile = dataFolder.path() / (UserData::GenerateUniqueHash("UserData") + ".dat");
  std::filesystem::path saveFile = record_test::SaveFilePath("UserData");

  void TearDown() override { Quit(); }

  // One app start: the managers are made and initialised in start-up order.
  void Start() {
    // SaveManager has to finish its Init before the user manager begins, since the record is
    // loaded through it. The statistics hook is set before Init as well, and the closing Settle
    // puts the start-up save on disk before the test body goes on.
    app = GameObject::Create("App");
    saves = app->AddComponent<SaveManager>();
    auto saveInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    users = app->AddComponent<UserDataManager>();
    users->gameHooks.statistics = [this]() -> IFirstTryStatistics* { return &statistics; };
    auto init = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    Settle();
  }
  // Settles first so that no queued write is lost with the managers. Clearing app lets TearDown
  // call this again after a test has already quit; saves and users are not cleared and must not be
  // used until the next Start.
  void Quit() {
    Settle();
    if (app != nullptr) engine::DestroyImmediate(app);
    app = nullptr;
  }
  // Every queued write done and its completion heard.
  void Settle() {
    // Drain finishes the writes and the frame after it delivers their completions. In the other
    // order the completions would wait for a later frame and the save count would lag.
    Drain();
    Step();
  }
  // The total since the log was last cleared, start-up saves included, so callers compare two
  // readings instead of expecting a fixed number.
  int SavesSoFar() {
    Settle();
    return log.Count("Successfully save UserData");
  }
  std::string DatJson() { return record_test::DatJson(datFile); }
};

}  // namespace

TEST_F(UserDataManagerTest, FirstStartWritesTheResetRecordToBothStoresAndCountsTheSession) {
  Start();
  // A start that finds neither store also takes the old-install path and logs it, although there
  // was no old record to read.
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
  EXPECT_EQ(users->Session(), 1);
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_EQ(users->CurrentChapter(), 1);
  const std::string expected =
      R"({"IsInited":true,"Session":1,"Items":[{"Type":1,"Amount":0},{"Type":5,"Amount":0},{"Type":2,"Amount":0},)"
      R"({"Type":3,"Amount":0},{"Type":4,"Amount":0},{"Type":10,"Amount":0}],"CurrentLevel":1,"InterAdsWatched":0,)"
      R"("RewardAdsWatched":0,"Chapter":1,"IsFirstTry":true,"DataVersion":0,"RandomSeed":12345})";
  // The whole text is compared, so a change in field order, item order or a default value of the
  // record fails here.
  EXPECT_EQ(DatJson(), expected);
  EXPECT_EQ(record_test::SaveFileJson(saveFile, "UserData"), expected);
  EXPECT_EQ(FileBytes(SaveFile::BackupOf(saveFile)), FileBytes(saveFile));

  // Three starts give sessions 1, 2 and 3. The first logs the old-system load and the other two
  // log the save file, hence counts of 1 and 2 in a log that is not cleared between them.
  Quit();
  Start();
  Quit();
  Start();
  EXPECT_EQ(users->Session(), 3) << "one more per start";
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1) << "migrates once";
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the save file."), 2);
}

// The game's draws after a start: a chosen seed repeats a run from the same
// record, a restart draws on, and installs without a chosen seed draw apart.
TEST_F(UserDataManagerTest, EachInstallKeepsTheSeedItDrewAndEachStartDrawsAnew) {
  // Four draws from about a thousand million values each make an accidental match between two
  // different sequences practically impossible.
  const auto firstDraws = [] {
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(engine::Random::Range(0, 1 << 30));
    return draws;
  };
  const std::vector<std::filesystem::path> stores{datFile, saveFile, SaveFile::BackupOf(saveFile)};
  const std::filesystem::path kept = dataFolder.path() / "kept";
  // With restore false the stores are copied aside under their index; with true they are copied
  // back over the current files, which is why overwriting has to be allowed.
  const auto keepStores = [&](bool restore) {
    std::filesystem::create_directories(kept);
    for (std::size_t i = 0; i < stores.size(); ++i) {
      const std::filesystem::path copy = kept / std::to_string(i);
      std::filesystem::copy_file(restore ? copy : stores[i], restore ? stores[i] : copy,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  };
  Start();
  EXPECT_EQ(users->userData->RandomSeed, kSeed) << "a chosen seed is the install's";
  Quit();
  // Copied while the record counts one session. The next start is session 2 and the one after it
  // session 3, so restoring this copy makes a second session 2 with the same seed, which must
  // repeat the draws.
  keepStores(false);
  Start();
  const std::vector<int> second = firstDraws();
  Quit();
  Start();
  EXPECT_NE(firstDraws(), second) << "a restart does not replay the last run";
  Quit();
  keepStores(true);
  Start();
  EXPECT_EQ(firstDraws(), second) << "the same seed and record draw the same";
  Quit();

  // Without a chosen seed each new install has to draw one for itself.
  engine::Random::ChooseInstallSeed(std::nullopt);
  std::vector<std::uint32_t> seeds;
  for (int install = 0; install < 2; ++install) {
    // All three files go, the backup too, so that no earlier record can hand its seed to the next
    // install.
    for (const std::filesystem::path& file : stores) std::filesystem::remove(file);
    Start();
    seeds.push_back(users->userData->RandomSeed);
    Quit();
    Start();
    EXPECT_EQ(users->userData->RandomSeed, seeds.back()) << "kept in the record";
    Quit();
  }
  EXPECT_NE(seeds[0], 0u);
  EXPECT_NE(seeds[0], seeds[1]) << "each install draws its own seed";
}

TEST_F(UserDataManagerTest, OldInstallMigratesItsDatRecordOnce) {
  // Holds session 6, and the start itself counts one more, so 7 is expected below. The second
  // start finds the save file and must leave the old-system count at 1.
  record_test::WriteDat(datFile, R"({"IsInited":true,"Session":6,"Items":[{"Type":1,"Amount":250}],"CurrentLevel":7,"Chapter":2})");
  Start();
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
  EXPECT_EQ(users->CurrentLevel(), 7);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 250);
  EXPECT_EQ(users->Session(), 7);
  EXPECT_TRUE(std::filesystem::exists(saveFile));
  Quit();
  Start();
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 1);
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the save file."), 1);
}

// The stores disagree only when one was written without the other; the one
// written last is the last commit's.
TEST_F(UserDataManagerTest, StoresThatDisagreeGiveTheLaterOneToBoth) {
  struct Case {
    const char* later;
    int level;
  };
  for (const Case& c : {Case{"dat", 9}, Case{"save file", 7}}) {
    SCOPED_TRACE(c.later);
    // The first start brings level 7 into both stores. Only the .dat file is then rewritten with
    // level 9, which makes the stores disagree.
    record_test::WriteDat(datFile, R"({"IsInited":true,"CurrentLevel":7})");
    Start();
    Quit();
    record_test::WriteDat(datFile, R"({"IsInited":true,"CurrentLevel":9})");
    const auto saveTime = std::filesystem::last_write_time(saveFile);
    const auto datTime = std::filesystem::last_write_time(datFile);
    if (std::string(c.later) == "dat") {
      // The times are set a full second apart because two writes in quick succession may carry the
      // same file time. A later .dat gives level 9, a later save file gives 7.
      std::filesystem::last_write_time(datFile, saveTime + std::chrono::seconds(1));
    } else {
      std::filesystem::last_write_time(saveFile, datTime + std::chrono::seconds(1));
    }
    Start();
    EXPECT_EQ(users->CurrentLevel(), c.level);
    EXPECT_EQ(log.Count("[UserDataManager] The .dat copy of user data was saved after the save file; it is kept in both."),
              c.level == 9 ? 1 : 0);
    // Both stores are checked, since the save at start-up must also replace the value in the store
    // that lost.
    EXPECT_NE(DatJson().find("\"CurrentLevel\":" + std::to_string(c.level)), std::string::npos);
    EXPECT_NE(record_test::SaveFileJson(saveFile, "UserData").find("\"CurrentLevel\":" + std::to_string(c.level)),
              std::string::npos);
    Quit();
    // The next case needs a fresh migration from its own .dat file, and its expected message count
    // starts from an empty log.
    std::filesystem::remove(saveFile);
    std::filesystem::remove(SaveFile::BackupOf(saveFile));
    std::filesystem::remove(datFile);
    log.Clear();
  }
}

TEST_F(UserDataManagerTest, DamagedDatDuringMigrationKeepsTheAuthoredValuesAndTheFile) {
  ASSERT_TRUE(engine::WriteFileAtomic(datFile, "not a record").Ok());
  Start();
  EXPECT_EQ(users->CurrentLevel(), 1);
  EXPECT_EQ(log.Count("[UserDataManager] Loaded user data from the old save system."), 0);
  EXPECT_TRUE(log.ContainsPart("Cannot load UserData"));
  // The unreadable file is expected under a new name with its bytes unchanged, so the save that
  // follows at start-up does not destroy it.
  std::filesystem::path aside = datFile;
  aside += ".damaged-1";
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(FileBytes(aside), engine::crypto::ToBytes("not a record"));
  EXPECT_TRUE(std::filesystem::exists(saveFile)) << "start-up went on";
}

TEST_F(UserDataManagerTest, UnreadableSaveFilesFallBackToTheDatCopyAndAreKeptAside) {
  const std::filesystem::path backup = SaveFile::BackupOf(saveFile);
  // Takes the path by value because += changes it; the caller's path stays as it was.
  const auto aside = [](std::filesystem::path path) { return path += ".damaged-1"; };
  struct Case {
    const char* name;
    bool backupDamaged;  // else missing
  };
  for (const Case c : {Case{"file damaged, no backup", false}, Case{"file and backup damaged", true}}) {
    SCOPED_TRACE(c.name);
    // Empties the whole folder so that files set aside by the previous case are gone and the
    // numbering begins at 1 again.
    std::filesystem::remove_all(dataFolder.path());
    std::filesystem::create_directories(dataFolder.path());
    Start();
    users->SetCurrentLevel(3);
    // SetCurrentLevel does not save, but AddItem does and writes the whole record, so level 3
    // reaches the .dat copy along with the 70 coins.
    users->AddItem(ItemType::Coin, 70);
    Quit();
    ASSERT_TRUE(engine::WriteFileAtomic(saveFile, "junk").Ok());
    if (c.backupDamaged)
      ASSERT_TRUE(engine::WriteFileAtomic(backup, "junk too").Ok());
    else
      std::filesystem::remove(backup);

    Start();
    EXPECT_EQ(users->CurrentLevel(), 3) << "progress comes back from the .dat copy";
    EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 70);
    // The .dat copy held session 1 from the first start, and this start adds one.
    EXPECT_EQ(users->Session(), 2);
    EXPECT_EQ(FileBytes(aside(saveFile)), engine::crypto::ToBytes("junk")) << "the damaged file is kept";
    if (c.backupDamaged) {
      EXPECT_EQ(FileBytes(aside(backup)), engine::crypto::ToBytes("junk too"));
    }
    Quit();
    EXPECT_NE(record_test::SaveFileJson(saveFile, "UserData").find(R"("CurrentLevel":3)"), std::string::npos)
        << "the save-file store holds the progress again";
    EXPECT_NE(DatJson().find(R"("CurrentLevel":3)"), std::string::npos);
  }
}

TEST_F(UserDataManagerTest, BalancesSaturateAndNeverGoBelowZero) {
  Start();
  // The extremes test the arithmetic itself: 5 minus the lowest value is 2147483653, beyond the
  // 32-bit range, and must end at the maximum instead of wrapping round to a negative balance.
  constexpr std::int32_t kMax = INT32_MAX;
  constexpr std::int32_t kMin = INT32_MIN;
  struct Case {
    const char* name;
    std::int32_t held;
    std::function<void()> run;
    std::int32_t after;
  } cases[] = {
      {"AddItem past the top", kMax, [&] { users->AddItem(ItemType::Coin, 1); }, kMax},
      {"Claim past the top", kMax, [&] { users->Claim(Item(ItemType::Coin, kMax)); }, kMax},
      {"a negative claim stops at zero", 40, [&] { users->Claim(Item(ItemType::Coin, -500)); }, 0},
      {"SpendItem past the bottom", 30, [&] { users->SpendItem(ItemType::Coin, 50); }, 0},
      {"SpendItem of the lowest amount", 5, [&] { users->SpendItem(ItemType::Coin, kMin); }, kMax},
      {"Reduce by the lowest amount", 0, [&] { users->Reduce(ItemType::Coin, kMin, true, false); }, kMax},
      {"SetItem of a negative amount", 0, [&] { users->SetItem(ItemType::Coin, -7); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case works on the same record, so the starting amount is set anew and no case depends
    // on the one before it.
    users->SetItem(ItemType::Coin, c.held);
    c.run();
    EXPECT_EQ(users->GetAmountItem(ItemType::Coin), c.after);
  }
  users->SetItem(ItemType::Coin, kMax);
  users->Save();
  Quit();
  Start();
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), kMax) << "a saturated amount is saved and read back as it is";
}

TEST_F(UserDataManagerTest, ClaimSavesBeforeItsEventsAndBroadcastsUnlimitedLives) {
  Start();
  // SetItem does not save, so the 10 coins are only in memory until the claim writes them.
  users->SetItem(ItemType::Coin, 10);
  const int before = SavesSoFar();
  std::vector<std::string> seen;
  // What a listener sees on disk when each event arrives.
  users->OnItemDataChange.Add([&](ItemType type) { seen.push_back("change " + std::to_string(static_cast<int>(type))); });
  users->OnItemDataUpdated.Add([&](ItemType type, std::int32_t amount) {
    // Finishes the writes queued so far, so the file shows what had been saved when this event was
    // raised. Settle would run a whole frame in the middle of the claim.
    Drain();
    UserData onDisk;
    engine::json::utility::FromJsonOverwrite(DatJson(), onDisk);
    // Stays 0 when the type is not in the file, so a missing entry and a stored 0 read the same.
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

  // Three items make four saves. Coin goes from 10 to 15, the 30 minutes go out through the
  // listener instead of being held, and Star ends at 2.
  users->Claim(std::vector<Item>{Item(ItemType::Coin, 5), Item(ItemType::InfiniteHeart, 30), Item(ItemType::Star, 2)});
  // Built from the same object and method as the registered one, which is how the entry is found
  // again.
  ListenerManager::Instance().Unregister(ListenType::BuyInfiniteHeart, Listener(&heard, &Heard::On));

  EXPECT_EQ(SavesSoFar() - before, 4) << "one per item and one at the end";
  EXPECT_EQ(granted, std::vector<int>{30});
  EXPECT_EQ(users->GetAmountItem(ItemType::InfiniteHeart), 0) << "minutes are not held";
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 15);
  // The disk amount equals the event's amount for each item, which shows that the save came first.
  // Each item raises its change event before its update.
  EXPECT_EQ(seen, (std::vector<std::string>{"change 1", "updated 1 15 disk 15", "change 3000", "updated 3000 0 disk 0",
                                            "change 10", "updated 10 2 disk 2"}));
}

TEST_F(UserDataManagerTest, ItemOperationsSaveAndRaiseAsEachOneSays) {
  Start();
  // These amounts are set without a save. The first case's save carries them to disk, which is why
  // the later spends see 30 coins and 12000 stars there; the cases therefore depend on their
  // order.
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
      {"SpendItem stops at zero", [&] { users->SpendItem(ItemType::Coin, 50); }, 1,
       {"updated 1 0 disk 30"}},
      {"SpendItem of stars", [&] { users->SpendItem(ItemType::Star, 1000); }, 1, {"updated 10 11000 disk 12000"}},
      {"Reduce without save stops at 0", [&] { users->Reduce(ItemType::Coin, 10, false, true); }, 0, {"updated 1 0 disk 0"}},
      {"Reduce with save stops at 0", [&] { users->Reduce(ItemType::Coin, 10, true, false); }, 1, {"updated 1 0 disk 0"}},
      {"SetItem does not save", [&] { users->SetItem(ItemType::Magnet, 4); }, 0, {"change 3", "updated 3 4 disk 0"}},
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
    // Read just before the call, so saves made by earlier cases do not count towards this one.
    const int before = SavesSoFar();
    c.run();
    EXPECT_EQ(SavesSoFar() - before, c.saves);
    EXPECT_EQ(seen, c.events);
    // Both handlers refer to seen, which ends with this pass of the loop, so they must not stay
    // subscribed.
    users->OnItemDataChange.Remove(changed);
    users->OnItemDataUpdated.Remove(updated);
  }
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 0);
  EXPECT_EQ(users->InterstitialAdsWatched(), 1u);
  EXPECT_EQ(users->RewardAdsWatched(), 1u);
  EXPECT_EQ(users->DataVersion(), 1);
  // The lookup appended GiftBox at the end without saving; the ad counter case after it wrote the
  // entry to disk.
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
    statistics.firstTryWins = c.firstTryWinsBefore;
    // Set back for each case, so a rate left by the previous one cannot pass for a new result.
    statistics.winRate = -1;
    users->SetIsFirstTry(c.firstTry);
    // The level is the divisor: 1 win at level 8 is 12.5 percent and 3 wins are 37.5, and both
    // halves round to the even neighbour. At level 0 the win is still counted but no rate is set.
    users->SetCurrentLevel(c.level);
    users->UpdateFirstTryWins();
    EXPECT_EQ(statistics.firstTryWins, c.firstTryWinsAfter);
    EXPECT_EQ(statistics.winRate, c.winRate);
    // Holds after a level that was not won at the first try as well, so the next level starts as a
    // first try.
    EXPECT_TRUE(users->IsFirstTry());
  }
  users->gameHooks.statistics = nullptr;
  users->SetIsFirstTry(false);
  users->UpdateFirstTryWins();
  EXPECT_TRUE(users->IsFirstTry()) << "without statistics only the flag is made ready";
}

TEST_F(UserDataManagerTest, CloudRestoreNeedsAHigherLevelAndWritesBothStores) {
  Start();
  users->SetCurrentLevel(5);
  users->Save();
  Settle();
  std::string json = users->UserDataJson();
  EXPECT_EQ(json, JsonExtensions::ToJson(*users->userData));
  // Refused for an empty text, for level 5 against level 5 and for JSON that breaks off; the level
  // must be strictly higher.
  EXPECT_FALSE(users->userData->TryOverwriteData(""));
  EXPECT_FALSE(users->userData->TryOverwriteData(json)) << "same level";
  EXPECT_FALSE(users->userData->TryOverwriteData(R"({"CurrentLevel":)"));

  const std::string cloud = R"({"CurrentLevel":9,"Items":[{"Type":1,"Amount":900}],"Chapter":3})";
  EXPECT_TRUE(users->userData->TryOverwriteData(cloud));
  EXPECT_EQ(users->CurrentLevel(), 9);
  EXPECT_EQ(users->CurrentChapter(), 3);
  // The item list is replaced as a whole, not merged: the entries held before are gone and only
  // the coins remain.
  EXPECT_EQ(users->GetItems(), (std::vector<Item>{Item(ItemType::Coin, 900)}));
  Settle();
  // Quitting now keeps the restore in both stores.
  Quit();
  // The test calls no Save after the restore, yet level 9 must be in both stores and come back at
  // the next start.
  EXPECT_NE(DatJson().find(R"("CurrentLevel":9)"), std::string::npos);
  EXPECT_NE(record_test::SaveFileJson(saveFile, "UserData").find(R"("CurrentLevel":9)"), std::string::npos);
  Start();
  EXPECT_EQ(users->CurrentLevel(), 9);
}

TEST_F(UserDataManagerTest, CoinCountersAreBoundOnceTheManagerHasStarted) {
  auto* early = GameObject::Create("Early")->AddComponent<Counter>();
  Start();
  users->AddItem(ItemType::Coin, 12345);
  // Its spawn event was raised before the manager subscribed, and starting the manager does not
  // look for counters that already exist.
  EXPECT_EQ(early->shown, "template") << "made before the manager listened";

  auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
  EXPECT_EQ(counter->shown, "12345") << "shown the current amount when made";
  users->SpendItem(ItemType::Coin, 12000);
  EXPECT_EQ(counter->shown, "345");
  engine::DestroyImmediate(&counter->gameObject());
  users->AddItem(ItemType::Coin, 1);
  // The early counter never subscribed, so removing the destroyed one must leave the event empty.
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 0u) << "the destroyed counter unsubscribed";

  Quit();
  // Waking a counter now raises the event with nobody listening, which must do no harm.
  GameObject::Create("After")->AddComponent<Counter>();
  EXPECT_FALSE(ICoinHubUpdater::OnCoinHubUpdaterSpawned.HasHandlers()) << "a destroyed manager stops listening";
}
