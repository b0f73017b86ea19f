// A mechanic level's popup through the level run.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text_view.hpp"
#include "game/gameplay/level_run_test_support.hpp"
#include "game/tutorials/mechanic_tutorial.hpp"
#include "game/tutorials/popup_mechanic_tutorial.hpp"
#include "game/ui/game_header_view.hpp"

namespace Velmora::Tutorials {
namespace {

using UI::Header::GameHeaderView;

// An active row; the title is the same for each, as the tests tell rows apart by message.
TutorialData Row(int level, const char* illustration, const char* message) {
  TutorialData row;
  row.Level = level;
  row.IsActive = true;
  row.Message = message;
  row.VisualInstruction = illustration;
  row.TextTitleSprite = "title";
  return row;
}

// Runs mechanic levels on one small board, with two config rows of its own: level 26 for keys and
// level 27 for chains.
class MechanicTutorialTest : public Gameplay::Testing::LevelRunFixture {
 protected:
  void SetUp() override {
    LevelRunFixture::SetUp();
    board = Gameplay::Testing::LevelFromRows({"R G B", "R G B", "R G B"});
    Start(*board);
    auto config = std::make_shared<TutorialConfig>();
    config->TutorialDatas = {Row(26, "KeyVisualInstruction", "keys"), Row(27, "ChainVisualInstruction", "chains")};
    // Set after Start, in place of whatever config the run has, and before the first Play, which
    // chooses the tutorial.
    scene.gameplay->tutorialConfig = config;
  }
  void PlayLevel(int level) {
    Gameplay::Testing::InstallLevel(level, *board);
    scene.user->SetCurrentLevel(level);
    Play();
    // The base Init takes a frame before the tutorial starts, so the popup cannot be up right
    // after Play.
    RunFrames(2);
  }
  PopupMechanicTutorial* Popup() const { return scene.ui->GetExistPopup<PopupMechanicTutorial>(); }
  bool Shows() const { return Popup() != nullptr && !Popup()->IsHide(); }
  static bool HeaderActive() { return GameHeaderView::Instance()->gameObject().activeSelf(); }

  std::shared_ptr<LevelData> board;
};

TEST_F(MechanicTutorialTest, ItsPopupStandsStillThenPlaysAndContinueEndsIt) {
  PlayLevel(26);
  ASSERT_TRUE(Shows());
  EXPECT_EQ(Popup()->messageText->text, "keys");
  EXPECT_FALSE(HeaderActive());
  TutorialVisualInstruction* illustration = Popup()->VisualInstruction();
  ASSERT_NE(illustration, nullptr);
  // 1.7 s is short of the 1800 ms still time; the 0.2 s that follow bring it to 1.9 s, past it.
  engine.RunFor(1.7);
  EXPECT_FALSE(illustration->IsPlaying()) << "still for 1800 ms";
  engine.RunFor(0.2);
  EXPECT_TRUE(illustration->IsPlaying());

  EXPECT_TRUE(engine::UI::Click("ContinueButton").taken);
  RunFrames(2);
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(HeaderActive());
  EXPECT_FALSE(illustration->IsPlaying());

  // Level 26 was served by the first play, so the replay gets no tutorial.
  scene.game->ReplayGame();
  engine.RunFor(1);
  EXPECT_FALSE(Shows()) << "a replay in the same run shows no popup";
  EXPECT_EQ(scene.gameplay->CurrentTutorial(), nullptr);
}

TEST_F(MechanicTutorialTest, TheNextLevelStartClosesAPopupLeftUpAndTheNextMechanicReusesIt) {
  PlayLevel(26);
  PopupMechanicTutorial* popup = Popup();
  ASSERT_TRUE(Shows());
  // A handle and not a raw pointer: it reads null once the illustration is destroyed, which is
  // what the check below needs.
  engine::Handle<TutorialVisualInstruction> first(popup->VisualInstruction());

  PlayLevel(27);
  ASSERT_TRUE(Shows());
  EXPECT_EQ(Popup(), popup) << "one popup for every mechanic level";
  EXPECT_EQ(first.get(), nullptr) << "the first illustration is destroyed";
  EXPECT_EQ(popup->messageText->text, "chains");

  // No row names level 28, so no new popup comes up. What hides the old one is EndTutorial of
  // level 27's tutorial.
  PlayLevel(28);
  EXPECT_FALSE(Shows()) << "the level start ended the tutorial and closed its popup";
  EXPECT_TRUE(HeaderActive());
}

}  // namespace
}  // namespace Velmora::Tutorials
