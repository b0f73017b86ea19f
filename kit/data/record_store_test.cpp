/*
 * Drives saved records through a full round trip: a save is queued, the shared writer is drained,
 * and the file is then deciphered directly or loaded while the engine is stepped. Broken, partial
 * and out-of-range files go the same way to show what a failed load leaves behind. One test
 * restarts this executable as a child and kills it while it saves. The remaining suites call the
 * cipher, the key settings, the data paths, the hashing and the prefs directly. The cached key and
 * the environment are shared by the whole process, so tests that change them put them back before
 * they end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/crypto/crypto.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/settings.hpp"
#include "kit/data/const.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/security_extensions.hpp"
#include "kit/data/user_data.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace ZIDeroRor::Data;
using record_test::DatJson;
using record_test::Drain;
using record_test::WriteDat;

// Declared by hand because POSIX leaves this declaration to the program; the kill test copies it
// for its child.
extern char** environ;

namespace {

// A second record class, to show the file name follows the asset name only.
class UserSample : public QDDataAsset<UserSample> {
 public:
  int Value = 0;
  std::string Text;
  // The kill test relies on the default name: child and parent each build a UserSample with it and
  // so reach the same file.
  explicit UserSample(std::string name = "UserSample") : QDDataAsset(std::move(name)) {}
};
// The order here is the order in the JSON, after the base's IsInited, and tests compare that JSON
// as whole strings.
VELMORA_FIELDS_WITH_BASE(UserSample, QDDataAsset<UserSample>, Value, Text)

using RecordStoreTest = EngineFixture;

// Compared character for character, so field order and item order both count. The range test also
// searches it for fragments to replace, so an edit here may need the same edit there.
constexpr const char* kResetJson =
    R"({"IsInited":true,"Session":0,"Items":[{"Type":1,"Amount":0},{"Type":5,"Amount":0},{"Type":2,"Amount":0},)"
    R"({"Type":3,"Amount":0},{"Type":4,"Amount":0},{"Type":10,"Amount":0}],"CurrentLevel":1,"InterAdsWatched":0,)"
    R"("RewardAdsWatched":0,"Chapter":1,"IsFirstTry":true,"DataVersion":0,"RandomSeed":0})";

// The coroutine holds only the pointer, so the record must outlive the task. An exception from
// Load passes through the await and faults this task.
engine::Task<void> LoadInto(UserData* record) { co_await record->Load(); }

}  // namespace

TEST_F(RecordStoreTest, SavedRecordIsCiphertextOfItsFieldsInOrderAndLoadsBack) {
  // Authored() supplies the starting values kResetJson expects, such as CurrentLevel 1; a record
  // built from a name alone has 0, which the range test uses.
  UserData record = UserData::Authored();
  record.Init();
  record.Save();
  // Save only queues the bytes, so the file can be checked only once the writer has finished.
  Drain();

  const std::filesystem::path file = dataFolder.path() / (ObfuscationHelper::HashMD5("UserData") + ".dat");
  EXPECT_EQ(record.FilePath(), file.string());
  EXPECT_EQ(DatJson(file), kResetJson);
  const std::size_t jsonSize = std::string(kResetJson).size();
  // PKCS7 adds 1 to 16 bytes, so the size is the next multiple of 16 above the text's length. A
  // stored IV or header would make the file longer than this.
  EXPECT_EQ(record_test::FileBytes(file).size(), (jsonSize / 16 + 1) * 16) << "raw ciphertext, nothing else";

  record.Session = 4;
  record.Items[0].Amount = 2147483647;
  record.Items.emplace_back(ItemType::InfiniteHeart, 30);
  record.CurrentLevel = 12;
  // This is 2^64-1, and DataVersion below is 2^63-1. Both lie far above 2^53, so they come back
  // exact only if the JSON code does not pass them through a double.
  record.RewardAdsWatched = 18446744073709551615ull;
  record.IsFirstTry = false;
  record.DataVersion = 9223372036854775807;
  record.Save();
  Drain();

  UserData loaded;
  int completions = 0;
  loaded.OnCompleteLoadData.Add([&completions] { ++completions; });
  auto task = LoadInto(&loaded);
  ASSERT_TRUE(record_test::Finish(engine, task));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(completions, 1);
  // Init is not called on this record; IsInited is a saved field, so the load brings it back.
  EXPECT_TRUE(loaded.IsInited);
  EXPECT_EQ(loaded.Session, 4);
  EXPECT_EQ(loaded.Items, record.Items);
  EXPECT_EQ(loaded.CurrentLevel, 12);
  EXPECT_EQ(loaded.RewardAdsWatched, 18446744073709551615ull);
  EXPECT_FALSE(loaded.IsFirstTry);
  EXPECT_EQ(loaded.DataVersion, 9223372036854775807);
}

// Each hostile value of a saved field: the record is refused whole, its file
// kept aside as a damaged one, and the record keeps the values it had (a
// fresh start); the log names the field, never a text.
TEST_F(RecordStoreTest, ARecordOutsideItsRangesIsKeptAsideAndTheRecordStartsFresh) {
  // The huge list is spliced in as "Items":[1000 items],"Ignored":[ so that the original six items
  // end up in the array called Ignored and the text stays well-formed JSON.
  std::string hugeList = "[";
  for (int i = 0; i < 1000; ++i) hugeList += std::string(i ? "," : "") + R"({"Type":1,"Amount":1})";
  hugeList += "]";
  struct Case {
    const char* name;
    std::string from, to;
  };
  // Each replacement is still valid JSON, so the refusal has to come from the field's value and
  // not from the parser. The text value doubles as a marker that the log check below searches for.
  const Case cases[] = {
      {"negative coins", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":-500})"},
      {"INT_MIN coins", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":-2147483648})"},
      {"INT64_MAX coins", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":9223372036854775807})"},
      {"1e308 coins", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":1e308})"},
      {"coins as a text", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":"TOPSECRETKEY42"})"},
      {"coins as a list", R"({"Type":1,"Amount":0})", R"({"Type":1,"Amount":[]})"},
      {"a negative level", R"("CurrentLevel":1)", R"("CurrentLevel":-1)"},
      {"a negative session count", R"("Session":0)", R"("Session":-2147483648)"},
      {"a huge list of items", R"("Items":[)", R"("Items":)" + hugeList + R"(,"Ignored":[)"},
      {"a negative version", R"("DataVersion":0)", R"("DataVersion":-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a "Cannot load" line from an earlier case would satisfy the log check of a
    // later one.
    log.Clear();
    std::string json = kResetJson;
    // Guards the replace below, which would throw out_of_range if the fragment were not found.
    ASSERT_NE(json.find(c.from), std::string::npos);
    json.replace(json.find(c.from), c.from.size(), c.to);
    // Each case has its own asset name and so its own file, which is why the first damaged copy
    // ends in -1 every time.
    UserData record(c.name);
    record.Init();
    WriteDat(record.FilePath(), json);
    auto task = LoadInto(&record);
    ASSERT_TRUE(record_test::Finish(engine, task));
    EXPECT_TRUE(task.IsFaulted());
    // The file holds CurrentLevel 1 in all cases but the negative level, so a 0 here shows that
    // the valid fields were not applied either.
    EXPECT_EQ(record.CurrentLevel, 0) << "the record keeps the values it had";
    EXPECT_EQ(record.Items, UserData::DefaultItems());
    EXPECT_TRUE(std::filesystem::exists(record.FilePath() + ".damaged-1"));
    EXPECT_FALSE(log.ContainsPart("TOPSECRET"));
    EXPECT_TRUE(log.ContainsPart("Cannot load")) << "named in the log";
  }
}

TEST_F(RecordStoreTest, FileNameFollowsTheAssetNameOnly) {
  UserSample a("Alpha"), b("Beta");
  UserData alsoAlpha("Alpha");
  EXPECT_NE(a.GetFilePath(), b.GetFilePath());
  // Two record classes given the same name share one file, so asset names must be unique across
  // all record types, not just within one.
  EXPECT_EQ(a.GetFilePath(), alsoAlpha.GetFilePath());
  EXPECT_EQ(UserSample::GenerateUniqueHash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(RecordStoreTest, MissingEmptyOrPartialFilesKeepTheRecordsValues) {
  struct Case {
    const char* name;
    bool writeFile;
    const char* json;  // null: an empty file
  } cases[] = {
      {"no file", false, nullptr},
      {"empty file", true, nullptr},
      {"json without Text", true, R"({"Value":9})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserSample record(c.name);
    record.Value = 1;
    record.Text = "kept";
    if (c.writeFile && c.json == nullptr) {
      // Written past the record, since Save would put ciphertext there. Zero bytes are no valid
      // ciphertext, yet the load treats such a file like a missing one.
      ASSERT_TRUE(engine::WriteFileAtomic(record.FilePath(), "").Ok());
    }
    if (c.writeFile && c.json != nullptr) WriteDat(record.FilePath(), c.json);
    int completions = 0;
    record.OnCompleteLoadData.Add([&completions] { ++completions; });
    auto task = record.Load();
    ASSERT_TRUE(record_test::Finish(engine, task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The event is raised even when there was nothing to read, so listeners can count on it after
    // every load that does not fail.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(record.Value, c.json ? 9 : 1);
    EXPECT_EQ(record.Text, "kept");
  }
}

TEST_F(RecordStoreTest, DamagedFileFailsTheLoadAndIsKeptAside) {
  // The cases fail at different stages. The first is 21 bytes, not a whole number of 16-byte
  // blocks; the second was enciphered under another key; the third deciphers to good JSON whose
  // Value has the wrong type. All must surface as the same DataLoadError.
  struct Case {
    const char* name;
    engine::Bytes bytes;
  } cases[] = {
      {"not ciphertext", engine::crypto::ToBytes("not ciphertext at all")},
      {"wrong key", AES::QDFileSecurity::Encrypt(R"({"Value":9})", "0123456789abcdef0123456789abcdef",
                                                 CONST::IV_KEY())},
      {"not the record", AES::QDFileSecurity::Encrypt(R"({"Value":"nine"})", CONST::GetSecretKey(),
                                                      CONST::IV_KEY())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    UserSample record(c.name);
    record.Value = 1;
    ASSERT_TRUE(engine::WriteFileAtomic(record.FilePath(), c.bytes).Ok());
    int completions = 0;
    record.OnCompleteLoadData.Add([&completions] { ++completions; });
    auto task = record.Load();
    ASSERT_TRUE(record_test::Finish(engine, task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Error()), DataLoadError);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(record.Value, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.ContainsPart("Cannot load " + std::string(c.name)));

    const std::string aside = record.FilePath() + ".damaged-1";
    // The damaged file is moved, not copied, which leaves its path free for the save below.
    EXPECT_FALSE(std::filesystem::exists(record.FilePath()));
    EXPECT_EQ(record_test::FileBytes(aside), c.bytes);
    record.Save();
    Drain();
    EXPECT_EQ(record_test::FileBytes(aside), c.bytes) << "the next save leaves the damaged file alone";
  }
}

TEST_F(RecordStoreTest, TryOverwriteDataAppliesWholeTextsOnly) {
  UserSample record;
  record.Value = 1;
  record.Text = "kept";
  EXPECT_FALSE(record.TryOverwriteData(""));
  EXPECT_FALSE(record.TryOverwriteData(R"({"Value": 5, "Text": )"));
  // Value comes before the bad Text, so a reader that applied fields as it went would already have
  // set it to 5.
  EXPECT_FALSE(record.TryOverwriteData(R"({"Value": 5, "Text": 7})")) << "a wrong type changes no field";
  // Three texts were refused but only two errors are logged, because an empty text returns false
  // silently.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
  EXPECT_EQ(record.Value, 1);
  // Draining first makes the next check meaningful: a wrongly queued write would have reached the
  // disk by now.
  Drain();
  EXPECT_FALSE(std::filesystem::exists(record.FilePath())) << "nothing was written";

  EXPECT_TRUE(record.TryOverwriteData(R"({"Value": 5})"));
  EXPECT_EQ(record.Value, 5);
  EXPECT_EQ(record.Text, "kept");
  Drain();
  // IsInited is false because Init was never called; saving works without it, since FilePath()
  // works out the path on first use.
  EXPECT_EQ(DatJson(record.FilePath()), R"({"IsInited":false,"Value":5,"Text":"kept"})");
}

TEST_F(RecordStoreTest, ManySavesThenADrainLeaveTheLastState) {
  UserSample record;
  // Holding the writer back lets the requests for one file pile up, so the test exercises the rule
  // that the last one wins and does not depend on thread timing.
  engine::BackgroundWriter::Shared().Suspend();
  for (int i = 1; i <= 200; ++i) {
    record.Value = i;
    record.Text = "state " + std::to_string(i);
    record.Save();
  }
  record.Value = -1;  // changed after the last save: not on disk
  Drain();
  EXPECT_EQ(DatJson(record.FilePath()), R"({"IsInited":false,"Value":200,"Text":"state 200"})");
}

TEST_F(RecordStoreTest, DeleteDataFolderRemovesOnlyTheRecordsFile) {
  UserSample record;
  record.Save();
  Drain();
  const std::filesystem::path other = dataFolder.path() / "other.dat";
  ASSERT_TRUE(engine::WriteFileAtomic(other, "x").Ok());
  // Despite its name, this deletes the record's own file and not the folder, so the neighbouring
  // file must survive.
  record.DeleteDataFolder();
  EXPECT_FALSE(record.IsFileExist());
  EXPECT_TRUE(std::filesystem::exists(other));
  // The line names the class, not the asset; here both happen to read UserSample.
  EXPECT_TRUE(log.Contains("<color=yellow>Save file of UserSample was deleted at path: " + record.FilePath() +
                           "</color>"));
}

// The child side of the kill test: saves a record over and over, each time a
// consistent state (Text is the decimal of Value), until it is killed.
TEST(RecordKillChild, SavesUntilKilled) {
  const char* folder = std::getenv("VELMORA_RECORD_KILL_CHILD");
  // In an ordinary run the variable is unset and the test must stop here, because the loop below
  // has no end.
  if (folder == nullptr) GTEST_SKIP() << "runs only as the child of the kill test";
  // Must come before the first Save, which works out the file path and keeps it. The folder is the
  // parent's, so both processes use one file.
  engine::DataFolder::SetPath(folder);
  UserSample record;
  record.Value = 1;
  record.Text = "1";
  record.Save();
  // The parent may kill at any moment after "ready", so the first complete record has to be on
  // disk before that is printed.
  engine::BackgroundWriter::Shared().Drain();
  ::write(STDOUT_FILENO, "ready\n", 6);
  for (int i = 2;; ++i) {
    record.Value = i;
    record.Text = std::to_string(i);
    record.Save();
  }
}

TEST_F(RecordStoreTest, KilledMidSaveLeavesOneWholeRecord) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, and the child drops the read end,
  // which only the parent uses.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string env = "VELMORA_RECORD_KILL_CHILD=" + dataFolder.path().string();
  // The vector borrows its pointers from environ and from env, so env must stay alive until the
  // spawn returns. The closing null marks the end of the list.
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  envp.push_back(const_cast<char*>(env.c_str()));
  envp.push_back(nullptr);
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  // Limits the child to the saving test; unfiltered, it would run the kill test too and spawn
  // children of its own.
  std::string filter = "--gtest_filter=RecordKillChild.SavesUntilKilled";
  char* argv[] = {exe.data(), filter.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  // Blocks until the child has its first record on disk and is saving again.
  std::string seen;
  // The test runner prints to the same output, so the marker is searched for in everything read.
  // As the parent has closed its own write end, a child that dies early ends the read with 0
  // instead of blocking forever.
  char c = 0;
  while (seen.find("ready\n") == std::string::npos && ::read(out[0], &c, 1) == 1) seen += c;
  ASSERT_NE(seen.find("ready\n"), std::string::npos) << seen;
  ::kill(child, SIGKILL);
  // Waiting reaps the child and makes sure it is gone before its file is read.
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out[0]);
  EXPECT_TRUE(WIFSIGNALED(status));

  UserSample read;
  auto task = read.Load();
  ASSERT_TRUE(record_test::Finish(engine, task));
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << "the file deciphers and reads";
  // Value 1 was on disk before the kill, so any older or missing state is a failure. A matching
  // Text shows that both fields come from the same save.
  EXPECT_GE(read.Value, 1);
  EXPECT_EQ(read.Text, std::to_string(read.Value));
}

TEST(QDFileSecurityTest, CiphertextLengthIsThePaddedTextLength) {
  const std::string key = "0123456789abcdef0123456789abcdef", iv = "fedcba9876543210";
  // Padding is added even when the text fills its blocks: 15 bytes pad to 16, but 16 bytes take a
  // whole extra block and give 32.
  for (const auto& [length, expected] : {std::pair{1, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}}) {
    const std::string text(length, 'x');
    const engine::Bytes bytes = AES::QDFileSecurity::Encrypt(text, key, iv);
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(expected)) << length;
    EXPECT_EQ(AES::QDFileSecurity::Decrypt(bytes, key, iv), text);
  }
  const engine::Bytes withMark = AES::QDFileSecurity::Encrypt("\xEF\xBB\xBF{}", key, iv);
  EXPECT_EQ(AES::QDFileSecurity::Decrypt(withMark, key, iv), "{}") << "a byte-order mark is honoured";
}

TEST(QDFileSecurityTest, MissingArgumentsAreNamedInOrder) {
  // A call that throws nothing yields "none", which fails the comparison; any other exception type
  // escapes and fails the test.
  const auto paramOf = [](auto call) -> std::string {
    try {
      call();
    } catch (const AES::MissingArgumentError& error) {
      return error.ParamName();
    }
    return "none";
  };
  const engine::Bytes some{1, 2, 3};
  EXPECT_EQ(paramOf([] { AES::QDFileSecurity::Encrypt("", "", ""); }), "plainText");
  EXPECT_EQ(paramOf([] { AES::QDFileSecurity::Encrypt("x", "", ""); }), "Key");
  EXPECT_EQ(paramOf([] { AES::QDFileSecurity::Encrypt("x", "k", ""); }), "IV");
  EXPECT_EQ(paramOf([] { AES::QDFileSecurity::Decrypt({}, "", ""); }), "cipherText");
  EXPECT_EQ(paramOf([&] { AES::QDFileSecurity::Decrypt(some, "", "i"); }), "Key");
  EXPECT_EQ(paramOf([&] { AES::QDFileSecurity::Decrypt(some, "k", ""); }), "IV");
  // All arguments are present, so the checks pass and the cipher itself rejects the input: three
  // bytes are not a full block.
  EXPECT_THROW(AES::QDFileSecurity::Decrypt(some, "0123456789abcdef", "fedcba9876543210"),
               engine::crypto::CryptoError);
}

TEST(KitKeyTest, KeyComesFromTheSettingsAndBadSettingsNameOnlyTheSetting) {
  CONST::ForgetSecretKey();
  const std::string key = CONST::GetSecretKey();
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(CONST::IV_KEY().size(), 16u);
  // The key text deciphers to the key under the save password.
  const std::string keyText = *engine::Settings::Text(CONST::kKeyTextSetting);
  // The 32-byte key pads to 48 bytes of ciphertext, and Base64 turns every 3 bytes into 4
  // characters: 48 / 3 * 4 = 64.
  EXPECT_EQ(keyText.size(), 64u);
  EXPECT_EQ(AES::QDFileSecurity::Decrypt(engine::crypto::Base64Decode(keyText), CONST::SavePassword(),
                                         CONST::IV_KEY()),
            key);
  const std::string text = "level file";
  EXPECT_EQ(ZIDeroRor::Extentions::SecurityExtensions::Decrypt(ZIDeroRor::Extentions::SecurityExtensions::Encrypt(text)),
            text);

  // A wrong save password is reported under cipher_key_text, because it shows only when that text
  // is deciphered with it.
  struct Case {
    const char* variable;
    const char* value;
    const char* setting;
  } cases[] = {
      {"VELMORA_CIPHER_KEY_TEXT", "c2hvcnQ=", "cipher_key_text"},
      {"VELMORA_SAVE_PASSWORD", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "cipher_key_text"},
      {"VELMORA_CIPHER_IV", "tooShort", "cipher_iv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    ::setenv(c.variable, c.value, 1);
    // The key cached by the previous read would otherwise be returned and hide the changed
    // variable.
    CONST::ForgetSecretKey();
    try {
      CONST::GetSecretKey();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.setting), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find(c.value), std::string::npos) << "the value is never shown";
    }
    ::unsetenv(c.variable);
  }
  // With the variables gone, a fresh read must give the first key again, which also leaves a
  // usable key cached for later tests.
  CONST::ForgetSecretKey();
  EXPECT_EQ(CONST::GetSecretKey(), key);
}

TEST(KitKeyTest, TheKeyIsKeptUntilTheSettingsReload) {
  CONST::ForgetSecretKey();
  const std::string key = CONST::GetSecretKey();
  ::setenv("VELMORA_CIPHER_KEY_TEXT", "c2hvcnQ=", 1);
  EXPECT_EQ(CONST::GetSecretKey(), key);  // the cached key, the settings not read again
  EXPECT_EQ(CONST::GetFileCipher().iv, CONST::IV_KEY());
  // Reloading the settings also drops the cached key, so the next call reads the changed variable
  // and throws.
  engine::Settings::Reload();
  EXPECT_THROW(CONST::GetSecretKey(), std::runtime_error);
  ::unsetenv("VELMORA_CIPHER_KEY_TEXT");
  // The variable must be unset before this reload, or the bad text would be picked up again.
  engine::Settings::Reload();
  EXPECT_EQ(CONST::GetSecretKey(), key);
}

TEST(KitConstTest, DataPathsByKind) {
  EXPECT_EQ(CONST::GetDataPath(DataType::UserData), "Data/UserData");
  EXPECT_EQ(CONST::GetDataPath(DataType::UserTheme), "CollectionData");
  EXPECT_EQ(CONST::GetDataPath(DataType::UserHeart), "UserHeart");
  // Kinds without a path, including a value outside the enum, give an empty string and do not
  // throw, so callers have to check for it.
  EXPECT_EQ(CONST::GetDataPath(DataType::RoadRace), "");
  EXPECT_EQ(CONST::GetDataPath(DataType::None), "");
  EXPECT_EQ(CONST::GetDataPath(static_cast<DataType>(99)), "");
}

TEST(ObfuscationHelperTest, HashAndXor) {
  EXPECT_EQ(ObfuscationHelper::HashMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ObfuscationHelper::HashMD5("Level1").size(), 32u);
  EXPECT_EQ(ObfuscationHelper::GetHexChar(9), '9');
  EXPECT_EQ(ObfuscationHelper::GetHexChar(10), 'a');

  EXPECT_EQ(ObfuscationHelper::XorObfuscate(u"", u""), u"") << "an empty input needs no key";
  EXPECT_THROW(ObfuscationHelper::XorObfuscate(u"abc", u""), AES::MissingArgumentError);
  const std::u16string input = u"Velmora \u00e9\u4e2d";
  const std::u16string once = ObfuscationHelper::XorObfuscate(input, u"key");
  EXPECT_EQ(once.size(), input.size());
  EXPECT_EQ(once[0], static_cast<char16_t>(u'V' ^ u'k'));
  // The key has three units, so index 3 wraps to 3 % 3 = 0 and meets 'k' again.
  EXPECT_EQ(once[3], static_cast<char16_t>(u'm' ^ u'k')) << "the key repeats";
  // XOR undoes itself, so the same call with the same key restores the input.
  EXPECT_EQ(ObfuscationHelper::XorObfuscate(once, u"key"), input);
}

TEST_F(RecordStoreTest, PrefsBooleansAndObjects) {
  engine::Prefs::SetInt("two", 2);
  // The stored 2 counts as false even though the default passed is true; the default applies only
  // to a missing key.
  EXPECT_FALSE(PrefsExtension::GetBool("two", true)) << "only 1 is true";
  EXPECT_TRUE(PrefsExtension::GetBool("missing", true));
  EXPECT_FALSE(PrefsExtension::GetBool("missing"));
  PrefsExtension::SetBool("flag", true);
  EXPECT_EQ(engine::Prefs::GetInt("flag"), 1);

  const Item fallback(ItemType::Coin, 7);
  engine::Prefs::SetString("empty", "");
  EXPECT_EQ(PrefsExtension::GetT("empty", fallback), fallback);
  EXPECT_EQ(PrefsExtension::GetT("absent", fallback), fallback);
  PrefsExtension::SetT("item", Item(ItemType::Star, 3));
  // The enum is stored as its number, Star being 10, so renumbering ItemType would change the
  // meaning of saved prefs.
  EXPECT_EQ(engine::Prefs::GetString("item"), R"({"Type":10,"Amount":3})");
  EXPECT_EQ(PrefsExtension::GetT<Item>("item"), Item(ItemType::Star, 3));
  engine::Prefs::SetString("broken", "{");
  EXPECT_EQ(PrefsExtension::GetT("broken", fallback), fallback);
  // Empty, absent and broken texts all return the fallback, but only the broken one is logged.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}
