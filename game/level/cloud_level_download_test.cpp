/*
 * Checks that a level listed on a server joins the built-in ones and can be loaded. The fixture
 * builds a private assets folder with three encrypted levels and points the engine at it. The test
 * then serves a fourth level and a list naming it, starts the level manager, and steps the engine
 * until the new level is counted. Each level carries its origin in its name, which is how the last
 * check tells where the data came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/crypto/crypto.hpp"
#include "engine/io/assets.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "game/level/level_file.hpp"
#include "game/level/level_manager.hpp"
#include "kit/data/const.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/file_server.hpp"
#include "tests/support/real_wait.hpp"

namespace {

using namespace Velmora;
using Velmora::Gameplay::LevelManager;

// Three red cars side by side in row 0, matching the 3 by 1 size passed below.
LevelData NamedLevel(int number, const std::string& name) {
  CellList cells;
  for (int x = 0; x < 3; ++x)
    cells.push_back(std::make_shared<CellData>(
        x, 0, std::make_shared<ParkingContent>(std::make_shared<CarContent>(ContentColor::Red, nullptr))));
  return LevelData(name, number, 3, 1, 0, LevelDifficulty::Normal, std::move(cells));
}

// Encrypts first and then applies Base64, whose alphabet has no comma or line break, so the result
// fits in one CSV field.
std::string Encode(const std::string& url) {
  using ZIDeroRor::Data::CONST;
  return engine::crypto::Base64Encode(
      ZIDeroRor::Data::AES::QDFileSecurity::Encrypt(url, CONST::GetSecretKey(), CONST::IV_KEY()));
}

class CloudLevelSourceTest : public EngineFixture {
 protected:
  std::filesystem::path assets = dataFolder.path() / "assets";
  FileServer server;
  Gameplay::LevelConfig config;
  // Must stay declared before the reference below, which is bound to this object during
  // construction.
  std::shared_ptr<QDCloudLevelConfig> sharedCloud = std::make_shared<QDCloudLevelConfig>();
  QDCloudLevelConfig& cloud = *sharedCloud;

  void SetUp() override {
    // Read before SetPath below, since afterwards Path() would no longer lead to the shipped
    // files.
    const std::filesystem::path shipped = engine::AssetsFolder::Path();
    std::filesystem::create_directories(assets / "addressables");
    for (const char* name : {"settings.json", "labels.json"}) std::filesystem::copy_file(shipped / name, assets / name);
    std::filesystem::copy_file(shipped / "addressables" / "UserLoopLevel.json", assets / "addressables" / "UserLoopLevel.json");
    for (int n = 1; n <= 3; ++n) {
      ASSERT_TRUE(engine::WriteFileAtomic(assets / "addressables" / ("Level" + std::to_string(n) + ".bytes"),
                                          EncryptLevel(NamedLevel(n, "built-in " + std::to_string(n))))
                      .Ok());
    }
    engine::AssetsFolder::SetPath(assets);
    // Comes after both the files and the new path are in place, so that the refresh finds the
    // three levels.
    engine::Assets::Refresh();
  }
  void TearDown() override {
    // The assets path is process-wide state, so it must not keep pointing at this fixture's folder
    // when the next test starts.
    engine::AssetsFolder::SetPath({});
    engine::Assets::Refresh();
  }
};

TEST_F(CloudLevelSourceTest, ALevelFromTheRemoteListIsPlayedOnceItHasArrived) {
  const engine::Bytes level4 = EncryptLevel(NamedLevel(4, "downloaded 4"));
  const std::string bytes(level4.begin(), level4.end());
  server.Serve("/levels/4", bytes);
  // One header and one row: the hashed level name, the encoded address, and the MD5 of the exact
  // bytes served above.
  const std::string list = "name,url,md5\n" + ObfuscationHelper::HashMD5("Level4") + "," + Encode(server.Url("/levels/4")) +
                           "," + engine::crypto::Md5Hex(engine::crypto::AsBytes(bytes)) + "\n";
  server.Serve("/list.csv", list);
  cloud.LevelConfigFileURL = Encode(server.Url("/list.csv"));
  cloud.LevelConfigFileChecksum = engine::crypto::Md5Hex(engine::crypto::AsBytes(list));
  // The component shares the object that the manager gets by address, so both see the list address
  // and checksum set above.
  engine::GameObject::Create("Cloud")->AddComponent<QDCloudDataManager>()->cloudConfig = sharedCloud;

  LevelManager manager(&config, &cloud);
  auto init = manager.InitializeAsync();
  ASSERT_TRUE(StepUntil(engine, [&] { return init.IsCompleted(); }));
  // Initialisation finishes with the built-in levels alone; the fourth is counted during later
  // engine steps.
  EXPECT_EQ(manager.MaxLevel(), 3);
  ASSERT_TRUE(StepUntil(engine, [&] { return manager.MaxLevel() == 4; }));

  auto load = manager.LoadLevelDataAsync(4, false);
  ASSERT_TRUE(StepUntil(engine, [&] { return load.IsCompleted(); }));
  ASSERT_NE(load.Result(), nullptr);
  // No built-in Level4 was written, so this name can come from the served bytes alone. A missing
  // name compares as "?" and fails the check.
  EXPECT_EQ(load.Result()->Name.value_or("?"), "downloaded 4");
}

}  // namespace
