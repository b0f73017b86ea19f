/*
 * Drives a virtual keyboard through editor frames and checks that Enter, the left arrow and left
 * Ctrl each raise their LE_InputManager event once per press. The input object is first switched
 * off, where a press must raise nothing, and then on again. The events are static and the handlers
 * capture local counters by reference, so all four are removed before those locals go out of
 * scope.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "tools/editor/le_editor_test_support.hpp"

namespace Velmora::LevelEditor {
namespace {

class EditorKeysTest : public EditorFixture {
 protected:
  // Steps once with the key down and once after its release, so two calls in a row count as two
  // presses.
  void Press(engine::Key key) {
    engine::Keyboard::current()->Press(key);
    Step();
    engine::Keyboard::current()->Release(key);
    Step();
  }
};

TEST_F(EditorKeysTest, EachKeyRaisesItsEventOnceAlsoAfterTheEditorWasSwitchedOffAndOn) {
  engine::InputSystem::AddDevice<engine::Keyboard>();
  int enters = 0, pressed = 0, released = 0;
  std::vector<ArrowDirection> arrows;
  const auto enter = LE_InputManager::OnClickEnterCallback.Add(std::function<void()>([&] { ++enters; }));
  const auto down = LE_InputManager::OnCtrlCmdPressedCallback.Add(std::function<void()>([&] { ++pressed; }));
  const auto up = LE_InputManager::OnCtrlCmdReleasedCallback.Add(std::function<void()>([&] { ++released; }));
  const auto arrow = LE_InputManager::OnClickArrowCallback.Add(
      std::function<void(ArrowDirection)>([&](ArrowDirection direction) { arrows.push_back(direction); }));
  engine::GameObject& input = LE_InputManager::Instance()->gameObject();
  input.SetActive(false);  // as during a play-test
  Press(engine::Key::Enter);
  EXPECT_EQ(enters, 0);
  input.SetActive(true);
  Press(engine::Key::Enter);
  Press(engine::Key::LeftArrow);
  engine::Keyboard::current()->Press(engine::Key::LeftCtrl);
  RunFrames(3);  // held: pressed once
  engine::Keyboard::current()->Release(engine::Key::LeftCtrl);
  Step();
  // Enter was pressed once while the object was off and once after, so 1 shows that the first
  // press was not replayed later.
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(arrows, std::vector<ArrowDirection>{ArrowDirection::Left});
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 1);
  LE_InputManager::OnClickEnterCallback.Remove(enter);
  LE_InputManager::OnCtrlCmdPressedCallback.Remove(down);
  LE_InputManager::OnCtrlCmdReleasedCallback.Remove(up);
  LE_InputManager::OnClickArrowCallback.Remove(arrow);
}

}  // namespace
}  // namespace Velmora::LevelEditor
