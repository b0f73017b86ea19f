/*
 * Runs LE_ShippedConfig::Load against a temporary assets folder and checks both the returned
 * configs and the log. Each test writes its JSON with Put before its one call to Load, because the
 * files have to be in place when they are read. The first test uses well-formed files and follows
 * their values into the configs and the instantiated cells. The second mixes out-of-range,
 * unknown, cut-off and absent input and expects defaults with a log line for each case.
 */
#include "tools/editor/le_shipped_config.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/editor/le_parking_cell.hpp"
#include "tools/editor/le_tunnel_cell.hpp"

namespace Velmora::LevelEditor {
namespace {

// An assets folder holding only the config files a test writes.
class ShippedConfigTest : public EngineFixture {
 protected:
  std::filesystem::path assets = dataFolder.path() / "assets";

  // The assets path is global to the engine, so it is pointed at this test's folder before Load
  // and reset in TearDown; otherwise later tests would keep looking here.
  void SetUp() override {
    std::filesystem::create_directories(assets / "resources/Config");
    engine::AssetsFolder::SetPath(assets);
  }
  void TearDown() override { engine::AssetsFolder::SetPath({}); }

  // Takes the config's name without ".json". A failed ASSERT leaves only this helper, so the test
  // body still runs on after a failed write.
  void Put(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "resources/Config" / (name + ".json"), text).Ok());
  }
};

TEST_F(ShippedConfigTest, TheAuthoredValuesAreWhatTheEditorOffersAndAMechanicItCannotDrawIsLeftOut) {
  // Three mechanics go in and two are expected out: type 3 is the Rocket named in the log line,
  // while types 1 and 2 come back as the box and the key.
  Put("LE_MechanicLibrary", R"({"Mechanics": [
      {"MechanicType": 3, "DefaultIcon": "rocket"},
      {"MechanicType": 1, "DefaultIcon": "box", "MaxBreakCount": 2},
      {"MechanicType": 2, "DefaultIcon": "key", "DefaultColor": 3,
       "KeyConfigs": [{"ContentColor": 3, "Color": {"r": 0.25, "g": 0.5, "b": 1}, "KeySprite": "blue_key"}]}]})");
  // Only green is authored, so the lookup of Red further down has to fail.
  Put("LE_CarConfig", R"({"ColorConfigs": [{"Color": 2, "DisplaySprite": "green_car"}]})");
  Put("LE_CurtainCellConfig", R"({"CurtainConfigs": [{"Color": 4, "DisplaySprite": "yellow_cover"}]})");
  // The types are out of numeric order on purpose of the check below: 3 must come first as a
  // tunnel and 0 second as a parking cell.
  Put("LE_CellLibrary", R"({"Cells": [{"Type": 3}, {"Type": 0}]})");
  Put("LE_LockedAreaSettingConfig", R"({"lockedAreaHighlightColors": [{"r": 0.1, "g": 0.2, "b": 0.3}]})");

  const LE_ShippedConfig shipped = LE_ShippedConfig::Load();

  EXPECT_TRUE(log.Contains("No editor widget for mechanic Rocket"));
  ASSERT_EQ(shipped.mechanicLibrary->Mechanics.size(), 2u);
  const auto box = shipped.mechanicLibrary->Get<LE_MysteriousBoxConfig>(MechanicType::MysteriousBox);
  // ASSERT rather than EXPECT, since the next lines dereference the pointer.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->DefaultIcon, "box");
  EXPECT_EQ(box->MaxBreakCount, 2);
  const auto key = shipped.mechanicLibrary->Get<LE_KeyConfig>(MechanicType::Key);
  ASSERT_NE(key, nullptr);
  LE_KeyConfigData blue;
  ASSERT_TRUE(key->TryGetKeyConfig(ContentColor::Blue, blue));
  // The authored color has no alpha, and the expected one has alpha 1.
  EXPECT_EQ(blue.Color, engine::Color(0.25f, 0.5f, 1, 1));
  EXPECT_EQ(blue.KeySprite, "blue_key");
  EXPECT_EQ(key->DefaultColor, ContentColor::Blue);

  LE_ContentColorInfo info;
  EXPECT_TRUE(shipped.carConfig->TryGetCarColorConfig(ContentColor::Green, info));
  EXPECT_FALSE(shipped.carConfig->TryGetCarColorConfig(ContentColor::Red, info));
  EXPECT_TRUE(shipped.curtainCellConfig->TryGetCurtainConfig(ContentColor::Yellow, info));
  EXPECT_EQ(shipped.lockedAreaSettingConfig->lockedAreaHighlightColors,
            std::vector<engine::Color>{engine::Color(0.1f, 0.2f, 0.3f, 1)});

  // The cells in the authored order, each its type's view, drawn with these configs.
  ASSERT_EQ(shipped.cellLibrary.Cells.size(), 2u);
  engine::GameObject* parent = engine::GameObject::CreateUI("Grid");
  // Each library entry is a template, so it is instantiated under a parent and the copy's dynamic
  // type is checked.
  EXPECT_NE(dynamic_cast<LE_TunnelCell*>(engine::Instantiate(shipped.cellLibrary.Cells[0].cellTemplate, parent)), nullptr);
  auto* road = dynamic_cast<LE_ParkingCell*>(engine::Instantiate(shipped.cellLibrary.Cells[1].cellTemplate, parent));
  ASSERT_NE(road, nullptr);
  // Compares pointers, not contents: the cell must share the very config that Load returned, not
  // hold an equal copy.
  EXPECT_EQ(road->carVisual->carConfig, shipped.carConfig);
  EXPECT_EQ(road->carVisual->mechanicLibrary, shipped.mechanicLibrary);
}

TEST_F(ShippedConfigTest, AMissingOrBrokenFileIsLoggedAndGivesANewAssetsValues) {
  // -1 is under the minimum of 1, so the box stays in the library but with the default count of 4.
  Put("LE_MechanicLibrary", R"({"Mechanics": [{"MechanicType": 1, "MaxBreakCount": -1}]})");
  // Type 9 is unknown. Only that field falls back, so the cell itself still counts and the library
  // has one entry.
  Put("LE_CellLibrary", R"({"Cells": [{"Type": 9}]})");
  // The text stops after the colon and is not valid JSON, so the whole file is rejected.
  // LE_CarConfig and LE_CurtainCellConfig are not written at all, which covers the missing-file
  // case.
  Put("LE_LockedAreaSettingConfig", R"({"lockedAreaHighlightColors": )");

  const LE_ShippedConfig shipped = LE_ShippedConfig::Load();

  EXPECT_TRUE(log.Contains("MaxBreakCount of the mysterious box must be at least 1, not -1"));
  EXPECT_EQ(shipped.mechanicLibrary->Get<LE_MysteriousBoxConfig>(MechanicType::MysteriousBox)->MaxBreakCount, 4);
  EXPECT_TRUE(log.Contains("Resource not found: Config/LE_CarConfig"));
  EXPECT_TRUE(log.Contains("Resource not found: Config/LE_CurtainCellConfig"));
  EXPECT_TRUE(shipped.carConfig->ColorConfigs.empty());
  EXPECT_TRUE(shipped.curtainCellConfig->CurtainConfigs.empty());
  EXPECT_TRUE(log.ContainsPart("[Config] Config/LE_CellLibrary /Cells/0/Type: ")) << "an unknown type keeps its default";
  EXPECT_EQ(shipped.cellLibrary.Cells.size(), 1u);
  EXPECT_TRUE(log.ContainsPart("Config/LE_LockedAreaSettingConfig does not read"));
  EXPECT_EQ(shipped.lockedAreaSettingConfig->lockedAreaHighlightColors, LE_LockedAreaSettingConfig().lockedAreaHighlightColors);
}

}  // namespace
}  // namespace Velmora::LevelEditor
