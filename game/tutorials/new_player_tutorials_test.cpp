// The tutorials of levels 1 to 3 through the level run, as a new player
// meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/sprite_renderer.hpp"
#include "engine/io/assets.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/ui/text_view.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/tutorials/first_level_tutorial.hpp"
#include "game/tutorials/level_text_tutorials.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Tutorials {
namespace {

using Gameplay::Car;
using Gameplay::TapResult;

// The forced car (3, 2) has a way out around the cars below it.
const std::vector<std::string> kBoard = {"R . . R . . R", ". . . . . . .", ". G . . . G ."};

// Plays a level as a player whose own level it is, on kBoard and with the shipped tutorial config,
// and records the result of each handled tap.
class NewPlayerTutorialTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  void StartAsNewPlayer(int level = 1) {
    std::shared_ptr<LevelData> data = Gameplay::Testing::LevelFromRows(kBoard);
    // The board is installed under the level's number as well, because Play loads the level by the
    // user's current level.
    Gameplay::Testing::InstallLevel(level, *data);
    Start(*data);
    scene.gameplay->tutorialConfig = ShippedConfig<TutorialConfig>();
    // Must equal the level played: TryGetTutorial refuses levels 1 to 3 when the player's own
    // level differs.
    scene.user->SetCurrentLevel(level);
    Play();
    scene.gameplay->OnTapHandled.Add(
        std::function<void(Gameplay::Cell*, TapResult)>([this](Gameplay::Cell*, TapResult r) { taps.push_back(r); }));
  }
  // Clears the record first, so the one result expected belongs to this tap. If none came, Ignored
  // is returned after the failed check, as front() on an empty vector is undefined.
  TapResult TapOnce(int x, int y) {
    taps.clear();
    Tap(x, y);
    EXPECT_EQ(taps.size(), 1u);
    return taps.empty() ? TapResult::Ignored : taps.front();
  }
  // Null when the level has no tutorial or one of another kind.
  FirstLevelTutorial* First() const { return dynamic_cast<FirstLevelTutorial*>(scene.gameplay->CurrentTutorial()); }
  // Null when there is no such cell, when the cell is of a kind that holds no car, or when it is
  // empty.
  Car* CarOn(int x, int y) const {
    Gameplay::Cell* cell = nullptr;
    if (!scene.board.grid->TryGetCell({x, y}, cell)) return nullptr;
    auto* holder = dynamic_cast<Gameplay::ICarAssignable*>(cell);
    return holder != nullptr ? holder->Car() : nullptr;
  }
  // Matches a whole line of the text view, so the leading spaces of a nested object are part of
  // the name to look for.
  static bool Lists(const std::string& line) {
    const std::vector<std::string> view = engine::UI::TextView();
    return std::find(view.begin(), view.end(), line) != view.end();
  }

  std::vector<TapResult> taps;
};

TEST_F(NewPlayerTutorialTest, LevelOneTakesOnlyTheForcedTapWhichEndsTheGuidedPart) {
  StartAsNewPlayer();
  FirstLevelTutorial* tutorial = First();
  ASSERT_NE(tutorial, nullptr);
  Car* forced = CarOn(3, 2);
  ASSERT_NE(forced, nullptr);
  // The same layer the tutorial's parts start on, kTopLayer.
  EXPECT_EQ(forced->carSprite->sortingLayerName(), "Top");
  EXPECT_TRUE(Lists("FirstTutorialText \"Tap the car to drive it out\""));
  EXPECT_TRUE(Lists("Hand_NonAnim <hand>"));
  EXPECT_TRUE(Lists("  Glow <car_glow>"));
  EXPECT_FALSE(Lists("  ScreenInGame")) << "the in-game screen is hidden while the tutorial guides";
  EXPECT_FALSE(Lists("GameHeader"));

  // Three other cars. The strings of kBoard run from y 2 down to y 0, so {1, 0} is the first G of
  // the last string.
  for (const auto& [x, y] : {std::pair{0, 2}, {6, 2}, {1, 0}}) {
    EXPECT_EQ(TapOnce(x, y), TapResult::Ignored) << x << "," << y;
  }
  EXPECT_TRUE(scene.parking->GetCarsInParkingSlot().empty()) << "no tap off the forced cell moves a car";
  // Ignored taps do not use up the forced cell.
  EXPECT_EQ(tutorial->GetForceClickCellPosition(), (CellPosition{3, 2}));

  EXPECT_EQ(TapOnce(3, 2), TapResult::Moving);
  // Long enough for the dim to fade out fully; the alpha is compared with exactly 0 below.
  engine.RunFor(0.5);
  EXPECT_TRUE(tutorial->IsSoftEnd());
  EXPECT_EQ(tutorial->GetForceClickCellPosition(), std::nullopt);
  ASSERT_NE(tutorial->CameraCanvas(), nullptr);
  EXPECT_EQ(tutorial->CameraCanvas()->group->alpha, 0) << "the dim has faded away";
  // The text stays, but leaves "Top" for the cars' layer once the guided part is over.
  EXPECT_EQ(tutorial->InstructionText().Object()->GetComponent<engine::SortingGroup>()->sortingLayerName(), "Car");
  EXPECT_FALSE(Lists("Hand_NonAnim <hand>"));
  EXPECT_TRUE(Lists("FirstTutorialText \"Tap the car to drive it out\"")) << "the text stays for the level";
  EXPECT_TRUE(Lists("  ScreenInGame"));
  EXPECT_TRUE(Lists("GameHeader"));
  EXPECT_EQ(TapOnce(0, 2), TapResult::Moving) << "every cell takes a tap again";
}

TEST_F(NewPlayerTutorialTest, TheNextLevelStartRemovesLevelOnesPartsAndAReplayHasNoTutorial) {
  StartAsNewPlayer();
  engine::Handle<Car> forced(CarOn(3, 2));
  // Counted while the text, the hand and the dim canvas are loaded and before the forced tap, so a
  // handle released at either the soft end or the next level start shows in the difference.
  const std::size_t held = engine::Assets::LiveLoads();
  EXPECT_EQ(TapOnce(3, 2), TapResult::Moving);
  Settle();
  scene.game->ReplayGame();
  engine.RunFor(1);
  EXPECT_EQ(scene.gameplay->CurrentTutorial(), nullptr) << "level 1 was served in this run";
  EXPECT_FALSE(Lists("FirstTutorialText \"Tap the car to drive it out\""));
  EXPECT_FALSE(Lists("TutorialCameraCanvas <tutorial_dim>"));
  EXPECT_EQ(engine::Assets::LiveLoads(), held - 3) << "the three handles are released";
  // The car may be gone after driving out, so its layer is checked only if the handle still finds
  // it.
  if (Car* car = forced.get()) EXPECT_EQ(car->carSprite->sortingLayerName(), "Car");
  EXPECT_EQ(TapOnce(0, 2), TapResult::Moving);
}

TEST_F(NewPlayerTutorialTest, AHandThatFailsToLoadIsLeftOutAndTheRestWorks) {
  // The assets are copied to the test's own data folder, so removing the hand leaves the real ones
  // whole. The removal and the refresh must come before the level starts, as that is when the
  // parts are loaded.
  const std::filesystem::path assets = std::filesystem::path(dataFolder.path()) / "assets";
  std::filesystem::copy(engine::AssetsFolder::Path(), assets, std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets / "addressables" / "Hand_NonAnim.json");
  engine::AssetsFolder::SetPath(assets);
  engine::Assets::Refresh();
  StartAsNewPlayer();
  EXPECT_TRUE(log.ContainsPart("[Tutorial] Failed to load Hand_NonAnim"));
  EXPECT_FALSE(Lists("Hand_NonAnim <hand>"));
  EXPECT_TRUE(Lists("FirstTutorialText \"Tap the car to drive it out\""));
  EXPECT_EQ(TapOnce(0, 2), TapResult::Ignored);
  EXPECT_EQ(TapOnce(3, 2), TapResult::Moving);
  // The folder is set by a static call and not on the fixture, so it is put back for the tests
  // that follow.
  engine::AssetsFolder::SetPath({});
  engine::Assets::Refresh();
}

// The parameter is the level number, 2 or 3.
class TextLevelTest : public NewPlayerTutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextLevelTest, ItsTextStandsAboveTheParkingAreaAndNoCellIsForcedUntilTheNextLevelStart) {
  const int level = GetParam();
  StartAsNewPlayer(level);
  const engine::Vector3 area = scene.parking->transform().position();
  LevelTutorial* tutorial = scene.gameplay->CurrentTutorial();
  const bool expectedKind = level == 2 ? dynamic_cast<Level2Tutorial*>(tutorial) != nullptr
                                       : dynamic_cast<Level3Tutorial*>(tutorial) != nullptr;
  ASSERT_TRUE(expectedKind) << "level " << level;
  // The cast relies on the assertion above: both accepted kinds derive from
  // InstructionTextTutorial.
  const TutorialAssetPart* text = &static_cast<InstructionTextTutorial*>(tutorial)->InstructionText();
  ASSERT_NE(text->Object(), nullptr);
  const engine::Vector3 at = text->Object()->transform().position();
  // With the parking area at y 1, level 2's text stands at y 8, while level 3's stays at 7.1 and
  // at z 0 wherever the area is.
  const engine::Vector3 expected = level == 2 ? engine::Vector3{area.x, area.y + 7, area.z} : engine::Vector3{area.x, 7.1f, 0};
  EXPECT_FLOAT_EQ(at.x, expected.x);
  EXPECT_FLOAT_EQ(at.y, expected.y);
  EXPECT_FLOAT_EQ(at.z, expected.z);
  EXPECT_TRUE(text->Object()->activeSelf());
  EXPECT_EQ(TapOnce(0, 2), TapResult::Moving) << "levels 2 and 3 force no cell";

  // Taken while the text is loaded. These tutorials hold one handle, where level 1's holds three.
  const std::size_t held = engine::Assets::LiveLoads();
  Settle();
  scene.game->ReplayGame();
  engine.RunFor(1);
  EXPECT_EQ(scene.gameplay->CurrentTutorial(), nullptr);
  EXPECT_EQ(engine::Assets::LiveLoads(), held - 1) << "the text's handle is released";
  EXPECT_FALSE(Lists(level == 2 ? "Level2TutorialText \"Three cars of a colour merge\""
                                : "Level3TutorialText \"Keep the slots free: seven cars fill them\""));
}

// The test names end in the index of the value and not in the level: /0 is level 2 and /1 is level
// 3.
INSTANTIATE_TEST_SUITE_P(Levels, TextLevelTest, ::testing::Values(2, 3));

}  // namespace
}  // namespace Velmora::Tutorials
