/*
 * Tests the free pack inside a running shop, with records on disk and a loopback HTTP server as
 * the time service. Whether a test fetches the time before or after StartShop decides which path
 * Init takes: straight to ready, or waiting for the fetch. The three counters, fed by the pack's
 * events, show when it ticks and when it has stopped.
 */
#include "kit/services/shop_free_pack.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/settings.hpp"
#include "engine/net/web_request.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// The pack of a running shop, its time from a loopback time service that
// answers or does not, and the second tick of the app.
class FreePackTest : public EngineFixture {
 protected:
  // ShopManager gets plain pointers to these three, so they live in the fixture and outlast the
  // test body.
  ShopConfig config;
  ShopPackageRemoteConfig remote;
  ShopFreePack pack;
  LoopbackServer service;
  ShopManager* shop = nullptr;
  UserDataManager* users = nullptr;
  int available = 0;
  int unavailable = 0;
  int claimed = 0;

  FreePackTest() {
    // The answer is a fixed time, 06:30, so a claim with a 240 minute period falls due at 10:30 on
    // the same day. That is why the tests can search the record for that date.
    service.server().Get("/api/timezone/zone", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"currentLocalTime":"2026-12-27T06:30:00"})", "application/json");
    });
    service.Start();
    // The fetched state is static; without the reset a fetch in an earlier test would make this
    // pack ready at once.
    RealTimeUtility::Reset();
    pack.Config = {20, ItemType::Coin, 240};
    pack.OnOfferAvailable.Add(std::function<void()>([this] { ++available; }));
    pack.OnOfferUnavailable.Add(std::function<void()>([this] { ++unavailable; }));
    pack.OnClaimed.Add(std::function<void()>([this] { ++claimed; }));
  }
  ~FreePackTest() override {
    // The event, the environment variable and the settings are shared by the whole process, so
    // they are put back for the next test.
    RealTimeUtility::OnFetchedSuccess.Clear();
    unsetenv("VELMORA_TIME_SERVICE_URL");
    engine::Settings::Reload();
  }

  void StartShop() {
    engine::GameObject* app = engine::GameObject::Create("App");
    app->AddComponent<GameUpdater>(1.0f);
    auto saves = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saves));
    users = app->AddComponent<UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    shop = app->AddComponent<ShopManager>();
    // These must be set before Init, which applies the remote rows and starts the free pack.
    shop->shopConfig = &config;
    shop->shopPackageRemoteConfig = &remote;
    shop->shopFreePack = &pack;
    auto init = shop->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  // Asks the time service; game time stands still while it answers.
  void FetchTime(bool answers) {
    const std::string url = answers ? service.BaseUrl() : "http://127.0.0.1:9";
    setenv("VELMORA_TIME_SERVICE_URL", url.c_str(), 1);
    engine::Settings::Reload();
    RealTimeUtility::Init().Forget();
    for (int i = 0; i < 90; ++i) StepSettled();
  }
  // The request runs in real time and the frames in game time, so open requests are waited for
  // before the step.
  void StepSettled() {
    engine::WebRequest::WaitUntilIdle(std::chrono::seconds(10));
    Step();
  }
};

TEST_F(FreePackTest, WithoutServerTimeThePackWaitsAndTheFirstFetchMakesItAvailableWithinATick) {
  setenv("VELMORA_TIME_SERVICE_URL", "http://127.0.0.1:9", 1);
  engine::Settings::Reload();
  StartShop();
  engine.RunFor(3);
  EXPECT_FALSE(pack.IsReady());
  EXPECT_FALSE(pack.CanReceivedFreeOffer());
  EXPECT_EQ(available + unavailable, 0) << "not ready: no countdown";

  FetchTime(true);
  ASSERT_TRUE(RealTimeUtility::HasFetched());
  // Slightly more than a second, so that one second tick falls inside.
  engine.RunFor(1.1);
  EXPECT_TRUE(pack.IsReady());
  EXPECT_TRUE(pack.CanReceivedFreeOffer()) << "never claimed";
  EXPECT_EQ(available, 1);
  engine.RunFor(3);
  EXPECT_EQ(available, 1) << "it stops ticking while available";
}

TEST_F(FreePackTest, AClaimPaysStoresTheNextTimeAndTheCountdownEndsInAvailableAgain) {
  // The time is known before the shop starts, so Init sets the pack up without waiting.
  FetchTime(true);
  StartShop();
  engine.RunFor(1.1);
  ASSERT_TRUE(pack.CanReceivedFreeOffer());

  std::string recordAtClaim;
  // This listener runs while the claim is paying, with the commit still open. Draining the writer
  // there shows what has reached the disk by then.
  users->OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>([&](ItemType, std::int32_t) {
    record_test::Drain();
    const std::string file = ZIDeroRor::Data::data_store::FilePathOf("UserShop");
    // A missing file counts as an empty record, which also lacks the new time.
    recordAtClaim = std::filesystem::exists(file) ? record_test::DatJson(file) : "";
  }));
  pack.ReceiveOffer();
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 20);
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(recordAtClaim.find(R"("nextFreeOfferReceivedTime":"2026-12-27)"), std::string::npos)
      << "the next time lands in the commit that pays: " << recordAtClaim;
  // ReceiveOffer has returned and closed its commit, so now the time must be in the file.
  record_test::Drain();
  EXPECT_NE(record_test::DatJson(ZIDeroRor::Data::data_store::FilePathOf("UserShop")).find(R"("nextFreeOfferReceivedTime":"2026-12-27)"),
            std::string::npos);
  EXPECT_FALSE(pack.CanReceivedFreeOffer());
  // The saved time keeps whole seconds: just under four hours are left.
  EXPECT_EQ(DateTimeExtensions::ToStringCountdown(pack.GetFreeOfferRemainingTime()), "03h 59m");
  EXPECT_GT(pack.GetFreeOfferRemainingTime(), engine::TimeSpan::FromMinutes(240) - engine::TimeSpan::FromSeconds(1));
  const int before = unavailable;
  engine.RunFor(2.1);
  // Two second ticks fall into 2.1 seconds, and each raises OnOfferUnavailable while the pack
  // waits.
  EXPECT_GE(unavailable, before + 2) << "the countdown renews every second";

  // 14400 steps of one second; with the 2.1 seconds already run, this passes the next claim time.
  engine.RunFor(240 * 60, 1.0);
  EXPECT_TRUE(pack.CanReceivedFreeOffer());
  // Once before the claim and once at the end of the countdown.
  EXPECT_EQ(available, 2);
}

TEST_F(FreePackTest, RemoteValuesOverrideOnlyWhenTheyNameAnAmountAndAPeriod) {
  struct Case {
    ShopFreePackConfig remote;
    std::int32_t amount;
    std::int32_t minutes;
  };
  // A zero amount or a zero period leaves the local 20 and 240 untouched. The third row names
  // both, so the whole record is replaced.
  for (const Case& c : {Case{{0, ItemType::Coin, 30}, 20, 240}, Case{{50, ItemType::Coin, 0}, 20, 240},
                        Case{{50, ItemType::Magnet, 30}, 50, 30}}) {
    ShopFreePack fresh;
    fresh.Config = {20, ItemType::Coin, 240};
    // No time has been fetched here, so the pack subscribes to the fetch, and its destructor
    // removes that handler at the end of the round.
    fresh.Init(c.remote);
    EXPECT_EQ(fresh.Config.RewardAmount, c.amount);
    EXPECT_EQ(fresh.Config.ResetMinutes, c.minutes);
  }
}

}  // namespace
