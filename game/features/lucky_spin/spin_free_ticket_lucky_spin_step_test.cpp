// The wheel's free-spin tutorial step: no popup completes it, a shown popup
// is locked (its close does nothing) until the free spin is tapped, and a
// cancelled step unlocks it and no longer hears the button.
#include "game/features/lucky_spin/spin_free_ticket_lucky_spin_step.hpp"

#include <gtest/gtest.h>

#include "game/features/lucky_spin/lucky_spin_templates.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::LuckySpin {
namespace {

class SpinFreeTicketStepTest : public EngineFixture {
 protected:
  SpinFreeTicketLuckySpinStep step;
  ZIDeroRor::UI::BaseUIManager* ui = nullptr;

  void SetUp() override {
    RegisterLuckySpinTemplates();
    ui = engine::GameObject::Create("UI")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  }
  void TearDown() override { engine::Templates::Clear(); }
  PopupLuckySpin* ShowPopup() {
    auto shown = ui->ShowPopup<PopupLuckySpin>();
    EXPECT_TRUE(engine.RunUntil([&] { return shown.IsCompleted(); }, 5));
    return shown.Result();
  }
};

TEST_F(SpinFreeTicketStepTest, WithoutTheWheelPopupTheStepCompletes) {
  step.ResetStep();
  step.StartStep();
  RunFrames(6);
  EXPECT_TRUE(step.IsComplete());
}

TEST_F(SpinFreeTicketStepTest, TheShownPopupStaysOpenUntilTheFreeSpinAndACancelUnlocksIt) {
  PopupLuckySpin* popup = ShowPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->freeSpinBtnActive, nullptr);
  step.ResetStep();
  step.StartStep();
  engine.RunFor(1.5);
  ASSERT_TRUE(popup->LockCloseScreen);
  popup->OnClickClose();
  engine.RunFor(0.5);
  EXPECT_FALSE(popup->IsHide());

  step.CancelStep();
  EXPECT_FALSE(popup->LockCloseScreen);
  popup->freeSpinBtnActive->onClick.Invoke();
  EXPECT_FALSE(step.IsComplete());

  step.ResetStep();
  step.StartStep();
  engine.RunFor(0.5);
  ASSERT_TRUE(popup->LockCloseScreen);
  popup->freeSpinBtnActive->onClick.Invoke();
  EXPECT_TRUE(step.IsComplete());
  EXPECT_FALSE(popup->LockCloseScreen);
  EXPECT_TRUE(log.Contains("====> OnClickedFreeSpinBtn_CompleteStep "));
}

}  // namespace
}  // namespace Velmora::Features::LuckySpin
