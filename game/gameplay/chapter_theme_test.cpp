// The parking area wears the chapter's theme that the level run's query
// answers, and keeps its sprites without an answer.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/gameplay/parking_setup.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Gameplay {
namespace {

class ChapterThemeTest : public EngineFixture {
 protected:
  // The query is static and outlives the test, so it is cleared here; otherwise a later test would
  // get this one's answer.
  void TearDown() override { LevelQueries::ChapterThemeInUse = {}; }
};

TEST_F(ChapterThemeTest, TheParkingAreaShowsTheAnsweredThemeAndKeepsItWithoutAnAnswer) {
  ParkingSlotManager* parking = CreateParkingArea(engine::GameObject::Create("ParkingArea"), nullptr);
  // These stop the test on a null view, since the checks below dereference both.
  ASSERT_NE(parking->chapterTheme, nullptr);
  ASSERT_NE(parking->chapterBgTheme, nullptr);
  LevelQueries::ChapterThemeInUse = [] { return std::optional<ChapterTheme>(ChapterTheme{"theme_4", "board_4"}); };
  parking->UpdateChapterTheme();
  EXPECT_EQ(parking->chapterTheme->sprite, "theme_4");
  EXPECT_EQ(parking->chapterBgTheme->sprite, "board_4");

  // Here the query is set but answers an empty optional. The update must then leave "theme_4" from
  // the previous call in place instead of blanking the sprite.
  LevelQueries::ChapterThemeInUse = [] { return std::optional<ChapterTheme>(); };
  parking->UpdateChapterTheme();
  EXPECT_EQ(parking->chapterTheme->sprite, "theme_4");
}

}  // namespace
}  // namespace Velmora::Gameplay
