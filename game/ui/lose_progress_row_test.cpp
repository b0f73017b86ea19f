/*
 * Tests the row of lose-progress panels: first the slide component alone, then the steps a popup
 * runs over its panels. Four test panels stand under one row, and a panel's place among the
 * children decides how far the row moves. The commands change each panel's warning count and slide
 * the shared row, so the tests read the row's x position to see which panel was shown. The engine
 * must be run forward for a slide to arrive, while a snap back is visible at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "game/ui/switch_lose_progress_panel_animation.hpp"
#include "game/ui/template_parts.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI {
namespace {

// A panel whose stake the test sets, with the commands' usual shape; giving
// up counts what it cost.
class StakeView;
// The test sets atStake directly, and count holds the warnings shown since the last reset. The
// commands capture `this`, so a panel has to stay at the address where it was made.
class StakePanel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel, public ILoseProgressViewModel {
 public:
  StakeView* view = nullptr;
  bool atStake = false;
  int givenUp = 0;
  int count = 0;

  RelayCommand& OnSwipeToShowLoseProgressCommand() override { return swipe_; }
  RelayCommand& OnPlayOnCommand() override { return playOn_; }
  RelayCommand& OnGiveUpCommand() override { return giveUp_; }

 private:
  RelayCommand swipe_{[this] {
                        SlideLoseProgress(view, *this, true);
                        ++count;
                      },
                      [this] { return atStake && count == 0; }};
  // Applies whenever something is at stake, even if this panel has not warned yet; resetting the
  // count is what arms it again.
  RelayCommand playOn_{[this] {
                         count = 0;
                         SlideLoseProgress(view, *this, false);
                       },
                       [this] { return atStake; }};
  RelayCommand giveUp_{[this] {
                         SlideLoseProgress(view, *this, false);
                         ++givenUp;
                         count = 0;
                       },
                       [this] { return atStake; }};
};
class StakeView : public LoseProgressView<StakePanel> {};

class LoseProgressRowTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Row");
    // A start away from zero shows that slides are measured from the row's own place and that y is
    // left alone.
    object->rectTransform()->anchoredPosition = {100, 40};
    row = object->AddComponent<SwitchLoseProgressPanelAnimation>();
    row->perPanelWidth = 812.7f;
    // Made in order under the row, so panels[i] has sibling index i, the number the row multiplies
    // by its panel width.
    for (int i = 0; i < 4; ++i)
      panels.push_back(TemplateParts::AddLoseProgressPanel<StakePanel, StakeView>(object, "Panel", "At stake"));
  }
  float X() const { return row->gameObject().rectTransform()->anchoredPosition.x; }
  // Built anew on each call from the live panels, as a host would hold them.
  LoseProgressPanels All() const {
    LoseProgressPanels all;
    for (StakePanel* panel : panels) all.push_back(PanelOf(panel));
    return all;
  }

  SwitchLoseProgressPanelAnimation* row = nullptr;
  std::vector<StakePanel*> panels;
};

TEST_F(LoseProgressRowTest, TheRowSlidesWholePanelWidthsOverHalfASecondAndSnapsBack) {
  row->ActivateLoseProgress(true, 2);
  engine.RunFor(0.25);
  // At 0.25 s the half-second slide is under way, so x lies strictly between 100 and its end, 100
  // - 1624 = -1524.
  EXPECT_LT(X(), 100);
  EXPECT_GT(X(), 100 - 1624);
  engine.RunFor(0.3);
  EXPECT_FLOAT_EQ(X(), 100 - 2 * 812) << "812.7 counts as 812 a panel";
  EXPECT_FLOAT_EQ(row->gameObject().rectTransform()->anchoredPosition.y, 40);

  row->ActivateLoseProgress(true, 0);
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(X(), 100) << "the first panel is the row's own place";
}

TEST_F(LoseProgressRowTest, APlayOnDuringTheSlideStopsItWhereTheRowStarted) {
  row->ActivateLoseProgress(true, 3);
  engine.RunFor(0.1);
  // Stops a slide 0.1 s into its way to 100 - 3 * 812 = -2336. The check after another 0.6 s would
  // catch a tween that was still running.
  row->ActivateLoseProgress(false, 3);
  EXPECT_FLOAT_EQ(X(), 100);
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(X(), 100) << "the slide does not carry the row off again";
}

TEST_F(LoseProgressRowTest, EachPanelAtStakeWarnsOnceInOrderUntilAPlayOnRearmsThem) {
  panels[1]->atStake = true;
  panels[3]->atStake = true;
  LoseProgressSteps::Show(All());
  std::vector<float> alphas;
  for (StakePanel* panel : panels) alphas.push_back(panel->gameObject().GetComponent<engine::CanvasGroup>()->alpha);
  EXPECT_EQ(alphas, (std::vector<float>{0, 1, 0, 1})) << "nothing at stake: unseen, in its place";

  // The first call picks panel 1 and leaves x at 100 - 812 = -712. The second passes it over, its
  // count now being 1, and takes panel 3 to -2336. The third finds both counts at 1 and returns
  // false.
  EXPECT_TRUE(LoseProgressSteps::Warn(All()));
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(X(), 100 - 812);
  EXPECT_TRUE(LoseProgressSteps::Warn(All()));
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(X(), 100 - 3 * 812);
  EXPECT_FALSE(LoseProgressSteps::Warn(All())) << "every warning shown: the popup may leave";

  LoseProgressSteps::PlayOn(All());
  EXPECT_FLOAT_EQ(X(), 100);
  // Panel 1 starts a new slide here. GiveUp follows without a frame between, so it has to cancel
  // that slide for x to read 100.
  EXPECT_TRUE(LoseProgressSteps::Warn(All())) << "armed again";
  LoseProgressSteps::GiveUp(All());
  // Panel 3 did not warn in this second round but still pays, since giving up depends on the stake
  // and not on the count.
  EXPECT_EQ(panels[1]->givenUp + panels[3]->givenUp, 2);
  EXPECT_EQ(panels[0]->givenUp + panels[2]->givenUp, 0) << "nothing taken where nothing was at stake";
  EXPECT_EQ(panels[1]->count, 0);
  EXPECT_FLOAT_EQ(X(), 100);
}

}  // namespace
}  // namespace Velmora::UI
