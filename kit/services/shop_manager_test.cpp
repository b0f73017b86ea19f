/*
 * Tests ShopManager with real save and user data components: how remote rows change the lists,
 * what a take records and grants, and when it reaches the disk. The fixture owns the config and
 * the remote record, and tests fill them before Start, since Init applies them. Fake hooks stand
 * in for the game's lost state and its popup, while listeners collect taken ids and leaderboard
 * requests. The last test works on a bare UserShop record without the engine.
 */
#include "kit/services/shop_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/tasks/completion_source.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// The name and the card template carry the id behind different prefixes, so a test can tell
// whether a row replaced Config, the card's look or both.
template <class Kind = ShopCoinPackage>
std::shared_ptr<Kind> Package(const std::string& id, std::vector<Item> rewards, bool oneTime = false) {
  auto package = std::make_shared<Kind>();
  package->Config.PackageId = id;
  package->Config.PackageName = "local " + id;
  package->Config.Rewards = std::move(rewards);
  package->Config.OneTime = oneTime;
  package->ShopCardTemplate = "card " + id;
  return package;
}

std::vector<std::string> Ids(const ShopPackageList& list) {
  std::vector<std::string> ids;
  for (const auto& package : list) ids.push_back(package->Config.PackageId);
  return ids;
}

class ShopManagerTest : public EngineFixture {
 protected:
  ShopConfig config;
  ShopPackageRemoteConfig remote;
  engine::GameObject* app = nullptr;
  ShopManager* shop = nullptr;
  UserDataManager* users = nullptr;
  bool lost = false;
  std::vector<std::vector<Item>> popups;
  std::vector<std::string> taken;
  int leaderboardRequests = 0;
  // A listener is an object with a member function, so the count needs this small receiver.
  // TearDown unregisters with the same pair.
  struct Ear {
    int* count;
    void OnRequest() { ++*count; }
  } ear{&leaderboardRequests};

  void SetUp() override {
    // These events are static, so handlers left by another test would still be called.
    ShopManager::OnPackageTaken.Clear();
    ShopManager::OnCompleteInitPackages.Clear();
    ListenerManager::Instance().Register(ListenType::RequestUpdateLeaderBoardOnWin, Listener(&ear, &Ear::OnRequest));
    config.ShopPackages = {Package("A", {{ItemType::Coin, 100}}), Package("B", {{ItemType::Coin, 200}}),
                           Package("C", {{ItemType::Coin, 300}})};
  }
  void TearDown() override {
    ListenerManager::Instance().Unregister(ListenType::RequestUpdateLeaderBoardOnWin, Listener(&ear, &Ear::OnRequest));
    Restart();
  }

  void Remote(const char* json) { engine::json::utility::FromJsonOverwrite(json, remote); }
  void Start() {
    // Saves come first, then user data, then the shop, and each Init is finished before the next
    // component is added.
    app = engine::GameObject::Create("App");
    auto saves = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saves));
    users = app->AddComponent<UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    shop = app->AddComponent<ShopManager>();
    shop->shopConfig = &config;
    shop->shopPackageRemoteConfig = &remote;
    // Reads the member at the time of the call, so a test can switch the level to lost after
    // Start.
    shop->gameHooks.isGameLose = [this] { return lost; };
    shop->gameHooks.showPackageRewards = [this](std::vector<Item> rewards) {
      popups.push_back(std::move(rewards));
      // The popup counts as hidden at once, so a grant that waits for it goes on. One test
      // replaces this hook to hold it open.
      return engine::CompletedTask();
    };
    auto init = shop->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    init.Result();
    // Added after Init, so the manager's own grant handler is subscribed before it.
    ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { taken.push_back(id); }));
  }
  void Restart() {
    // Destroyed at once and not at the end of a frame, so the old manager is gone before the next
    // Start creates another.
    if (app) engine::DestroyImmediate(app);
    app = nullptr;
    // The recording handler from Start would otherwise stay and list each id twice after a
    // restart.
    ShopManager::OnPackageTaken.Clear();
  }
  int Coins() { return users->GetAmountItem(ItemType::Coin); }
  std::filesystem::path UserShopFile() const { return ZIDeroRor::Data::data_store::FilePathOf("UserShop"); }
};

TEST_F(ShopManagerTest, RemoteRowsReorderReplaceAndExtendTheShopList) {
  struct Case {
    const char* name;
    const char* packages;
    std::vector<std::string> order;
    const char* logged;
  };
  // Each case starts from A, B, C. In the second, A moves to 0, where it already is, and C then
  // takes 0 and pushes A to 1. In the third, A is removed first, and 99 is clamped to the end of
  // B, C.
  const Case cases[] = {
      {"a known id moves to its Order", R"([{"PackageId":"C","PackageName":"remote C","Order":0}])", {"C", "A", "B"}, nullptr},
      {"the later of two rows at one Order wins it", R"([{"PackageId":"A","Order":0},{"PackageId":"C","Order":0}])",
       {"C", "A", "B"}, nullptr},
      {"an Order past the end is the end", R"([{"PackageId":"A","Order":99}])", {"B", "C", "A"}, nullptr},
      {"a negative Order is the front", R"([{"PackageId":"C","Order":-4}])", {"C", "A", "B"}, nullptr},
      {"an unknown id is built from a template", R"([{"PackageId":"X","Rewards":[{"Type":1,"Amount":50}]}])",
       {"A", "B", "C", "X"}, "No local package has the remote id X"},
      {"a null row is logged and skipped", R"([null,{"PackageId":"B","Order":0}])", {"B", "A", "C"},
       "Package config is null at index: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because the one before has moved the packages and overwritten
    // their Config.
    config.ShopPackages = {Package("A", {{ItemType::Coin, 100}}), Package("B", {{ItemType::Coin, 200}}),
                           Package("C", {{ItemType::Coin, 300}})};
    remote.Reset();
    Remote((std::string(R"({"Packages":)") + c.packages + "}").c_str());
    Restart();
    // Cleared so that a message from an earlier case cannot satisfy this one.
    log.Clear();
    Start();
    EXPECT_EQ(Ids(config.ShopPackages), c.order);
    if (c.logged) {
      EXPECT_TRUE(log.ContainsPart(c.logged)) << c.logged;
    }
  }
  // The last case's B took its row but kept its card template.
  const auto b = shop->GetShopPackage("B");
  // The row gave no name, and the local one is gone: a row replaces Config as a whole and is not
  // merged field by field.
  EXPECT_EQ(b->Config.PackageName, "");
  EXPECT_EQ(b->ShopCardTemplate, "card B");
}

TEST_F(ShopManagerTest, UnknownRowsBecomeCoinOrBundlePackages) {
  // One reward of Type 1 makes a coin pack; adding a second reward of another type makes a bundle.
  Remote(R"({"Packages":[{"PackageId":"coins","Rewards":[{"Type":1,"Amount":50}]},
                         {"PackageId":"bundle","Rewards":[{"Type":1,"Amount":50},{"Type":3,"Amount":2}]}]})");
  Start();
  EXPECT_NE(dynamic_cast<ShopCoinPackage*>(shop->GetShopPackage("coins").get()), nullptr);
  auto* bundle = dynamic_cast<ShopBundlePackage*>(shop->GetShopPackage("bundle").get());
  ASSERT_NE(bundle, nullptr);
  // The look is picked at random, so the test checks the range and not a value.
  EXPECT_GE(bundle->Color, 0);
  EXPECT_LE(bundle->Color, 5);
  EXPECT_EQ(bundle->Config.Rewards.size(), 2u);
  // Copies, not the template itself.
  EXPECT_TRUE(config.defaultShopBundlePackage->Config.Rewards.empty());
}

TEST_F(ShopManagerTest, LoseRowsReplaceTheLoseListOnlyWhenThereAreAny) {
  config.LosePackages = {Package("L1", {{ItemType::Coin, 5}})};
  config.SettingPackages = {Package("S1", {{ItemType::Coin, 6}})};
  // There are settings rows but no lose rows, so neither list changes and S2 is not added.
  Remote(R"({"SettingPackages":[{"PackageId":"S2"}]})");
  Start();
  EXPECT_EQ(Ids(config.LosePackages), std::vector<std::string>{"L1"});
  EXPECT_EQ(Ids(config.SettingPackages), std::vector<std::string>{"S1"});

  Restart();
  // With a lose row present, L1 is dropped for L2 and the null at index 1 is logged. In the
  // settings list S1 is updated in place and S2 is appended.
  Remote(R"({"LosePackages":[{"PackageId":"L2"},null],"SettingPackages":[{"PackageId":"S1","PackageName":"remote"},{"PackageId":"S2"}]})");
  Start();
  EXPECT_EQ(Ids(config.LosePackages), std::vector<std::string>{"L2"});
  EXPECT_EQ(Ids(config.SettingPackages), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(config.SettingPackages[0]->Config.PackageName, "remote");
  EXPECT_TRUE(log.ContainsPart("Package config is null at index: 1"));
}

TEST_F(ShopManagerTest, TakingRecordsOwnedPackagesRaisesSavesAndAsksTheLeaderboard) {
  config.ShopPackages.push_back(Package("once", {{ItemType::Coin, 10}}, true));
  config.ShopPackages.push_back(Package("noads", {{ItemType::RemoveAds, 1}}));
  Start();
  // Three ways to be owned once: OneTime in the list's own Config, the remove-ads flag, and the
  // oneTime flag for an id that is in no list. A has none of them and can be taken repeatedly.
  shop->TakePackage("once", false);
  shop->TakePackage("once", false);
  shop->TakePackage("noads", true);
  shop->TakePackage("offer", false, true);
  shop->TakePackage("offer", false, true);
  shop->TakePackage("A", false);
  shop->TakePackage("A", false);
  EXPECT_EQ(shop->userShop->OwnedPackageIds, (std::vector<std::string>{"once", "noads", "offer"}));
  EXPECT_EQ(taken, (std::vector<std::string>{"once", "noads", "offer", "A", "A"}))
      << "an owned one-time package is refused; one that is not one-time may be taken again";
  // The refused second take of "once" pays nothing, and "offer" is raised but has no package to
  // grant, so 10 and twice 100 remain.
  EXPECT_EQ(Coins(), 10 + 2 * 100);
  // Seven takes, two of them refused.
  EXPECT_EQ(leaderboardRequests, 5);
  EXPECT_TRUE(users->IsRemoveAds());
  // Records are written in the background, so the queue is emptied before the file is looked for.
  engine::BackgroundWriter::Shared().Drain();
  EXPECT_TRUE(std::filesystem::exists(UserShopFile()));
}

TEST_F(ShopManagerTest, AOneTimePackageIsSavedOwnedInTheCommitOfItsGrant) {
  config.ShopPackages.push_back(Package("once", {{ItemType::Coin, 10}}, true));
  Start();
  // Starts as true, so the test also fails if the handler never runs.
  bool onDiskAtGrant = true;
  // Subscribed after the manager's grant, yet still called inside TakePackage while its commit is
  // open. Draining there would bring any early write to the disk.
  ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([&](std::string) {
    engine::BackgroundWriter::Shared().Drain();
    onDiskAtGrant = std::filesystem::exists(UserShopFile());
  }));
  shop->TakePackage("once", false);
  EXPECT_FALSE(onDiskAtGrant) << "nothing of the purchase lands before its commit";
  engine::BackgroundWriter::Shared().Drain();
  EXPECT_NE(record_test::DatJson(UserShopFile()).find(R"("OwnedPackageIds":["once"])"), std::string::npos);
}

TEST_F(ShopManagerTest, AnOwnedRemoveAdsPackageGrantsNothingAndSavesNothing) {
  config.ShopPackages.push_back(Package("noads", {{ItemType::RemoveAds, 1}, {ItemType::Coin, 500}}));
  Start();
  // Owned in memory and deliberately not saved, so a file found at the end could only come from
  // the take.
  shop->userShop->AddOwnedPackage("noads");
  const int coins = Coins();
  shop->TakePackage("noads", true);
  // Gives a grant started by mistake a frame to pay before the coins are compared.
  Step();
  engine::BackgroundWriter::Shared().Drain();
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(taken.empty());
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(leaderboardRequests, 0);
  EXPECT_FALSE(std::filesystem::exists(UserShopFile()));
}

TEST_F(ShopManagerTest, TheGrantFollowsTheListsAndWhetherTheLevelIsLost) {
  struct Case {
    const char* id;
    bool lost;
    int coins;  // shop list packages grant 100s, lose list packages single coins
  };
  // "both" is in the two lists with different amounts, so the coins show which one paid: 9 while
  // lost, 300 otherwise. "shop" still pays 100 while lost, through the fallback, and "lose" pays
  // nothing in a level that is not lost.
  const Case cases[] = {
      {"shop", false, 100}, {"lose", false, 0}, {"both", false, 300},
      {"shop", true, 100},  {"lose", true, 7},  {"both", true, 9},
  };
  config.ShopPackages = {Package("shop", {{ItemType::Coin, 100}}), Package("both", {{ItemType::Coin, 300}})};
  config.LosePackages = {Package("lose", {{ItemType::Coin, 7}}), Package("both", {{ItemType::Coin, 9}})};
  config.SettingPackages = {Package("settings", {{ItemType::Coin, 1000}})};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.lost ? " while lost" : ""));
    lost = c.lost;
    popups.clear();
    // Coins add up over the cases, so the difference is compared.
    const int before = Coins();
    shop->TakePackage(c.id, false);
    // The grant's task is not awaited by TakePackage, so a frame is run before its effects are
    // checked.
    Step();
    EXPECT_EQ(Coins() - before, c.coins);
    // A grant shows one popup; a take that finds no package shows none.
    EXPECT_EQ(popups.size(), c.coins ? 1u : 0u);
  }
  const int before = Coins();
  // The take goes through, but neither list the grant searches holds this id.
  shop->TakePackage("settings", false);
  Step();
  EXPECT_EQ(Coins(), before);
}

TEST_F(ShopManagerTest, TheLostLevelGrantWaitsForThePopupToHide) {
  config.LosePackages = {Package("lose", {{ItemType::Coin, 7}, {ItemType::InfiniteHeart, 60}})};
  Start();
  // Stands for a popup that stays open until the test completes it.
  engine::CompletionSource<void> hidden;
  shop->gameHooks.showPackageRewards = [&](std::vector<Item> rewards) {
    popups.push_back(std::move(rewards));
    return hidden.task();
  };
  lost = true;
  // Called directly, because TakePackage drops the task and the test needs it to see when the
  // grant ends.
  auto grant = config.LosePackages[0]->GrantRewardsInLostLevel("lose");
  Step();
  EXPECT_FALSE(grant.IsCompleted());
  ASSERT_EQ(popups.size(), 1u);
  // The popup gets the full rewards, including the lives that do not show up as an item.
  EXPECT_EQ(popups[0], config.LosePackages[0]->Config.Rewards);
  EXPECT_EQ(users->GetAmountItem(ItemType::InfiniteHeart), 0);  // minutes of lives, not an item
  // Hiding the popup is what lets the grant end, one step later.
  hidden.TrySetResult();
  Step();
  EXPECT_TRUE(grant.IsCompleted());
}

TEST(UserShopTest, OffersKeepOneRecordPerTypeAndOwnedIdsStayUnique) {
  UserShop record;
  record.AddOwnedPackage("a");
  // Adding the same id again leaves the list as it was.
  record.AddOwnedPackage("a");
  EXPECT_EQ(record.OwnedPackageIds, std::vector<std::string>{"a"});
  // A type without a record has no time at all, which differs from an empty window.
  EXPECT_FALSE(record.GetOfferVisibleTime(OfferType::SuperValuePack).has_value());
  const OfferTime window{engine::DateTime(2026, 3, 1, 10, 0, 0), engine::DateTime(2026, 3, 2, 10, 0, 0)};
  record.SetOfferVisibleTime(OfferType::SuperValuePack, window);
  // The visible and the active window of one type share a record, so there is still one entry
  // after both calls.
  record.SetOfferActiveTime(OfferType::SuperValuePack, window);
  ASSERT_EQ(record.Offers.size(), 1u);
  // Times are stored as text; reading them back gives the same DateTime, as the next check shows.
  EXPECT_EQ(record.Offers[0].StartVisibleTime, "2026-03-01T10:00:00");
  EXPECT_EQ(record.GetOfferActiveTime(OfferType::SuperValuePack)->ExpiredTime, window.ExpiredTime);
  record.Offers[0].LevelIntervalCount = 4;
  EXPECT_EQ(record.GetLevelIntervalCount(OfferType::SuperValuePack), 4);
  record.ResetLevelIntervalCount(OfferType::SuperValuePack);
  EXPECT_EQ(record.GetLevelIntervalCount(OfferType::SuperValuePack), 0);
  // A type that was never stored reads as zero, so callers need no record first.
  EXPECT_EQ(record.GetLevelIntervalCount(OfferType::RemoveAdsBundle), 0);
}

}  // namespace
