/*
 * Runs the level manager against a temporary asset folder and data folder filled with tiny levels.
 * Built-in levels are named "L" plus their number and downloaded ones "D" plus their number, so
 * the name a load returns tells both which number was chosen and which source was read. The
 * fixture writes the files, drives the tasks to their end and reduces a load to that name. The
 * tests cover counting, clamping, fallback from damaged files, refused folders and loop picks with
 * their saved record.
 */
#include "game/level/level_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/io/assets.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "game/level/level_file.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/qd_data_asset.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/security_extensions.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using namespace Velmora;
using Velmora::Gameplay::LevelConfig;
using Velmora::Gameplay::LevelManager;

// A three-car level named "<prefix><n>", so a test sees which file it came from.
LevelData SmallLevel(int number, const std::string& prefix) {
  CellList cells;
  for (int x = 0; x < 3; ++x)
    cells.push_back(std::make_shared<CellData>(
        x, 0, std::make_shared<ParkingContent>(std::make_shared<CarContent>(ContentColor::Red, nullptr))));
  return LevelData(prefix + std::to_string(number), number, 3, 1, 0, LevelDifficulty::Normal, std::move(cells));
}

// Enciphers text of the test's choice, so a case gets past deciphering and fails in the parsing
// behind it.
engine::Bytes Sealed(std::string_view json) { return ZIDeroRor::Extentions::SecurityExtensions::Encrypt(json); }

// The configs are members, so they outlive the managers, which the tests create as locals and
// which keep pointers to them.
class LevelManagerTest : public EngineFixture {
 protected:
  std::filesystem::path assets = dataFolder.path() / "assets";
  LevelConfig config;
  QDCloudLevelConfig cloud;

  // Copies the settings, the labels and the loop record but no shipped levels, so a test counts
  // only the levels it writes itself. The shipped path has to be read before SetPath replaces it.
  void SetUp() override {
    const std::filesystem::path shipped = engine::AssetsFolder::Path();
    std::filesystem::create_directories(assets / "addressables");
    std::filesystem::copy_file(shipped / "settings.json", assets / "settings.json");
    std::filesystem::copy_file(shipped / "labels.json", assets / "labels.json");
    std::filesystem::copy_file(shipped / "addressables" / "UserLoopLevel.json",
                               assets / "addressables" / "UserLoopLevel.json");
    engine::AssetsFolder::SetPath(assets);
    engine::Assets::Refresh();
  }
  // The asset path is static, so it would carry over into later tests if it stayed on this
  // temporary folder.
  void TearDown() override {
    engine::AssetsFolder::SetPath({});
    engine::Assets::Refresh();
  }

  void BuiltIn(int from, int to) {
    for (int n = from; n <= to; ++n) File(assets / "addressables" / ("Level" + std::to_string(n) + ".bytes"),
                                          EncryptLevel(SmallLevel(n, "L")));
    // The manager counts through the asset list, so the list is refreshed once the new files are
    // there.
    engine::Assets::Refresh();
  }
  // Builds the name by hand instead of asking the manager, so comparing the two checks the file
  // layout.
  std::filesystem::path DownloadPath(int n) {
    return dataFolder.path() / cloud.LevelDataPath / (ObfuscationHelper::HashMD5("Level" + std::to_string(n)) + ".dat");
  }
  void Downloaded(int from, int to) {
    for (int n = from; n <= to; ++n) File(DownloadPath(n), EncryptLevel(SmallLevel(n, "D")));
  }
  // Returns void because ASSERT_TRUE needs that. A failed write ends only this helper, not the
  // test that called it.
  static void File(const std::filesystem::path& path, const engine::Bytes& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes).Ok());
  }

  template <class T>
  T Await(engine::Task<T> task) {
    // Each round lets background file work finish and then steps the engine, so that waiting
    // coroutines can go on. The limit of 20 rounds turns a task that never ends into a failed test
    // instead of a hang.
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) {
      engine::BackgroundWriter::Shared().Drain();
      Step();
    }
    EXPECT_TRUE(task.IsCompleted());
    if constexpr (!std::is_void_v<T>) return task.Result();
  }
  // Gives the name of the loaded level, "none" when no level came back and "?" when the level has
  // no name.
  std::string Play(LevelManager& manager, int level, bool forceRandom = false) {
    auto data = Await(manager.LoadLevelDataAsync(level, forceRandom));
    return data ? data->Name.value_or("?") : "none";
  }
};

TEST_F(LevelManagerTest, TheLastLevelCountsBuiltInAndDownloadedLevels) {
  BuiltIn(1, 50);
  // "Levels" and "Level_3" carry no number after the prefix and must not be counted or break the
  // count.
  File(assets / "addressables" / "Levels.bytes", {1});
  File(assets / "addressables" / "Level_3.bytes", {1});
  File(assets / "addressables" / "Level60.txt.bytes", {1});  // key "Level60.txt": counts as 60
  engine::Assets::Refresh();
  {
    LevelManager manager(&config, &cloud);
    Await(manager.InitializeAsync());
    EXPECT_EQ(manager.MaxLevel(), 60);
  }
  std::filesystem::remove(assets / "addressables" / "Level60.txt.bytes");
  engine::Assets::Refresh();
  {
    LevelManager manager(&config, &cloud);
    Await(manager.InitializeAsync());
    EXPECT_EQ(manager.MaxLevel(), 50);  // no download folder
  }
  // The numbers follow on from the 50 built-in levels without a gap, as the binary search for
  // downloads needs. A new manager is made because the count of an existing one is not taken again
  // by awaiting its initialization.
  Downloaded(51, 73);
  LevelManager manager(&config, &cloud);
  Await(manager.InitializeAsync());
  EXPECT_EQ(manager.MaxLevel(), 73);
  EXPECT_EQ(manager.GetPathToLevelInPersistentDataPath(51), DownloadPath(51).string());
}

TEST_F(LevelManagerTest, NumbersOutsideTheLevelsAreClampedWithoutLoopLevels) {
  BuiltIn(1, 5);
  LevelManager manager(&config, &cloud);
  EXPECT_EQ(Play(manager, 3), "L3");  // initialises on first use
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(Play(manager, 0), "L1");
  EXPECT_EQ(Play(manager, -5), "L1");
  EXPECT_EQ(Play(manager, 120), "L5");
  std::set<std::string> random;
  // With uniform draws, 40 tries miss one of five levels in about 0.07% of runs. The exact
  // comparison also shows that neither end of the range is passed.
  for (int i = 0; i < 40; ++i) random.insert(Play(manager, -1));
  EXPECT_EQ(random, (std::set<std::string>{"L1", "L2", "L3", "L4", "L5"}));
  Play(manager, 2);
  EXPECT_EQ(manager.Data()->Name, "L2");
}

TEST_F(LevelManagerTest, ADownloadedLevelWinsUnlessItIsDamaged) {
  BuiltIn(1, 12);
  struct Case {
    const char* what;
    engine::Bytes bytes;
    const char* plays;
  };
  // Each bad row gets stopped for another reason, from bytes that do not decipher to a board that
  // is too large. All of them must end in the built-in level rather than in an error or no level.
  const Case cases[] = {
      {"a good download", EncryptLevel(SmallLevel(12, "D")), "D12"},
      {"bytes that do not decipher", engine::Bytes(40, 7), "L12"},
      {"text that is not JSON", Sealed("not json"), "L12"},
      {"a cell without Type", Sealed(R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"CarContent":{"Color":"Red"}}}]})"),
       "L12"},
      {"an empty cell list", Sealed(R"({"Level":12,"Cells":[]})"), "L12"},
      {"a tunnel with an empty queue",
       Sealed(R"({"Width":1,"Height":2,"Cells":[{"Pos":{"X":0,"Y":1},"Content":{"Type":"Tunnel","CarQueue":[]}}]})"),
       "L12"},
      {"a level larger than a board may be",
       Sealed(R"({"Width":100000,"Height":100000,"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":"Parking"}}]})"),
       "L12"},
  };
  for (const Case& c : cases) {
    // Overwrites the file of the case before; the new manager starts without state from it.
    File(DownloadPath(12), c.bytes);
    LevelManager manager(&config, &cloud);
    EXPECT_EQ(Play(manager, 12), c.plays) << c.what;
  }
}

TEST_F(LevelManagerTest, ADownloadFolderThatLeavesTheDataFolderIsNotRead) {
  BuiltIn(1, 3);
  const std::filesystem::path outside = dataFolder.path() / "outside";
  // Level 4 exists only in the outside folder, so a manager that read that folder would count 4
  // levels instead of 3.
  for (int n = 1; n <= 4; ++n)
    File(outside / (ObfuscationHelper::HashMD5("Level" + std::to_string(n)) + ".dat"), EncryptLevel(SmallLevel(n, "D")));
  // Moving the data folder one level down makes "../outside" and the absolute path lead to the
  // same existing files. They are thus passed over because of the path, not because they are
  // missing.
  engine::DataFolder::SetPath(dataFolder.path() / "inner");
  for (const std::string& folder : {std::string("../outside"), outside.string()}) {
    SCOPED_TRACE(folder);
    cloud.LevelDataPath = folder;
    LevelManager manager(&config, &cloud);
    Await(manager.InitializeAsync());
    EXPECT_EQ(manager.MaxLevel(), 3);
    EXPECT_EQ(Play(manager, 2), "L2");
    EXPECT_EQ(manager.GetPathToLevelInPersistentDataPath(2), "");
  }
}

TEST_F(LevelManagerTest, ABuiltInLevelThatDoesNotReadGivesNoLevel) {
  BuiltIn(1, 3);
  File(assets / "addressables" / "Level2.bytes", Sealed(R"({"Cells":[{"Pos":{"X":0,"Y":0},"Content":{"Type":7}}]})"));
  LevelManager manager(&config, &cloud);
  EXPECT_EQ(Play(manager, 2), "none");
  EXPECT_TRUE(log.ContainsPart("Cannot read the built-in level Level2: [CellContentConverter] Unknown cell type: 7"));
  EXPECT_EQ(manager.Data(), nullptr);
  // A failed load leaves nothing behind that hinders the next one.
  EXPECT_EQ(Play(manager, 3), "L3");
}

TEST_F(LevelManagerTest, ALoopLevelKeepsItsPickAcrossRestarts) {
  BuiltIn(1, 100);
  config.loopLevel = true;
  std::string first;
  {
    LevelManager manager(&config, &cloud);
    first = Play(manager, 101);
    // Drops the "L" to get the number. The name also proves that the pick came from a built-in
    // level.
    const int pick = std::stoi(first.substr(1));
    EXPECT_GE(pick, 20);
    EXPECT_LE(pick, 80);
    EXPECT_EQ(Play(manager, 101), first);
    ASSERT_NE(manager.userLoopLevel(), nullptr);
    EXPECT_EQ(manager.userLoopLevel()->GetLevelPickup(101), pick);
    // -1 is the answer for a level without a stored pick.
    EXPECT_EQ(manager.userLoopLevel()->GetLevelPickup(102), -1);
  }
  engine::BackgroundWriter::Shared().Drain();  // the saved pick is on disk
  LevelManager restarted(&config, &cloud);
  EXPECT_EQ(Play(restarted, 101), first);

  // The manager holds a pointer to the config, so the change reaches the running manager: 101 is
  // now clamped to 100 although a pick is stored for it.
  config.loopLevel = false;
  EXPECT_EQ(Play(restarted, 101), "L100");
}

TEST_F(LevelManagerTest, LoopPicksStayOnRealLevelsAndNeverRunOutOfNumbers) {
  BuiltIn(1, 10);
  config.loopLevel = true;
  config.levelRequiredToActivateLoopLogic = 5;
  struct Case {
    int minThreshold, maxThreshold;
    std::set<std::string> allowed;
  };
  // With 10 levels, thresholds 80 and 20 give -70 to -10, which clamps to 1; 3 and 3 give only 7;
  // 4 and 2 give 6 to 8.
  const Case cases[] = {
      {80, 20, {"L1"}},              // the whole range lies below level 1
      {3, 3, {"L7"}},                // one number, drawn again and again
      {4, 2, {"L6", "L7", "L8"}},    // fewer numbers than the recent picks keep
  };
  for (const Case& c : cases) {
    config.minThreshold = c.minThreshold;
    config.maxThreshold = c.maxThreshold;
    LevelManager manager(&config, &cloud);
    std::set<std::string> played;
    // Forcing the draw keeps picks stored by an earlier case out of the result. In the last case
    // the first three draws must be 6, 7 and 8 in some order, because recent picks are left out,
    // so the full set is certain to appear.
    for (int level = 11; level < 31; ++level) played.insert(Play(manager, level, true));
    EXPECT_EQ(played, c.allowed) << c.minThreshold << "/" << c.maxThreshold;
  }
}

// A saved pick outside the levels played (0 gave no level at all) or a list
// longer than the reachable numbers: the record is kept aside and the loop
// draws afresh, and stores what it drew.
TEST_F(LevelManagerTest, AHostileLoopRecordIsKeptAsideAndPicksStartAfresh) {
  BuiltIn(1, 100);
  config.loopLevel = true;
  // Makes a list of 1000001 entries.
  std::string overCap = R"({"LoopLevels":[0)";
  for (int i = 0; i < 1000000; ++i) overCap += ",0";
  overCap += "]}";
  // In the row with two entries only the first is bad, yet the whole record must be refused: its
  // pick of 7 for level 101 would fall outside the 20 to 80 checked below.
  const std::string cases[] = {
      R"({"LoopLevels":[{"Level":101,"LevelPickup":0}]})",
      R"({"LoopLevels":[{"Level":101,"LevelPickup":-2147483648}]})",
      R"({"LoopLevels":[{"Level":101,"LevelPickup":2147483647}]})",
      R"({"LoopLevels":[{"Level":101,"LevelPickup":1e308}]})",
      R"({"LoopLevels":[{"Level":101,"LevelPickup":"7"}]})",
      R"({"LoopLevels":[{"Level":-1,"LevelPickup":7},{"Level":101,"LevelPickup":7}]})",
      R"({"LoopLevels":[{"Level":9223372036854775807,"LevelPickup":7}]})",
      overCap,
  };
  const std::string path = ZIDeroRor::Data::data_store::FilePathOf(LevelManager::USER_LOOP_LEVEL);
  for (const std::string& text : cases) {
    // Cut to 80 characters so that the huge last case does not flood the failure message.
    SCOPED_TRACE(text.substr(0, 80));
    log.Clear();
    // Removes the copy set aside by the previous case, so finding one later proves that this case
    // made it.
    std::filesystem::remove(path + ".damaged-1");
    record_test::WriteDat(path, text);
    LevelManager manager(&config, &cloud);
    const std::string played = Play(manager, 101);
    // Stops before std::stoi, which would throw on the rest of "none".
    ASSERT_EQ(played.substr(0, 1), "L") << played;
    const int pick = std::stoi(played.substr(1));
    EXPECT_GE(pick, 20) << played;
    EXPECT_LE(pick, 80) << played;
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
    EXPECT_TRUE(log.ContainsPart("Error loading user loop level data: Cannot load"));
    record_test::Drain();
    // The closing bracket in the searched text shows that the new pick is the only entry and
    // nothing of the refused list was kept.
    EXPECT_NE(record_test::DatJson(path).find(R"("LoopLevels":[{"Level":101,"LevelPickup":)" + std::to_string(pick) + "}]"),
              std::string::npos);
  }
}

TEST(UserLoopLevelTest, SavePickupReplacesTheFirstEntryOrAppends) {
  TempDataFolder folder;
  Velmora::Gameplay::UserLoopLevel record;
  // Level 101 appears twice: the lookup and the save both take the first entry, so the later one
  // keeps its 9.
  record.LoopLevels = {{101, 5}, {102, 6}, {101, 9}};
  record.SaveLevelPickup(101, 7);
  record.SaveLevelPickup(103, 8);
  EXPECT_EQ(record.GetLevelPickup(101), 7);
  EXPECT_EQ(record.LoopLevels[2].LevelPickup, 9);
  EXPECT_EQ(record.GetLevelPickup(103), 8);
  record.Reset();
  EXPECT_TRUE(record.LoopLevels.empty());
}

}  // namespace
