/*
 * Drives saving, listing and loading of levels against a real folder on disk, checking the
 * returned result, the message shown in the editor and the files left behind. A typical test
 * builds a small grid, calls Save, and then looks at the folder itself, so a refusal is proved by
 * the missing file and not only by the return value. Listing and loading are tasks: the engine has
 * to be run until they complete before their result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.hpp"
#include "game/level/level_file.hpp"
#include "tools/editor/le_editor_test_support.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

namespace fs = std::filesystem;

class LevelFilesTest : public EditorFixture {
 protected:
  // A valid level of three red cars on the grid.
  void BuildValidGrid() {
    // The size matches the default width 3 and height 1 of Save, and three cars of one color pass
    // the level check. A lone red car on a 2 by 1 grid does not, as a later test shows.
    grid->GenerateGrid(3, 1);
    for (int x = 0; x < 3; ++x) PlaceCar(x, 0, ContentColor::Red);
  }
  SaveResult Save(const std::string& name, int level = 1, int width = 3, int height = 1, bool overrideFile = false) {
    return levels->SaveLevel(name, level, width, height, 0, LevelDifficulty::Normal, overrideFile);
  }
  std::vector<LevelFolderInfo> List() {
    engine::Task<std::vector<LevelFolderInfo>> listing = levels->GetLevelFolderInfo();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, so it cannot stand in a
    // function that returns the list.
    EXPECT_TRUE(engine.RunUntil([&] { return listing.IsCompleted(); }, 1));
    return listing.Result();
  }
  fs::path Folder() const { return dataFolder.path() / "Levels"; }
  static std::size_t FilesUnder(const fs::path& folder) {
    std::size_t count = 0;
    // Walks every depth and counts regular files only, so a folder made along the way does not
    // change the number.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      count += entry.is_regular_file() ? 1 : 0;
    return count;
  }
};

TEST_F(LevelFilesTest, ASavedLevelIsTheGamesLevelFileOfTheGrid) {
  BuildValidGrid();
  const SaveResult result = Save("row");
  EXPECT_EQ(result.Type, SaveResultType::Success);
  EXPECT_EQ(result.Message, "Level saved successfully!");
  const auto read = engine::ReadFileBytes(Folder() / "row.json");
  ASSERT_TRUE(read.Ok());
  // Read with the game's own decoder and not through LoadLevel, so the test does not lean on the
  // editor's reader to prove the editor's writer.
  const auto level = DecryptLevel(read.data);
  EXPECT_EQ(level->Name, "row");
  EXPECT_EQ(level->Cells.size(), 3u);
  EXPECT_FALSE(level->LockedAreas);  // none: no member in the file
}

TEST_F(LevelFilesTest, NamesThatWouldLeaveTheFolderAreRefusedAndNothingIsWritten) {
  BuildValidGrid();
  // Counted over the whole data folder and not just Levels, so that a file written beside Levels
  // would also be noticed.
  const std::size_t before = FilesUnder(dataFolder.path());
  // The last name has a NUL byte in the middle. It needs the explicit length 3: built from the
  // bare literal, the string would end at the NUL and be plain "a", which has nothing to refuse.
  const std::vector<std::string> names = {"../x", "a/b", "/tmp/abs", "..", ".", "a\\b", "C:x", "../../etc/x", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const SaveResult result = Save(name);
    EXPECT_EQ(result.Type, SaveResultType::Failure);
    EXPECT_EQ(result.Message, "Level name cannot leave the Levels folder: " + name);
    EXPECT_EQ(Message(), result.Message);
  }
  EXPECT_EQ(FilesUnder(dataFolder.path()), before);
  // The count above cannot see files outside the data folder, so these places are checked by path.
  // From Levels, "../x" would land on x.json in the data folder, and "/tmp/abs" would replace the
  // folder altogether, as joining an absolute path does.
  for (const fs::path& outside : {dataFolder.path() / "x.json", dataFolder.path().parent_path() / "x.json",
                                  fs::path("/tmp/abs.json"), dataFolder.path() / "Levels" / "a"})
    EXPECT_FALSE(fs::exists(outside)) << outside;
  // A name read from inside a file is held to the same rule when loading.
  engine::Task<std::shared_ptr<LevelData>> loading = levels->LoadLevel({"../x", 1});
  // A refused load still completes. It gives null and does not throw.
  ASSERT_TRUE(engine.RunUntil([&] { return loading.IsCompleted(); }, 1));
  EXPECT_EQ(loading.Result(), nullptr);
}

TEST_F(LevelFilesTest, ANameTooLongForTheFileSystemIsRefusedWithItsOwnMessageAndTheLongestSaves) {
  BuildValidGrid();
  const std::string longest(LE_LevelManager::kMaxNameBytes, 'a');
  EXPECT_EQ(Save(longest).Type, SaveResultType::Success);
  EXPECT_TRUE(fs::exists(Folder() / (longest + ".json")));
  // The first length is one byte over the limit. 245 bytes make a 250 byte file name with ".json",
  // which common file systems would take by itself, but the longer name of the atomic write's temp
  // file counts too.
  for (const std::size_t length : {LE_LevelManager::kMaxNameBytes + 1, std::size_t{245}, std::size_t{300}}) {
    SCOPED_TRACE(length);
    const SaveResult result = Save(std::string(length, 'b'));
    EXPECT_EQ(result.Type, SaveResultType::Failure);
    EXPECT_EQ(result.Message, "Level name is too long: at most " + std::to_string(LE_LevelManager::kMaxNameBytes) + " bytes");
    EXPECT_EQ(Message(), result.Message);
  }
  // One file in all: the refused names left nothing, and the successful save left no temp file
  // beside its result.
  EXPECT_EQ(FilesUnder(Folder()), 1u);
}

TEST_F(LevelFilesTest, TheNumberChecksComeFirstLevelThenWidthThenHeight) {
  BuildValidGrid();
  struct Case {
    int level, width, height;
    const char* message;
  };
  // Each case also breaks a later rule or sits on a border, which is what proves the order. Level
  // -1 with width -1 reports the level, and width -1 with height -1 reports the width. Width 0 is
  // not negative, so the last case gets as far as the height.
  for (const Case& c : {Case{-1, -1, 1, "Level number cannot be negative!"}, Case{0, -1, -1, "Width number cannot be negative!"},
                        Case{0, 0, -1, "Height number cannot be negative!"}}) {
    const SaveResult result = Save("n", c.level, c.width, c.height);
    EXPECT_EQ(result.Type, SaveResultType::Failure);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_EQ(Message(), c.message);
  }
  EXPECT_EQ(Save("zero", 0, 3, 1).Type, SaveResultType::Success);
  EXPECT_EQ(Save("flat", 0, 3, 0).Type, SaveResultType::Failure);  // no side of 0: the game could not read it
}

TEST_F(LevelFilesTest, AnEmptyNameTakesTheLevelAndTheLocalTimeAndASecondSaveAsksToOverride) {
  BuildValidGrid();
  EXPECT_EQ(Save("", 12).Type, SaveResultType::Success);
  // If the clock moves on to the next second between the two saves, this one gets a name of its
  // own and succeeds. Both outcomes are therefore accepted, and the list below may hold one entry
  // or two.
  const SaveResult again = Save("", 12);
  // Within the same second the dated name is taken: the override is asked for.
  if (again.Type == SaveResultType::AlreadyExists) {
    EXPECT_EQ(again.Message, "File already exists! Asking for override!");
    EXPECT_TRUE(ui->GetSaveConfirmPanel()->IsShown());
  }
  const std::vector<LevelFolderInfo> listed = List();
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(listed.front().Name.starts_with("Level_12_"));
  // Only the length is compared, since the time cannot be known beforehand: 9 characters of
  // prefix, 8 digits of date, an underscore and 6 digits of time make 24.
  EXPECT_EQ(listed.front().Name.size(), std::string("Level_12_20240131_235959").size());
}

TEST_F(LevelFilesTest, TheListIsByLevelNumberAndADamagedFileIsListedNotAFailure) {
  BuildValidGrid();
  // Saved as 3, 1, 2, so the order of saving cannot pass for the sorted order.
  for (const auto& [name, level] : {std::pair{"c", 3}, {"a", 1}, {"b", 2}}) ASSERT_EQ(Save(name, level).Type, SaveResultType::Success);
  // Readable JSON that was never enciphered, so deciphering fails and the file is listed as
  // damaged. With the three saved levels that makes 4 entries; notes.txt has another extension and
  // is left out.
  ASSERT_TRUE(engine::WriteFileAtomic(Folder() / "plain.json", std::string_view(R"({"Name":"plain"})")).Ok());
  ASSERT_TRUE(engine::WriteFileAtomic(Folder() / "notes.txt", std::string_view("not a level")).Ok());
  const std::vector<LevelFolderInfo> listed = List();
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].Name, "a");
  EXPECT_EQ(listed[1].Name, "b");
  EXPECT_EQ(listed[2].Name, "c");
  EXPECT_EQ(listed[3].Name, "plain");
  EXPECT_TRUE(listed[3].IsDamaged);
  EXPECT_TRUE(log.ContainsPart("Error processing file " + (Folder() / "plain.json").string() + ": "));
}

TEST_F(LevelFilesTest, AnInvalidLevelAndAnEmptyGridAreNotWritten) {
  grid->GenerateGrid(2, 1);
  PlaceCar(0, 0, ContentColor::Red);
  const SaveResult invalid = Save("bad");
  EXPECT_EQ(invalid.Message, "Level Invalid");
  EXPECT_EQ(Message(), "Level Invalid!\nCheck analyzer tab for more details!");
  // The numbers passed by Save are still good here, so the exception comes from the grid having no
  // cells. It is thrown to the caller and not turned into a SaveResult.
  grid->ClearCells();
  EXPECT_THROW(Save("empty"), std::runtime_error);
  EXPECT_FALSE(fs::exists(Folder() / "bad.json"));
  EXPECT_FALSE(fs::exists(Folder() / "empty.json"));
}

TEST_F(LevelFilesTest, WhatTheGamesLevelReaderRefusesIsRefusedWithItsMessageAndNotWritten) {
  grid->GenerateGrid(3, 2);
  for (int x = 0; x < 3; ++x) PlaceCar(x, 0, ContentColor::Red);
  // The grid has columns 0 to 2, but a typed width of 2 allows only 0 and 1, so the cells at x = 2
  // fall off the board.
  EXPECT_EQ(Save("narrow", 1, 2, 2).Type, SaveResultType::Failure);  // a cell off the typed width
  EXPECT_NE(Message().find("is outside the 2 by 2 board"), std::string::npos) << Message();
  // No car was placed in row 1, so its cells are still the walls that GenerateGrid made.
  auto* wall = dynamic_cast<LE_WallCell*>(CellAt(1, 1));
  ASSERT_NE(wall, nullptr);
  wall->CellContent()->UpdateMechanic(MysteriousBoxContent().Default(), true);
  EXPECT_EQ(Save("boxed", 1, 3, 2).Type, SaveResultType::Failure);
  EXPECT_NE(Message().find("is a wall with a MysteriousBox, which only a car can carry"), std::string::npos) << Message();
  EXPECT_FALSE(fs::exists(Folder() / "narrow.json"));
  EXPECT_FALSE(fs::exists(Folder() / "boxed.json"));
}

}  // namespace
}  // namespace Velmora::LevelEditor
