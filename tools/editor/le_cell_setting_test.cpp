/*
 * Checks the inspector's info text through real clicks on a 2 by 1 grid: its wording, and a punch
 * that starts on each selection and ends at scale 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.hpp"
#include "tools/editor/le_editor_test_support.hpp"

namespace Velmora::LevelEditor {
namespace {

TEST_F(EditorFixture, TheInfoTextNamesTheSelectedCellWithAPunchThatSettlesAtRest) {
  engine::Text* info = ui->screenSetting->CellSetting->cellInfoText;
  EXPECT_EQ(info->text, "None");
  grid->GenerateGrid(2, 1);
  Click(0, 0);
  EXPECT_EQ(info->text, "(0,0) Wall");
  engine.RunFor(0.05);
  EXPECT_GT(info->transform().localScale.x, 1.01f);
  Click(1, 0);  // a new cell punches again from rest
  EXPECT_EQ(info->text, "(1,0) Wall");
  // Longer than the 0.3 s punch, so the tween has ended and been dropped.
  engine.RunFor(0.4);
  EXPECT_EQ(info->transform().localScale, engine::Vector3(1, 1, 1));
  EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&info->gameObject()));
}

}  // namespace
}  // namespace Velmora::LevelEditor
