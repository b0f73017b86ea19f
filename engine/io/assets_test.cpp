/*
 * Checks the engine's file-backed lookups against real files: resources, shared configs, keyed
 * assets, labels, settings and the two folder locators. Put writes a small assets tree under the
 * test's data folder, SetUp points AssetsFolder at it, and TearDown clears that choice again.
 * Asset loads need RunUntilDone before their result can be read, while the other lookups answer in
 * the call itself. Environment variables, the working folder and the chosen folders belong to the
 * whole process, so a test that changes them must put them back.
 */
#include "engine/io/assets.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/assets_folder.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/resources.hpp"
#include "engine/io/settings.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

// An environment variable set for the scope, then restored.
class ScopedEnv {
 public:
  // Takes a null value to mean that the variable is removed for the scope. The old value is copied
  // before the change, because the pointer from getenv may not survive a later setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  // Empty when the variable did not exist, which differs from one set to an empty text: the first
  // is unset again, the second is set back.
  std::optional<std::string> old_;
};

// A small assets folder of the test's own, inside its data folder.
class AssetsTest : public EngineFixture {
 protected:
  // Runs after the base class is constructed, so dataFolder already has its path here.
  std::filesystem::path root = dataFolder.path() / "assets";

  void SetUp() override { AssetsFolder::SetPath(root); }
  // An empty path takes the choice back, so the next lookup searches for the folder by itself.
  void TearDown() override { AssetsFolder::SetPath({}); }

  // The ASSERT leaves Put alone when it fails; the calling test is marked as failed but runs on.
  void Put(const std::string& relative, std::string_view content) {
    ASSERT_TRUE(WriteFileAtomic(root / relative, content).Ok());
  }
  // Reads finish on the writer's thread in real time; once it is drained their
  // completions are posted, and the next Step runs them.
  template <typename T>
  bool RunUntilDone(const Task<T>& task) {
    BackgroundWriter::Shared().Drain();
    Step();
    return task.IsCompleted();
  }
};

}  // namespace

TEST_F(AssetsTest, ResourcesLoadByPathFromJsonFiles) {
  Put("resources/Config/VersionControlConfig.json", R"({"version":3})");
  // The caller leaves out both the "resources" folder and the ".json" ending.
  EXPECT_EQ(Resources::LoadText("Config/VersionControlConfig"), R"({"version":3})");
  EXPECT_TRUE(Resources::Exists("Config/VersionControlConfig"));
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

  EXPECT_EQ(Resources::LoadText("Config/Missing"), std::nullopt);
  EXPECT_TRUE(log.Contains("Resource not found: Config/Missing"));
}

TEST_F(AssetsTest, ResourcePathsThatLeaveTheFolderAreRefused) {
  // This file lies one folder above "resources", so "../secret" would reach a real file. A nullopt
  // for it therefore cannot come from the file being absent.
  Put("secret.json", "{}");
  for (const char* path : {"", "../secret", "Config/../../secret", "/etc/passwd", "Config//X", "./X", "a\\b", "Config/"}) {
    SCOPED_TRACE(path);
    // Without this, the message for an earlier path would satisfy the check for the next one.
    log.Clear();
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_TRUE(log.ContainsPart("Resource path refused")) << path;
  }
}

namespace {
// A config as a feature reads it: numbers over code defaults.
struct PacingConfig {
  // These values stay wherever the file gives no value, and stand in full when the file does not
  // load.
  int interval = 30;
  int startLevel = 5;
};
VELMORA_FIELDS(PacingConfig, interval, startLevel)
}  // namespace

TEST_F(AssetsTest, ASharedConfigIsOneInstancePerPathWhileHeldAndAuthoredAgainOnceReleased) {
  Put("resources/Config/Pacing.json", R"({"interval":45})");
  std::shared_ptr<PacingConfig> loader = LoadSharedConfig<PacingConfig>("Config/Pacing", "Pacing");
  EXPECT_EQ(loader->interval, 45);
  EXPECT_EQ(loader->startLevel, 5);  // the code default where the file says nothing
  loader->interval = 10;             // what the remote values do at start-up
  std::shared_ptr<PacingConfig> reader = LoadSharedConfig<PacingConfig>("Config/Pacing", "Pacing");
  // The same pointer means that the reader sees the 10 set through the loader, not the 45 in the
  // file.
  EXPECT_EQ(reader.get(), loader.get());
  loader.reset();
  // The pointer returned here dies with the statement, so the reader is again the sole holder and
  // its reset below ends the instance.
  EXPECT_EQ(LoadSharedConfig<PacingConfig>("Config/Pacing", "Pacing")->interval, 10);  // still held by the reader
  reader.reset();
  // Nobody holds the config any more, so the 10 is lost and the file is read anew.
  EXPECT_EQ(LoadSharedConfig<PacingConfig>("Config/Pacing", "Pacing")->interval, 45);
}

TEST_F(AssetsTest, ASharedConfigThatDoesNotLoadIsLoggedAndHoldsTheCodeDefaults) {
  // The JSON stops after the colon, so this file exists but does not parse; the second path below
  // has no file at all.
  Put("resources/Config/Broken.json", R"({"interval":)");
  for (const char* path : {"Config/Broken", "Config/Missing"}) {
    SCOPED_TRACE(path);
    log.Clear();
    const std::shared_ptr<PacingConfig> config = LoadSharedConfig<PacingConfig>(path, "Pacing");
    EXPECT_EQ(config->interval, 30);
    // Counted before the second load, so this covers the first load's message alone.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // A config made of defaults is shared while held, just like one that loaded.
    EXPECT_EQ(LoadSharedConfig<PacingConfig>(path, "Pacing").get(), config.get());
  }
}

TEST_F(AssetsTest, AnAssetLoadsByKeyInALaterStepAndGivesItsBytes) {
  // The length is given because the second byte is zero; without it the string would end after one
  // byte.
  const std::string enciphered("\x8f\x00\x13\xff", 4);
  Put("addressables/Level1.bytes", enciphered);
  Put("addressables/Tutorial/Hand.json", "{\"hand\":1}");

  // The key is the path under "addressables" without its ending, so a file in a subfolder keeps
  // that folder in its key.
  Task<AssetHandle> level = Assets::LoadAsync("Level1");
  Task<AssetHandle> hand = Assets::LoadAsync("Tutorial/Hand");
  // Holds even if the worker has already read the file, since the completion waits for a Step.
  EXPECT_FALSE(level.IsCompleted()) << "read off the main thread";
  ASSERT_TRUE(RunUntilDone(level));
  ASSERT_TRUE(RunUntilDone(hand));

  const AssetHandle handle = level.Result();
  EXPECT_TRUE(handle.IsValid());
  EXPECT_EQ(handle.Key(), "Level1");
  EXPECT_EQ(handle.GetBytes(), Bytes(enciphered.begin(), enciphered.end()));
  EXPECT_EQ(hand.Result().Text(), "{\"hand\":1}");
}

TEST_F(AssetsTest, AHandleReleasesOnReleaseOrWhenItsLastCopyGoes) {
  Put("addressables/Level1.bytes", "one");
  // The count is shared by the whole process, so the test compares with its starting value rather
  // than with zero.
  const std::size_t before = Assets::LiveLoads();
  {
    Task<AssetHandle> task = Assets::LoadAsync("Level1");
    ASSERT_TRUE(RunUntilDone(task));
    AssetHandle handle = task.Result();
    const AssetHandle copy = handle;
    EXPECT_EQ(Assets::LiveLoads(), before + 1) << "copies share one load";
    // Releasing one handle ends the load for its copies too, so the const copy below turns invalid
    // without being touched.
    handle.Release();
    EXPECT_EQ(Assets::LiveLoads(), before);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_THROW((void)copy.GetBytes(), std::logic_error);
  }
  {
    Task<AssetHandle> task = Assets::LoadAsync("Level1");
    ASSERT_TRUE(RunUntilDone(task));
    // No handle was taken from this task, so the result stored inside it is what keeps the load
    // alive.
    EXPECT_EQ(Assets::LiveLoads(), before + 1);
  }
  EXPECT_EQ(Assets::LiveLoads(), before) << "dropping every copy releases";
}

TEST_F(AssetsTest, AnUnknownKeyFailsTheTaskAtOnceWithItsName) {
  Put("addressables/Level1.bytes", "one");
  Task<AssetHandle> task = Assets::LoadAsync("Level9");
  // Neither a Drain nor a Step comes before this check: the key is looked up in the call itself.
  ASSERT_TRUE(task.IsFaulted());
  try {
    (void)task.Result();
    FAIL() << "expected AssetError";
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "Unknown asset key: 'Level9'");
  }
  EXPECT_FALSE(Assets::Contains("Level9"));
  EXPECT_FALSE(Assets::Contains("../Level1"));
}

TEST_F(AssetsTest, LabelsListTheMatchingKeysAndTheIndexFollowsRefresh) {
  Put("addressables/Level1.bytes", "1");
  Put("addressables/Level12.bytes", "12");
  Put("addressables/HeartConfig.json", "{}");
  Put("addressables/.hidden.bytes", "");
  // "Level*" matches by prefix, while "Missing" names no file and simply adds nothing to its
  // label.
  Put("labels.json", R"({"Level": ["Level*"], "Config": ["HeartConfig", "Missing"]})");

  auto keys = [](std::string_view label) {
    std::vector<std::string> result;
    for (const AssetLocation& location : Assets::Locations(label)) result.push_back(location.key);
    return result;
  };
  EXPECT_EQ(keys("Level"), (std::vector<std::string>{"Level1", "Level12"}));
  EXPECT_EQ(keys("Config"), std::vector<std::string>{"HeartConfig"});
  EXPECT_TRUE(keys("None").empty());
  // A file whose name starts with a dot gets no key.
  EXPECT_FALSE(Assets::Contains(".hidden"));

  // The lookups above have already built the index, so this file stays unknown until Refresh.
  Put("addressables/Level2.bytes", "2");
  EXPECT_EQ(keys("Level").size(), 2u) << "the index is kept until refreshed";
  Assets::Refresh();
  // Keys come in text order, not number order: "Level12" precedes "Level2" because '1' sorts
  // before '2'.
  EXPECT_EQ(keys("Level"), (std::vector<std::string>{"Level1", "Level12", "Level2"}));
  // The location keeps the full path with its ending, which the key has lost.
  EXPECT_EQ(Assets::Locations("Level").front().file, root / "addressables" / "Level1.bytes");
}

TEST_F(AssetsTest, TwoFilesOfOneKeyAreAnErrorAndTheFirstIsKept) {
  Put("addressables/Level1.bytes", "bytes");
  // Without their endings both names give "Level1". The ".bytes" file is first both in writing
  // order and in text order.
  Put("addressables/Level1.json", "json");
  Task<AssetHandle> task = Assets::LoadAsync("Level1");
  // Checked before the read has completed: the clash is reported during the LoadAsync call.
  EXPECT_TRUE(log.ContainsPart("Two asset files give the key 'Level1'"));
  ASSERT_TRUE(RunUntilDone(task));
  EXPECT_EQ(task.Result().Text(), "bytes");
}

TEST_F(AssetsTest, SettingsComeFromTheFileAndTheEnvironmentOverridesThem) {
  Put("settings.json", R"({"serverUrl": "http://file", "requestTimeout": 30, "ivKey": "file-iv"})");
  const ScopedEnv url("VELMORA_SERVER_URL", "http://env");
  const ScopedEnv timeout("VELMORA_REQUEST_TIMEOUT", "2.5");
  // Removes a value the runner's environment may hold, which would otherwise hide the one in the
  // file.
  const ScopedEnv iv("VELMORA_IV_KEY", nullptr);

  EXPECT_EQ(Settings::Text("serverUrl"), "http://env");
  EXPECT_EQ(Settings::Number("requestTimeout"), 2.5);
  EXPECT_EQ(Settings::Text("ivKey"), "file-iv");
  EXPECT_EQ(Settings::Text("missing"), std::nullopt);
  EXPECT_EQ(Settings::TextOr("missing", "fallback"), "fallback");
  {
    // Uncovers the file's 30 for this block; the destructor then brings back "2.5". A JSON number
    // can also be read as text, here "30".
    const ScopedEnv none("VELMORA_REQUEST_TIMEOUT", nullptr);
    EXPECT_EQ(Settings::Number("requestTimeout"), 30.0);
    EXPECT_EQ(Settings::Text("requestTimeout"), "30");
  }
}

TEST_F(AssetsTest, SettingValuesAreNeverLogged) {
  Put("settings.json", R"({"saveKey": "s3cr3t-file", "broken": ["s3cr3t-list"]})");
  const ScopedEnv key("VELMORA_SAVE_KEY", "s3cr3t-env");
  // The environment value wins over the file's and does not parse as a number, which gives the
  // first error.
  EXPECT_EQ(Settings::Number("saveKey"), std::nullopt);  // a text that is no number
  EXPECT_EQ(Settings::Text("broken"), std::nullopt);

  // The object breaks off after a comma, so the whole file fails to parse with a key value in it,
  // the case where a parser message might quote its input.
  Put("other/settings.json", R"({"saveKey": "s3cr3t-file",)");
  AssetsFolder::SetPath(root / "other");
  EXPECT_EQ(Settings::Text("pin"), std::nullopt);

  // One error each for the text that is no number, the list, and the file that does not parse.
  EXPECT_GE(log.Texts(LogLevel::Error).size(), 3u);
  // The three values share this beginning, so a single search covers them.
  EXPECT_FALSE(log.ContainsPart("s3cr3t"));
}

TEST_F(AssetsTest, EnvironmentNamesAreUpperSnakeCase) {
  // A capital after a small letter or a digit starts a new word, so "sdk2Token" splits before the
  // T but not before the 2. Dots and dashes become underscores, and a name already in capitals is
  // not split further.
  const std::pair<const char*, const char*> cases[] = {
      {"data_dir", "VELMORA_DATA_DIR"},   {"serverUrl", "VELMORA_SERVER_URL"},
      {"IV_KEY", "VELMORA_IV_KEY"},       {"sdk2Token", "VELMORA_SDK2_TOKEN"},
      {"ads.app-id", "VELMORA_ADS_APP_ID"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(Settings::EnvironmentName(key), name) << key;
}

TEST_F(AssetsTest, TheDataFolderDefaultsToTheSettingThenTheXdgDataHome) {
  const std::filesystem::path xdg = dataFolder.path() / "xdg";
  // Keeps the default location inside the test's folder instead of the user's own data home.
  const ScopedEnv home("XDG_DATA_HOME", xdg.c_str());
  // Clears the chosen folder, so that the lookups below reach the setting and the default.
  DataFolder::SetPath({});
  {
    // The temporary path lives until the constructor returns, which is long enough because setenv
    // copies the value.
    const ScopedEnv dir("VELMORA_DATA_DIR", (dataFolder.path() / "from-env").c_str());
    EXPECT_EQ(DataFolder::Path(), dataFolder.path() / "from-env");
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder.path() / "from-env")) << "created on demand";
  }
  {
    const ScopedEnv dir("VELMORA_DATA_DIR", nullptr);
    // The second lookup gives a new answer, so the first one was not kept. "velmora" is appended
    // to the XDG folder but not to a folder named by the setting.
    EXPECT_EQ(DataFolder::Path(), xdg / "velmora");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "velmora"));
  }
  DataFolder::SetPath(dataFolder.path());
}

// A program started from another folder finds the project's assets above its
// build folder; a folder without settings is not taken for the assets.
TEST(AssetsFolderTest, FoundAboveTheProgramFromAnyWorkingFolder) {
  const char* project = std::getenv("VELMORA_ASSETS");
  ASSERT_NE(project, nullptr) << "the test runner names the project's assets";
  // Resolved into a path of its own before the variable is removed below. Both sides go through
  // canonical, so links in either path do not matter.
  const std::filesystem::path expected = std::filesystem::canonical(project);
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / "velmora-assets-cwd";
  std::filesystem::create_directories(elsewhere / "assets");  // no settings.json: not the assets
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere);
  {
    // With the variable set, the lookup would be answered by it and the search upwards would go
    // untested.
    ScopedEnv unset("VELMORA_ASSETS", nullptr);
    EXPECT_EQ(std::filesystem::canonical(AssetsFolder::DefaultPath()), expected);
  }
  // The process must leave the folder before it is deleted, or it would stand in one that no
  // longer exists.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(elsewhere);
}

TEST(AssetsFolderTest, AMissingFolderSaysWhereItLooked) {
  ScopedEnv missing("VELMORA_ASSETS", "/nonexistent/velmora-assets");
  // The variable's name follows the path when the path came from it; a folder chosen by SetPath is
  // listed without one.
  EXPECT_EQ(AssetsFolder::Describe(), "no assets folder (looked in /nonexistent/velmora-assets (VELMORA_ASSETS))");
  // Guards on the same variable unwind in reverse: this one puts back the nonexistent path, then
  // the first restores the original value.
  ScopedEnv unset("VELMORA_ASSETS", nullptr);
  AssetsFolder::SetPath("/nonexistent/chosen");
  EXPECT_EQ(AssetsFolder::Describe(), "no assets folder (looked in /nonexistent/chosen)");
  AssetsFolder::SetPath({});
  EXPECT_TRUE(AssetsFolder::Describe().starts_with("assets folder ")) << AssetsFolder::Describe();
}
