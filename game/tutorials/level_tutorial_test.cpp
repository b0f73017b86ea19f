/*
 * Checks which tutorial TryGetTutorial gives for a level number and a player level, and how long a
 * served number stays served. The fixture's Choose makes one request and reduces the result to a
 * short name, which the tests compare. The served set outlives each request, so the order of
 * requests within a test matters.
 */
#include "game/tutorials/level_tutorial.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/tutorials/first_level_tutorial.hpp"
#include "game/tutorials/level_text_tutorials.hpp"
#include "game/tutorials/mechanic_tutorial.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Tutorials {
namespace {

// A mechanic tutorial goes by its row's message, which shows which config row was chosen.
std::string KindOf(const LevelTutorial* tutorial) {
  if (tutorial == nullptr) return "";
  if (dynamic_cast<const FirstLevelTutorial*>(tutorial)) return "first";
  if (dynamic_cast<const Level2Tutorial*>(tutorial)) return "level 2";
  if (dynamic_cast<const Level3Tutorial*>(tutorial)) return "level 3";
  if (const auto* mechanic = dynamic_cast<const MechanicTutorial*>(tutorial)) return mechanic->Data().Message;
  return "?";
}

TutorialData Row(int level, bool active, std::string message) {
  TutorialData row;
  row.Level = level;
  row.IsActive = active;
  row.Message = std::move(message);
  return row;
}

class TutorialChoiceTest : public EngineFixture {
 protected:
  std::string Choose(int number, std::optional<int> playerLevel) {
    LevelData level;
    level.Level = number;
    std::unique_ptr<LevelTutorial> tutorial;
    const bool found = Tutorial::TryGetTutorial(config, level, playerLevel, tutorial);
    // The return value and the out-parameter must agree: true with a tutorial, false with null.
    EXPECT_EQ(found, tutorial != nullptr) << "level " << number;
    return KindOf(tutorial.get());
  }

  // Level 5 has an inactive row before two active ones, so both the skipping and the first-match
  // rule show.
  TutorialConfig config{{Row(5, false, "inactive"), Row(5, true, "boxes"), Row(5, true, "second row"),
                         Row(7, false, "never")}};
};

TEST_F(TutorialChoiceTest, EachLevelNumberIsServedOnceByItsRule) {
  struct Case {
    int number;
    std::optional<int> playerLevel;
    const char* expected;  // "" when none
  };
  // The order counts: {1, 40} must come before {1, 1}, and {5, 5} finds nothing because {5, 40}
  // was served.
  const Case cases[] = {
      {1, 40, ""},             // a looped copy of level 1: the veteran gets no new-player tutorial
      {2, std::nullopt, ""},   // a level given to play is nobody's level 2
      {1, 1, "first"},         {1, 1, ""},  // served once per run
      {2, 2, "level 2"},       {3, 3, "level 3"},
      {4, 4, ""},              {5, 40, "boxes"},  // the first active row, also in a looped copy
      {5, 5, ""},              {7, 7, ""},        // an inactive row is never shown
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.number, c.playerLevel), c.expected) << "level " << c.number;
}

TEST_F(TutorialChoiceTest, ALevelLeftUnservedStaysServable) {
  EXPECT_EQ(Choose(1, 40), "");
  EXPECT_EQ(Choose(1, 1), "first") << "the looped copy did not use up level 1's tutorial";
  EXPECT_EQ(Choose(7, 7), "");
  // Index 3 is the row of level 7. The refusal above left the number unserved, so switching the
  // row on is enough.
  config.TutorialDatas[3].IsActive = true;
  EXPECT_EQ(Choose(7, 7), "never");
}

TEST(TutorialChoiceRunTest, ANewRunServesEveryLevelAgain) {
  for (int run = 0; run < 2; ++run) {
    // Made inside the loop, so each pass has its own engine and the served set starts empty again.
    engine::Engine engine;
    LevelData level;
    level.Level = 2;
    std::unique_ptr<LevelTutorial> tutorial;
    EXPECT_TRUE(Tutorial::TryGetTutorial({}, level, 2, tutorial)) << "run " << run;
    EXPECT_FALSE(Tutorial::TryGetTutorial({}, level, 2, tutorial)) << "run " << run;
  }
}

}  // namespace
}  // namespace Velmora::Tutorials
