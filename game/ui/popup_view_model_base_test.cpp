/*
 * Shows a minimal popup through a real UI manager and checks what its base class set up, then
 * closes it by command and checks the result. The engine is stepped by hand because showing is an
 * asynchronous task.
 */
#include "game/ui/popup_view_model_base.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {
namespace {

// Adds nothing, so whatever the test observes comes from PopupViewModelBase.
class PopupRoadRace : public PopupViewModelBase {};

class PopupViewModelTest : public EngineFixture {
 protected:
  // Templates and the haptic record are static and would otherwise carry over into the next test.
  void TearDown() override {
    engine::Templates::Clear();
    engine::platform::HapticFeedback::Reset();
  }
};

TEST_F(PopupViewModelTest, APopupKeepsTheUIManagerAndItsHeaderAndItsCloseCommandIsMadeOnce) {
  BaseUIManager::RegisterTemplate<PopupRoadRace>(UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<PopupRoadRace>();
    return object;
  });
  auto* ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
  // Cleared after the setup, so the single haptic expected below can only come from showing and
  // closing the popup.
  engine::platform::HapticFeedback::Reset();
  engine::Task<PopupRoadRace*> shown = ui->ShowPopup<PopupRoadRace>();
  ASSERT_TRUE(engine.RunUntil([&] { return shown.IsCompleted(); }, 1));
  PopupRoadRace* popup = shown.Result();
  ASSERT_FALSE(popup->IsHide());
  EXPECT_EQ(popup->BaseUIManager, ui);
  EXPECT_EQ(popup->CurGameHeaderSettings, Velmora::UI::Header::GameHeaderSettings{}) << "the builder's cleared state";
  int raised = 0;
  popup->PropertyChanged.Add(std::function<void(const INotifyPropertyChanged*, const PropertyChangedEventArgs&)>(
      [&raised](const INotifyPropertyChanged*, const PropertyChangedEventArgs&) { ++raised; }));

  RelayCommand& close = popup->OnClosePopupCommand();
  // Compares addresses, since a second command that behaved alike would still break callers that
  // keep the reference.
  EXPECT_EQ(&popup->OnClosePopupCommand(), &close);
  close.Execute();
  EXPECT_TRUE(popup->IsHide());
  ASSERT_EQ(engine::platform::HapticFeedback::Played().size(), 1u);
  EXPECT_EQ(engine::platform::HapticFeedback::Played()[0].preset, engine::platform::HapticPreset::LightImpact);
  // Neither fetching nor running the close command announces a property change.
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace ZIDeroRor::UI::SimpleMVVM
