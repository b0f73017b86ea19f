/*
 * Runs QDCloudDataManager against a test file server and a temporary data folder. Publish serves
 * levels with a matching list and points the config at it, Place puts older files on the disk, and
 * RunDownload steps the engine until the entry task ends. The tests then compare three things: how
 * many requests each address got, what lies in the level folder, and which checksum is stored,
 * since that decides whether the next run does any work.
 */
#include "kit/services/qd_cloud_data_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/crypto.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/prefs.hpp"
#include "kit/data/const.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/services/checksum_helper.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/file_server.hpp"
#include "tests/support/real_wait.hpp"

namespace {

namespace fs = std::filesystem;

std::string Md5(const std::string& text) { return engine::crypto::Md5Hex(engine::crypto::AsBytes(text)); }

// A list address as the remote configuration delivers it.
std::string Encode(const std::string& url) {
  using ZIDeroRor::Data::CONST;
  // The reverse of DecodeURL, so it must encrypt first and apply Base64 second, with the same key
  // and IV.
  return engine::crypto::Base64Encode(
      ZIDeroRor::Data::AES::QDFileSecurity::Encrypt(url, CONST::GetSecretKey(), CONST::IV_KEY()));
}

struct Level {
  std::string name;   // field 0
  std::string bytes;  // what the server holds
};

class CloudLevelDownloadTest : public EngineFixture {
 protected:
  FileServer server;
  std::shared_ptr<QDCloudLevelConfig> shared = std::make_shared<QDCloudLevelConfig>();
  // Refers to the object the manager holds as well, so a test's change to config is seen by the
  // next run. It must stay declared after shared, from which it is initialised.
  QDCloudLevelConfig& config = *shared;
  QDCloudDataManager* manager = nullptr;

  void SetUp() override {
    manager = engine::GameObject::Create("Cloud")->AddComponent<QDCloudDataManager>();
    manager->cloudConfig = shared;
    auto init = manager->Init();
    Step();
    ASSERT_TRUE(init.IsCompleted());
    // The downloader is created during Init, so it can be set up only after Init has completed.
    // The short delay keeps the retry cases quick.
    manager->fileDownloader->retryDelayMs = 10;
  }

  fs::path LevelFolder() const { return dataFolder.path() / config.LevelDataPath; }
  fs::path LevelFile(const std::string& name) const { return LevelFolder() / (name + ".dat"); }

  // Serves the levels and a list naming them with their true MD5s.
  std::string Publish(const std::vector<Level>& levels, const std::string& extraRows = "") {
    // The manager drops the first line unread, so a list without this header would lose its first
    // level.
    std::string list = "name,url,md5\n";
    for (const Level& level : levels) {
      server.Serve("/files/" + level.name, level.bytes);
      list += level.name + "," + Encode(server.Url("/files/" + level.name)) + "," + Md5(level.bytes) + "\n";
    }
    // Added before the MD5 is taken, so even a list with bad rows passes its own check and gets
    // read.
    list += extraRows;
    server.Serve("/list.csv", list);
    config.LevelConfigFileURL = Encode(server.Url("/list.csv"));
    config.LevelConfigFileChecksum = Md5(list);
    return list;
  }
  // Stands for a file left by an earlier run. The return type must stay void because ASSERT_TRUE
  // returns without a value.
  void Place(const std::string& name, const std::string& bytes) {
    fs::create_directories(LevelFolder());
    ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(name), bytes).Ok());
  }
  std::string Read(const fs::path& path) { return engine::ReadFileText(path).data; }
  std::string Stored() const { return engine::Prefs::GetString(config.LevelConfigKey); }

  void RunDownload() {
    auto download = manager->DownloadLevelConfigFromRemote();
    // The download goes on over several frames, so the engine is stepped until the task completes
    // or StepUntil gives up.
    ASSERT_TRUE(StepUntil(engine, [&] { return download.IsCompleted(); }));
    download.Result();
  }
};

TEST(ChecksumHelperTest, AFileGivesItsMd5AndAMissingOneNothing) {
  TempDataFolder folder;
  engine::CapturedLog log;
  ASSERT_TRUE(engine::WriteFileAtomic(folder.path() / "empty", "").Ok());
  ASSERT_TRUE(engine::WriteFileAtomic(folder.path() / "abc", "abc").Ok());
  // These are the well-known MD5 values of empty input and of "abc". An empty file has a checksum
  // and logs nothing, whereas an absent file gives an empty string and a log entry.
  EXPECT_EQ(ChecksumHelper::GetChecksumMD5(folder.path() / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ChecksumHelper::GetChecksumMD5(folder.path() / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(ChecksumHelper::GetChecksumMD5(folder.path() / "absent"), "");
  EXPECT_TRUE(log.ContainsPart("An error occurred: "));
  EXPECT_EQ(ChecksumHelper::GetHexChar(0), '0');
  // 9 and 10 are the two sides of the change from digits to lower case letters.
  EXPECT_EQ(ChecksumHelper::GetHexChar(9), '9');
  EXPECT_EQ(ChecksumHelper::GetHexChar(10), 'a');
  EXPECT_EQ(ChecksumHelper::GetHexChar(15), 'f');
}

TEST_F(CloudLevelDownloadTest, AnUnchangedStoredChecksumSendsNoRequest) {
  Publish({{"aaa", "level a"}});
  // The stored value equals the configured one, so the run ends before it fetches the list or
  // creates the level folder.
  engine::Prefs::SetString(config.LevelConfigKey, config.LevelConfigFileChecksum);
  RunDownload();
  EXPECT_EQ(server.TotalRequests(), 0);
  EXPECT_FALSE(fs::exists(LevelFolder()));
}

TEST_F(CloudLevelDownloadTest, OnlyMissingOrChangedFilesAreFetchedAndTheListIsThenMarked) {
  // One file for each outcome: same bytes on disk, other bytes on disk, and no file.
  Publish({{"same", "kept bytes"}, {"changed", "new bytes"}, {"missing", "fresh bytes"}});
  Place("same", "kept bytes");
  Place("changed", "old bytes");
  RunDownload();
  EXPECT_EQ(server.Requests("/files/same"), 0);
  EXPECT_EQ(server.Requests("/files/changed"), 1);
  EXPECT_EQ(server.Requests("/files/missing"), 1);
  EXPECT_EQ(Read(LevelFile("changed")), "new bytes");
  EXPECT_EQ(Read(LevelFile("missing")), "fresh bytes");
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);

  // A list already on disk with the right MD5 is read, not fetched again.
  engine::Prefs::SetString(config.LevelConfigKey, "");
  // With the marker emptied the run passes the first check and compares the list on disk. The
  // count of 1 covers both runs, so the second one sent no request for the list.
  RunDownload();
  EXPECT_EQ(server.Requests("/list.csv"), 1);
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);
}

TEST_F(CloudLevelDownloadTest, SevenDownloadsRunSixAtOnceThenTheSeventh) {
  std::vector<Level> levels;
  for (int i = 1; i <= 7; ++i) levels.push_back({"level" + std::to_string(i), "bytes " + std::to_string(i)});
  Publish(levels);
  server.HoldUntilInFlight(7, 1000);  // a client starting all seven would show seven here
  RunDownload();
  // Six levels form the full group inside the loop; the seventh is started afterwards and awaited
  // alone.
  EXPECT_EQ(server.MaxInFlight(), 6);
  for (const Level& level : levels) EXPECT_EQ(Read(LevelFile(level.name)), level.bytes) << level.name;
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);
}

TEST_F(CloudLevelDownloadTest, ARowNamingAPathWritesNothingOutsideTheFolder) {
  server.Serve("/files/evil", "evil bytes");
  const std::string evilUrl = Encode(server.Url("/files/evil"));
  std::string rows;
  // Parent steps, an absolute path, a backslash, a drive prefix and a bare ".." must all be turned
  // down as file names.
  for (const char* name : {"../x", "../../escaped", "/tmp/abs", "a\\b", "C:evil", ".."}) {
    rows += std::string(name) + "," + evilUrl + "," + Md5("evil bytes") + "\n";
  }
  Publish({{"good", "good bytes"}}, rows);
  RunDownload();
  // The name is checked before a download is created, so the address of a refused row is not even
  // asked for.
  EXPECT_EQ(server.Requests("/files/evil"), 0);
  // From a level folder two deep, such as Levels/Individual, "../x" would land in Levels/x.dat and
  // "../../escaped" in escaped.dat of the data folder.
  EXPECT_FALSE(fs::exists(dataFolder.path() / "Levels" / "x.dat"));
  EXPECT_FALSE(fs::exists(dataFolder.path() / "escaped.dat"));
  EXPECT_EQ(Read(LevelFile("good")), "good bytes");
  // Refused rows are not counted as missing downloads, so the list is still marked.
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);
}

TEST_F(CloudLevelDownloadTest, AFailedRowIsReportedWhileTheOthersArriveAndTheListStaysUnmarked) {
  struct Case {
    const char* name;
    int status;
    int expectedRequests;  // a client error is final; a server error is retried, a bounded number of times
  };
  // Four requests for the 503 are the first try and three retries.
  const Case cases[] = {{"not found", 404, 1}, {"server error", 503, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case fetched, so "first" and "last" have to arrive again.
    fs::remove_all(LevelFolder());
    log.Clear();
    // A name for each status keeps the request counts of the two cases apart.
    const std::string bad = std::string("bad") + std::to_string(c.status);
    // The failing row stands in the middle, to show that rows both before and after it still
    // arrive.
    Publish({{"first", "one"}, {bad, "never served"}, {"last", "three"}});
    server.Serve("/files/" + bad, "nope", c.status);
    RunDownload();
    EXPECT_EQ(server.Requests("/files/" + bad), c.expectedRequests);
    EXPECT_EQ(Read(LevelFile("first")), "one");
    EXPECT_EQ(Read(LevelFile("last")), "three");
    EXPECT_FALSE(fs::exists(LevelFile(bad)));
    EXPECT_TRUE(log.ContainsPart("Cannot download " + bad + ".dat"));
    EXPECT_EQ(Stored(), "");
  }
}

TEST_F(CloudLevelDownloadTest, AWrongDownloadKeepsTheOldGoodCopy) {
  Publish({{"level", "the right bytes"}});
  Place("level", "the old good copy");
  // Replaces the served bytes only; the list keeps the MD5 of the right ones, so the download
  // arrives but fails its check.
  server.Serve("/files/level", "tampered bytes");
  RunDownload();
  EXPECT_EQ(Read(LevelFile("level")), "the old good copy");
  EXPECT_TRUE(log.ContainsPart("does not match its checksum"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(LevelFolder())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"level.dat"});  // no temporary file left behind
  EXPECT_EQ(Stored(), "");
}

TEST_F(CloudLevelDownloadTest, AMalformedListIsLoggedAndProcessedAgainLater) {
  struct Case {
    const char* name;
    std::string rows;
    const char* logged;
  };
  // The first row fails the field count. The second has three fields and a valid name, so it gets
  // as far as DecodeURL, whose exception ends the list.
  const Case cases[] = {
      {"two fields", "short,row\n", "fewer than three fields"},
      {"an address that does not decipher", "name,not-base64!,0123\n", "The remote level list failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // A value is stored first, so the empty one found afterwards shows that it was cleared and not
    // merely never set.
    engine::Prefs::SetString(config.LevelConfigKey, "older");
    Publish({}, c.rows);
    RunDownload();
    EXPECT_TRUE(log.ContainsPart(c.logged)) << c.logged;
    EXPECT_EQ(Stored(), "");
  }
}

TEST_F(CloudLevelDownloadTest, AListThatDoesNotArriveCheckedIsNotReadAndItsChecksumNotStored) {
  // The list processed at an earlier start is still on disk; it names a level
  // that is missing now, so reading it again would fetch that level.
  server.Serve("/files/old", "old level");
  const std::string oldList = "name,url,md5\nold," + Encode(server.Url("/files/old")) + "," + Md5("old level") + "\n";
  fs::create_directories(dataFolder.path() / config.LevelConfigPath);
  ASSERT_TRUE(engine::WriteFileAtomic(dataFolder.path() / config.LevelConfigPath / "XYZ.csv", oldList).Ok());
  // Within the loop only this list's MD5 is used; its text is served at the end.
  const std::string newList = "name,url,md5\nnew," + Encode(server.Url("/files/new")) + "," + Md5("new level") + "\n";
  struct Case {
    const char* name;
    std::string served;
    int status;
  };
  // One case fails by status, the other arrives with status 200 but with bytes that do not match
  // the configured MD5.
  const Case cases[] = {{"not found", "gone", 404}, {"another list than its checksum names", oldList, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // As after a finished run of the old list. It differs from the configured checksum, so the run
    // does not stop at the first check.
    engine::Prefs::SetString(config.LevelConfigKey, Md5(oldList));
    server.Serve("/list.csv", c.served, c.status);
    config.LevelConfigFileURL = Encode(server.Url("/list.csv"));
    config.LevelConfigFileChecksum = Md5(newList);
    RunDownload();
    EXPECT_EQ(server.Requests("/files/old"), 0);
    EXPECT_NE(Stored(), config.LevelConfigFileChecksum);
    EXPECT_TRUE(log.ContainsPart("The remote level list did not arrive"));
    EXPECT_EQ(Read(dataFolder.path() / config.LevelConfigPath / "XYZ.csv"), oldList);
  }

  // Once the right list is served it is read and marked.
  server.Serve("/list.csv", newList);
  server.Serve("/files/new", "new level");
  RunDownload();
  EXPECT_EQ(Read(LevelFile("new")), "new level");
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);
}

TEST_F(CloudLevelDownloadTest, FolderNamesThatLeaveTheDataFolderAreRefused) {
  // The data folder one level down, so a name with ".." lands in the fixture's folder.
  const fs::path inner = dataFolder.path() / "inner";
  const fs::path elsewhere = dataFolder.path() / "elsewhere";  // an absolute name points here
  fs::create_directories(elsewhere);
  engine::DataFolder::SetPath(inner);
  // Read anew after the switch to the other data folder.
  engine::Prefs::Reload();
  struct Case {
    std::string levelDataPath;
    std::string levelConfigPath;
  };
  // The level path is tried with a parent step, a climb out from inside, an absolute path and an
  // empty name; the list path then with a parent step and an absolute path.
  const Case cases[] = {
      {"../escaped", "Levels"},          {"Levels/../../escaped", "Levels"}, {elsewhere.string(), "Levels"},
      {"", "Levels"},                    {"Levels/Individual", "../escaped"}, {"Levels/Individual", elsewhere.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelDataPath + " | " + c.levelConfigPath);
    log.Clear();
    Publish({{"level", "level bytes"}});
    config.LevelDataPath = c.levelDataPath;
    config.LevelConfigPath = c.levelConfigPath;
    RunDownload();
    // The total runs over all the cases so far, so none of them may have sent a request, not even
    // for the list.
    EXPECT_EQ(server.TotalRequests(), 0);
    EXPECT_TRUE(log.ContainsPart("refused LevelDataPath '" + c.levelDataPath + "', LevelConfigPath '" + c.levelConfigPath + "'"));
    EXPECT_EQ(Stored(), "");
  }
  // This is where "../escaped" leads when it starts from the inner folder.
  EXPECT_FALSE(fs::exists(dataFolder.path() / "escaped"));
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(CloudLevelDownloadTest, AHeaderOnlyListDownloadsNothingAndIsMarked) {
  Publish({});
  RunDownload();
  // The single request is for the list itself; with no downloads to wait for, it counts as
  // complete.
  EXPECT_EQ(server.TotalRequests(), 1);
  EXPECT_EQ(Stored(), config.LevelConfigFileChecksum);
}

TEST_F(CloudLevelDownloadTest, TheDebugListFetchesLevelsByNumberOnce) {
  server.Serve("/files/d1", "debug one");
  // Debug rows have two fields and plain addresses, so nothing is encoded here.
  server.Serve("/debug.csv", "name,url\nLevel1," + server.Url("/files/d1") + "\n");
  manager->SetOverrideDebugLevelConfig(server.Url("/debug.csv"));
  RunDownload();
  const fs::path target = LevelFile(engine::crypto::Md5Hex(engine::crypto::AsBytes("Level1")));
  // RunDownload can end before the file is there, because debug downloads are not awaited; the
  // test has to wait for the file on its own.
  ASSERT_TRUE(StepUntil(engine, [&] { return fs::exists(target); }));
  EXPECT_EQ(Read(target), "debug one");
  EXPECT_TRUE(PrefsExtension::GetBool(QDCloudDataManager::kFetchDebugLevelConfigStatus));
  // The flag from the first run ends this one before it asks for the list, so the count stays at
  // 1.
  RunDownload();
  EXPECT_EQ(server.Requests("/debug.csv"), 1);
}

TEST_F(CloudLevelDownloadTest, TheDebugOverrideWithoutAnAddressTurnsItselfOff) {
  // The override is on, but no address has been stored for it.
  PrefsExtension::SetBool(config.DebugLevelConfigKey, true);
  engine::Prefs::SetString(config.LevelConfigKey, "processed");
  RunDownload();
  EXPECT_FALSE(PrefsExtension::GetBool(config.DebugLevelConfigKey));
  EXPECT_EQ(Stored(), "");
  // The regular list is not fetched in this run either; that is left to the next one.
  EXPECT_EQ(server.TotalRequests(), 0);
}

}  // namespace
