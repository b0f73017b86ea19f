/*
 * Pins down how the gameplay settings are looked up, written as JSON and overwritten by remote
 * values. The plain tests use a config object alone. The remote ones register config objects as
 * targets under their keys, set the remote values and call GetValues, which writes into those same
 * objects. They then compare what changed with what had to stay.
 */
#include "game/level/gameplay_config.hpp"

#include <gtest/gtest.h>

#include "engine/json/json.hpp"
#include "engine/sdk/remote_config.hpp"
#include "game/level/game_config.hpp"
#include "game/level/level_config.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/outside_values.hpp"

namespace {

using Velmora::Gameplay::GamePlayConfig;
using Velmora::Gameplay::ToolConfig;
using ZIDeroRor::Data::ItemType;

TEST(GamePlayConfigTest, GetToolConfigGivesTheFirstEntryOfTheTypeOrNull) {
  GamePlayConfig config;
  // Magnet appears twice with different numbers, so a lookup that took the last entry would give
  // level 9 instead of 5.
  config.toolConfigs = {ToolConfig{ItemType::Magnet, 5, 100, 1, 0}, ToolConfig{ItemType::Shuffle, 8, 120, 2, 0},
                        ToolConfig{ItemType::Magnet, 9, 999, 9, 0}};
  ASSERT_NE(config.GetToolConfig(ItemType::Magnet), nullptr);
  EXPECT_EQ(config.GetToolConfig(ItemType::Magnet)->levelUnlock, 5);
  EXPECT_EQ(config.GetToolConfig(ItemType::Shuffle)->amountRefill, 2);
  EXPECT_EQ(config.GetToolConfig(ItemType::ExtraSlot), nullptr);
}

// Compares the whole text, so a field that is added, renamed or moved in VELMORA_FIELDS has to be
// changed here too. An empty tool list is written as [].
TEST(GamePlayConfigTest, ToJsonNamesEveryField) {
  EXPECT_EQ(GamePlayConfig().ToJson(),
            R"({"coinsToPlayContinue":900,"coinsRewardsWinLevel_Normal":25,"coinsRewardsWinLevel_Hard":35,)"
            R"("coinsRewardsWinLevel_SuperHard":50,"starRewardsWinLevel":25,"numStarEarnWhenMergeCar":1,)"
            R"("losePopupFreeToolLevel":5,"toolConfigs":[],"levelShowRating":14})");
}

// Remote values are static state, so they are reset on both sides of each test to keep one test's
// values out of the next.
class GamePlayConfigRemoteTest : public EngineFixture {
 protected:
  void SetUp() override { engine::sdk::RemoteConfig::Reset(); }
  void TearDown() override { engine::sdk::RemoteConfig::Reset(); }
};

TEST_F(GamePlayConfigRemoteTest, RemoteValuesOverwriteOnlyTheFieldsTheyName) {
  GamePlayConfig config;
  config.toolConfigs = {ToolConfig{ItemType::Magnet, 5, 100, 1, 0}};
  // Differs from the default of 900, so the check below can tell a kept value from one put back to
  // its default.
  config.coinsToPlayContinue = 700;  // as authored
  // Each remote value is itself JSON text inside a string, hence the escaped quotes. The member
  // "unknown" matches no field and must not stop the others from applying.
  engine::sdk::RemoteConfig::SetValues(engine::json::Parse(
      R"({"gameplay_config":"{\"levelShowRating\":9,\"coinsRewardsWinLevel_Hard\":40,\"unknown\":1}",)"
      R"("level_config":"{\"loopLevel\":true,\"minThreshold\":50}"})"));
  Velmora::Gameplay::LevelConfig levelConfig;
  levelConfig.maxThreshold = 30;  // as authored
  auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
  remote->SetTarget("gameplay_config", &config);
  remote->SetTarget("level_config", &levelConfig);
  remote->GetValues();
  EXPECT_TRUE(levelConfig.loopLevel);
  EXPECT_EQ(levelConfig.minThreshold, 50);
  EXPECT_EQ(levelConfig.maxThreshold, 30);
  EXPECT_EQ(levelConfig.levelRequiredToActivateLoopLogic, 60);
  EXPECT_EQ(levelConfig.ToJson(),
            R"({"loopLevel":true,"levelRequiredToActivateLoopLogic":60,"minThreshold":50,"maxThreshold":30})");
  EXPECT_EQ(config.levelShowRating, 9);
  EXPECT_EQ(config.coinsRewardsWinLevel_Hard, 40);
  EXPECT_EQ(config.coinsToPlayContinue, 700);
  EXPECT_EQ(config.coinsRewardsWinLevel_Normal, 25);
  // The remote value does not name toolConfigs, so the authored list must survive rather than be
  // emptied.
  ASSERT_EQ(config.toolConfigs.size(), 1u);
  EXPECT_EQ(config.toolConfigs[0].itemType, ItemType::Magnet);
}

// Over their shipped configs, a hostile member is logged by key and path and
// keeps the shipped value; the rest of the value applies.
TEST_F(GamePlayConfigRemoteTest, HostileLevelValuesKeepTheShippedOnes) {
  // One entry more than the upper bound of 1000 that the config sets for this list; each entry by
  // itself is a fine level.
  const std::string levels = outside_values::ListText(1001, "1");
  // Each row gives the key, the remote text, the members that must be logged and, where one
  // applies, the member that changes with its new value. Rows without a change expect the whole
  // config to stay as it was. In the [12,"20"] row the wrong type of one entry rejects the whole
  // list, so 12 is not taken either. The last row marks the quiet side: 0 is the accepted lower
  // bound, and null is skipped without a log line.
  const outside_values::RemoteCase cases[] = {
      {"game_config", R"({"LevelShowClaimX2WinPopup":-2147483648,"LevelShowRating":9})", {"/LevelShowClaimX2WinPopup"},
       "/LevelShowRating", "9"},
      {"game_config", R"({"LevelShowRating":2147483647,"CheckInternetConnectionPopupIntervalSecond":-30})",
       {"/LevelShowRating", "/CheckInternetConnectionPopupIntervalSecond"}},
      {"game_config", R"({"LevelShowRemoveAdsBundle":)" + levels + "}", {"/LevelShowRemoveAdsBundle"}},
      {"game_config", R"({"LevelShowRemoveAdsBundle":[12,"20"],"CheckInternetConnectionPopupIntervalSecond":1e308})",
       {"/LevelShowRemoveAdsBundle", "/CheckInternetConnectionPopupIntervalSecond"}},
      {"level_config", R"({"minThreshold":-2147483648,"loopLevel":true})", {"/minThreshold"}, "/loopLevel", "true"},
      {"level_config", R"({"maxThreshold":9223372036854775807,"levelRequiredToActivateLoopLogic":-1})",
       {"/maxThreshold", "/levelRequiredToActivateLoopLogic"}},
      {"level_config", R"({"minThreshold":"80","maxThreshold":[]})", {"/minThreshold", "/maxThreshold"}},
      {"level_config", R"({"maxThreshold":0,"minThreshold":null})", {}, "/maxThreshold", "0"},
  };
  for (const outside_values::RemoteCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.substr(0, 120));
    // Lines left by an earlier case would otherwise satisfy, or break, the log checks of this one.
    log.Clear();
    const auto game = ShippedConfig<Velmora::Tutorial::GameConfig>();
    const auto level = ShippedConfig<Velmora::Gameplay::LevelConfig>();
    EXPECT_FALSE(log.ContainsPart("[Config]")) << "the shipped values read";
    auto* remote = engine::GameObject::Create("Remote")->AddComponent<QDRemoteConfig>();
    remote->SetTarget("game_config", game);
    remote->SetTarget("level_config", level);
    // Taken before the remote values are set, then patched with the one expected change. Comparing
    // the full JSON also catches a member that changed without being named in the case.
    engine::json::Json expected = remote->CurrentValue(c.key);
    if (c.changed) expected[engine::json::Json::json_pointer(c.changed)] = engine::json::Parse(c.changedTo);
    engine::json::Json values = engine::json::Json::object();
    values[c.key] = c.value;
    engine::sdk::RemoteConfig::SetValues(values);
    remote->GetValues();
    EXPECT_EQ(remote->CurrentValue(c.key), expected);
    for (const char* member : c.logged)
      EXPECT_TRUE(log.ContainsPart(std::string("[Config] ") + c.key + " " + member + ":")) << member;
    // Relies on the shipped configs having loaded without a "[Config]" line, as checked above.
    if (c.logged.empty()) EXPECT_FALSE(log.ContainsPart("[Config]"));
    // Removes this case's component at once, so that it does not live on beside the one the next
    // case creates.
    engine::DestroyImmediate(&remote->gameObject());
  }
}

}  // namespace
