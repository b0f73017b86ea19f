/*
 * Runs SaveManager against real files in a temporary data folder and checks the record, the bytes
 * on disk and the log lines. The fixture finishes Init before each of its tests. Saves only queue
 * their writes, so tests call Drain before looking at the disk and Step before expecting the line
 * that reports a write. Damage is written straight to disk, past the manager, which leaves the
 * backup as the last save made it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace ZIDeroRor::Data;
using ZIDeroRor::Save::SaveFile;
using ZIDeroRor::Save::SaveManager;
using record_test::Drain;
using record_test::FileBytes;

namespace {

// The items stand in the order of UserData::DefaultItems, so the second, type 5, is RemoveAds. A
// new field or another default changes this text.
constexpr const char* kResetJson =
    R"({"IsInited":false,"Session":0,"Items":[{"Type":1,"Amount":0},{"Type":5,"Amount":0},{"Type":2,"Amount":0},)"
    R"({"Type":3,"Amount":0},{"Type":4,"Amount":0},{"Type":10,"Amount":0}],"CurrentLevel":1,"InterAdsWatched":0,)"
    R"("RewardAdsWatched":0,"Chapter":1,"IsFirstTry":true,"DataVersion":0,"RandomSeed":0})";

class SaveManagerTest : public EngineFixture {
 protected:
  SaveManager* saves = nullptr;
  std::filesystem::path file = record_test::SaveFilePath("UserData");
  // Built from file, so it must stay declared after it.
  std::filesystem::path backup = SaveFile::BackupOf(file);

  void SetUp() override {
    saves = engine::GameObject::Create("Save")->AddComponent<SaveManager>();
    auto init = saves->Init();
    // Until Init has completed the manager refuses loads and saves, so the tests would have
    // nothing to look at.
    ASSERT_TRUE(record_test::Finish(engine, init));
    ASSERT_TRUE(init.IsCompletedSuccessfully());
  }

  // Saves a record at `level` and waits for both files.
  void SaveAtLevel(int level) {
    UserData record = UserData::Authored();
    record.CurrentLevel = level;
    saves->Save(record);
    Drain();
    Step();
  }
};

}  // namespace

TEST_F(SaveManagerTest, PathInfoFollowsTheClassName) {
  // The temporary record serves only to pick the type; its values are not looked at.
  const ZIDeroRor::Save::SaveInfo info = saves->GetSavePathInfo(UserData());
  EXPECT_EQ(info.Key, "UserData");
  EXPECT_EQ(info.FilePath, "UserData/SaveFile/UserData");
  EXPECT_EQ(info.LogTag, "DataSaver UserData");
  EXPECT_EQ(saves->GetSaveFilePath(UserData()), info.FilePath);
  EXPECT_EQ(file, dataFolder.path() / "UserData/SaveFile/UserData");
}

TEST_F(SaveManagerTest, FirstLoadResetsTheRecordAndWritesFileAndBackup) {
  UserData record;
  // Differs from the default of 1, so the check below proves that Load reset the record.
  record.CurrentLevel = 9;
  saves->Load(record);
  EXPECT_TRUE(log.Contains("No available data, using default"));
  EXPECT_EQ(record.CurrentLevel, 1);
  EXPECT_EQ(record.Chapter, 1);
  EXPECT_EQ(record.Items, UserData::DefaultItems());
  Drain();
  EXPECT_EQ(record_test::SaveFileJson(file, "UserData"), kResetJson);
  EXPECT_EQ(FileBytes(backup), FileBytes(file));
  // Lets the write's result reach the log. One line is expected for two files, because the backup
  // is queued without a callback.
  Step();
  EXPECT_EQ(log.Count("Successfully save UserData"), 1);
}

TEST_F(SaveManagerTest, SavedRecordLoadsBackAndTheBackupFollowsEverySave) {
  for (int level = 2; level <= 4; ++level) {
    SaveAtLevel(level);
    // Compared after each of the three saves, so a backup that lagged one save behind would show
    // up.
    EXPECT_EQ(FileBytes(backup), FileBytes(file)) << level;
  }
  EXPECT_EQ(log.Count("Successfully save UserData"), 3);
  UserData record;
  saves->Load(record);
  EXPECT_EQ(record.CurrentLevel, 4);
  EXPECT_TRUE(log.Contains("UserData successfully loaded."));
}

TEST_F(SaveManagerTest, DamagedFileIsKeptAsideAndTheBackupIsRestoredAndRead) {
  const auto flipped = [](engine::Bytes bytes) {
    bytes[bytes.size() / 2] ^= 0x01;
    return bytes;
  };
  const auto truncated = [](engine::Bytes bytes) {
    // Sixteen bytes are one cipher block, so the rest still has whole blocks and passes the size
    // and magic checks; it is the MAC that no longer fits.
    bytes.resize(bytes.size() - 16);
    return bytes;
  };
  const auto otherPassword = [](engine::Bytes) {
    // Well formed, but sealed under other keys. Its level 7 must never reach the record.
    return SaveFile("another password of 32 chars....").Seal("UserData", engine::json::Parse(R"({"CurrentLevel":7})"));
  };
  struct Case {
    const char* name;
    std::function<engine::Bytes(engine::Bytes)> damage;
  } cases[] = {{"a flipped bit", flipped}, {"truncated", truncated}, {"another password", otherPassword}};
  // Runs on across the cases, since they share one folder and the copies kept aside are numbered
  // 1, 2, 3.
  int damagedCount = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    SaveAtLevel(5);
    const engine::Bytes good = FileBytes(file);
    const engine::Bytes damaged = c.damage(good);
    ASSERT_TRUE(engine::WriteFileAtomic(file, damaged).Ok());

    UserData record;
    // The level 99 is in no file, so reading 5 afterwards can only come from the restored backup.
    record.CurrentLevel = 99;
    saves->Load(record);
    EXPECT_TRUE(log.ContainsPart("Error loading UserData: "));
    EXPECT_TRUE(log.Contains("Backup restored."));
    EXPECT_EQ(record.CurrentLevel, 5) << "the restored file is read, so the next save keeps it";
    EXPECT_EQ(FileBytes(file), good);
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(++damagedCount);
    EXPECT_EQ(FileBytes(aside), damaged);
  }
}

TEST_F(SaveManagerTest, WithoutAUsableBackupTheRecordKeepsItsValues) {
  SaveAtLevel(5);
  // Four bytes are below the smallest size Open accepts, so this fails before any MAC is computed.
  ASSERT_TRUE(engine::WriteFileAtomic(file, "junk").Ok());
  std::filesystem::remove(backup);
  UserData record;
  record.CurrentLevel = 42;
  saves->Load(record);
  EXPECT_TRUE(log.Contains("Backup could not be restored as no backup exists."));
  EXPECT_EQ(record.CurrentLevel, 42);
  // The damaged file was moved aside and no backup took its place, so the path is now empty.
  EXPECT_FALSE(std::filesystem::exists(file));

  log.Clear();
  // Puts a good file and backup in place again through a record of its own; the outer record stays
  // at 42.
  SaveAtLevel(6);
  ASSERT_TRUE(engine::WriteFileAtomic(file, "junk").Ok());
  ASSERT_TRUE(engine::WriteFileAtomic(backup, "junk too").Ok());
  saves->Load(record);
  EXPECT_TRUE(log.ContainsPart("The backup of UserData does not open"));
  EXPECT_EQ(record.CurrentLevel, 42);
  std::filesystem::path backupAside = backup;
  // The backup's kept copies are numbered under its own name, so this is the first although the
  // main file was already set aside before.
  backupAside += ".damaged-1";
  EXPECT_TRUE(std::filesystem::exists(backupAside)) << "a damaged backup is kept too";
}

TEST_F(SaveManagerTest, FailedWriteIsLoggedAsAnError) {
  std::filesystem::create_directories(file);  // nothing can be renamed over a folder
  UserData record = UserData::Authored();
  saves->Save(record);
  Drain();
  Step();
  EXPECT_TRUE(log.ContainsPart("Error saving UserData: "));
  EXPECT_EQ(log.Count("Successfully save UserData"), 0);
}

// A plain TEST, because the fixture's SetUp would complete Init.
TEST(SaveManagerBeforeInitTest, LoadAndSaveRefuseWithAnError) {
  engine::CapturedLog log;
  TempDataFolder folder;
  engine::Engine engine;
  auto* saves = engine::GameObject::Create("Save")->AddComponent<SaveManager>();
  UserData record;
  record.CurrentLevel = 3;
  saves->Save(record);
  saves->Load(record);
  Drain();
  EXPECT_TRUE(log.Contains("SaveManager is not initialised; cannot save UserData"));
  EXPECT_TRUE(log.Contains("SaveManager is not initialised; cannot load UserData"));
  // No file exists here, yet the record is not reset: the check for Init comes before the look for
  // a file.
  EXPECT_EQ(record.CurrentLevel, 3);
  EXPECT_FALSE(std::filesystem::exists(record_test::SaveFilePath("UserData")));
}
