#include "game/tutorials/level_tutorial.hpp"

#include <gtest/gtest.h>

namespace Velmora::Tutorials {
namespace {

TEST(TutorialTest, EachLevelIsServedOnceByItsRule) {
  Tutorial::ResetServedLevels();
  TutorialConfig config{{{5, false}, {5, true}, {7, false}}};
  struct Case {
    int level;
    const char* served;  // "" when none
  };
  const Case cases[] = {{1, "FirstLevelTutorial"}, {1, ""},  {2, "SecondLevelTutorial"}, {3, "ThirdLevelTutorial"},
                        {4, ""},                   {5, "MechanicTutorial 5"},            {5, ""},
                        {7, ""}};
  for (const Case& c : cases) {
    LevelData level;
    level.Level = c.level;
    std::unique_ptr<LevelTutorial> tutorial;
    const bool found = Tutorial::TryGetTutorial(config, level, tutorial);
    EXPECT_EQ(found, *c.served != '\0') << "level " << c.level;
    EXPECT_EQ(tutorial ? tutorial->Name() : "", c.served) << "level " << c.level;
  }
  Tutorial::ResetServedLevels();
}

}  // namespace
}  // namespace Velmora::Tutorials
