// A level that arrives through the remote level list is the one the level run
// plays: downloaded from a real file server, read by the level source in
// place of the built-in level, and won by tapping its cars.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/crypto/crypto.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "kit/data/const.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "tests/support/file_server.hpp"
#include "tests/support/real_wait.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

std::string Md5(const std::string& text) { return engine::crypto::Md5Hex(engine::crypto::AsBytes(text)); }

// A list address as the remote configuration delivers it.
std::string Encode(const std::string& url) {
  using ZIDeroRor::Data::CONST;
  return engine::crypto::Base64Encode(
      ZIDeroRor::Data::AES::QDFileSecurity::Encrypt(url, CONST::GetSecretKey(), CONST::IV_KEY()));
}

TEST_F(LevelRunFixture, ALevelFromTheRemoteListIsTheOneThePlayerPlays) {
  FileServer server;
  auto level = LevelFromRows({"B B B"});
  level->Level = 1;
  level->Name = "from the server";
  const engine::Bytes encrypted = EncryptLevel(*level);
  const std::string bytes(encrypted.begin(), encrypted.end());
  server.Serve("/levels/1", bytes);
  const std::string list =
      "name,url,md5\n" + ObfuscationHelper::HashMD5("Level1") + "," + Encode(server.Url("/levels/1")) + "," + Md5(bytes) + "\n";
  server.Serve("/list.csv", list);
  auto cloud = std::make_shared<QDCloudLevelConfig>();
  cloud->LevelConfigFileURL = Encode(server.Url("/list.csv"));
  cloud->LevelConfigFileChecksum = Md5(list);
  auto* manager = engine::GameObject::Create("Cloud")->AddComponent<QDCloudDataManager>();
  manager->cloudConfig = cloud;
  auto download = manager->DownloadLevelConfigFromRemote();
  ASSERT_TRUE(StepUntil(engine, [&] { return download.IsCompleted(); }));
  download.Result();

  App::InstallLevelScreens();
  scene = CreateGameplayScene();
  scene.gameplay->tutorialConfig = nullptr;  // level 1's tutorial would force its one cell
  Await(StartGameplayScene(scene));
  Play();
  ASSERT_NE(scene.gameplay->GetLevelManager()->Data(), nullptr);
  EXPECT_EQ(scene.gameplay->GetLevelManager()->Data()->Name, "from the server");
  for (int x = 0; x < 3; ++x) Tap(x, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return !states.empty() && states.back() == GameState::GameWon; }, 10));
  EXPECT_EQ(server.Requests("/levels/1"), 1);  // the level source's own refresh finds the list processed
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
