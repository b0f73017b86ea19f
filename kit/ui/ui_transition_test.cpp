// The door curtain over the screen: shut, the caller's step behind it, a
// hold, then open and at rest again; the UI manager runs it.

#include "kit/ui/ui_transition.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Ten steps make one 0.5 s slide, fine enough for a check to fall in the middle of it.
constexpr double kDt = 0.05;

// Builds a curtain with linear eases and the default waitTime of 1.5 s. Counted from Close, the
// doors are shut at 0.5 s, start to open at 2.0 s and are at rest at 2.5 s; the run times in the
// tests are chosen around these marks.
class TransitionTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Transition");
    doors = object->AddComponent<UITransition>();
    doors->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    doors->leftDoorRect = engine::GameObject::CreateUI("LeftDoor", object)->rectTransform();
    doors->rightDoorRect = engine::GameObject::CreateUI("RightDoor", object)->rectTransform();
    doors->halfHorizontalWidth = 540;
    doors->closeDuration = 0.5f;
    doors->openDuration = 0.5f;
    doors->closeEase = doors->openEase = engine::Ease::Linear;
    // Puts the new doors at -540 and 540 with the curtain off, the resting state the first test
    // begins by checking.
    doors->Idle();
  }
  float Left() const { return doors->leftDoorRect->anchoredPosition.x; }
  float Right() const { return doors->rightDoorRect->anchoredPosition.x; }
  bool CurtainOn() const { return doors->canvasGroup->alpha == 1 && doors->canvasGroup->blocksRaycasts; }

  UITransition* doors = nullptr;
};

TEST_F(TransitionTest, TheDoorsShutRunTheStepBehindThemHoldAndOpenBackToRest) {
  EXPECT_FALSE(CurtainOn()) << "at rest the curtain lets touches through";
  int ran = 0;
  bool shutWhenRan = false;
  doors->Close([&] {
    ++ran;
    // Recorded inside the step, because a check made after the run could not tell where the doors
    // stood when it ran.
    shutWhenRan = Left() == 0 && Right() == 0;
  });
  EXPECT_TRUE(CurtainOn());

  engine.RunFor(0.25, kDt);
  // At 0.25 s the linear slide is about halfway, near -270.
  EXPECT_LT(Left(), 0);
  EXPECT_GT(Left(), -540);
  EXPECT_FLOAT_EQ(Right(), -Left()) << "the doors move together";
  EXPECT_EQ(ran, 0);
  // 0.55 s in all: just past the shut mark, so the step has run once and the hold has begun.
  engine.RunFor(0.3, kDt);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(shutWhenRan);

  engine.RunFor(1.4, kDt);  // 1.95 s: still held shut
  EXPECT_FLOAT_EQ(Left(), 0);
  EXPECT_TRUE(CurtainOn());
  engine.RunFor(0.3, kDt);  // 2.25 s: opening
  EXPECT_LT(Left(), 0);
  EXPECT_GT(Left(), -540);
  engine.RunFor(0.35, kDt);  // 2.6 s
  EXPECT_FLOAT_EQ(Left(), -540);
  EXPECT_FLOAT_EQ(Right(), 540);
  EXPECT_FALSE(CurtainOn());
  EXPECT_EQ(ran, 1);
}

TEST_F(TransitionTest, TheManagerRunsItsCurtainAndWithoutOneRunsTheStepAtOnce) {
  auto* ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  int ran = 0;
  // No transition is set yet, so the step runs within the call, with no time passing.
  ui->Transition([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.ContainsPart("BaseUIManager has no transition"));

  ui->transition = doors;
  ui->Transition([&] { ++ran; });
  EXPECT_EQ(ran, 1) << "behind the doors, once they are shut";
  EXPECT_TRUE(CurtainOn());
  // 0.6 s covers the 0.5 s close and ends within the hold, which is enough for the step to have
  // run.
  engine.RunFor(0.6, kDt);
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace ZIDeroRor::UI
