// The tutorial screen a screen's own first-time tutorial drives: the hand on
// its target, the screen lifted over a popup and back, the select animation,
// and a hide that announces no return home.

#include "kit/ui/screen_tutorial.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// An empty popup is enough here: the test needs something on the popup layer to compare the hand
// with, not a popup that does anything.
class Prompt : public BasePopup {};

class ScreenTutorialTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Both templates are registered before the manager is added, so that ShowScreen and ShowPopup
    // have a factory to build from. Each factory hangs a fresh object under the parent it is
    // given.
    BaseUIManager::RegisterTemplate<ScreenTutorial>(UIType::Screen, [](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
      object->AddComponent<ScreenTutorial>()->BuildParts();
      return object;
    });
    BaseUIManager::RegisterTemplate<Prompt>(UIType::Popup, [](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
      object->AddComponent<Prompt>();
      return object;
    });
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
    ListenerManager::Instance().Register(ListenType::BackHome, backHome);
  }
  void TearDown() override {
    // The listener is a member of this fixture and calls its counter, so it leaves the shared
    // manager before both go away with the test.
    ListenerManager::Instance().Unregister(ListenType::BackHome, backHome);
    engine::Templates::Clear();
  }
  // Steps the engine until the task is done, as showing a view finishes asynchronously, then hands
  // back its result.
  template <typename T>
  T* Await(engine::Task<T*> task) {
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1));
    return task.Result();
  }

  struct Counter {
    int heard = 0;
    void Heard() { ++heard; }
  } homes;
  // Declared after homes, so it is destroyed before the counter it points to.
  Listener<void()> backHome{&homes, &Counter::Heard};
  BaseUIManager* ui = nullptr;
};

TEST_F(ScreenTutorialTest, TheHandPointsOverAPopupWhileLiftedAndTheHideTellsNoReturnHome) {
  Prompt* prompt = Await(ui->ShowPopup<Prompt>());
  ScreenTutorial* tutorial = Await(ui->ShowScreen<ScreenTutorial>());
  ASSERT_NE(tutorial, nullptr);
  const engine::GameObject& hand = tutorial->hand->gameObject();
  // The screen was shown after the popup and still draws under it: the layer decides, not the
  // order of showing.
  EXPECT_FALSE(engine::Canvas::DrawsOver(hand, prompt->gameObject())) << "the screen layer is under the popups";

  tutorial->SetHandPosition({120, 340});
  EXPECT_LT(engine::Vector3::Distance(tutorial->hand->position(), {120, 340, 0}), 1e-3f);
  tutorial->SetOverrideCanvas(21);
  EXPECT_TRUE(engine::Canvas::DrawsOver(hand, prompt->gameObject()));
  tutorial->PlaySelectAnimation();
  EXPECT_TRUE(tutorial->_animator->enabled());
  // The whole list is compared, so a second trigger would fail as well as a missing one.
  EXPECT_EQ(tutorial->_animator->Triggers(), std::vector<std::string>{"Select"});

  // Undoes the override: the hand falls back under the popup and the sorting order returns to 0.
  tutorial->SetDefaultCanvasSorting();
  EXPECT_FALSE(engine::Canvas::DrawsOver(hand, prompt->gameObject()));
  EXPECT_EQ(tutorial->canvas->sortingOrder, 0);
  tutorial->Hide();
  EXPECT_TRUE(tutorial->IsHide());
  // Hiding also switches off the animator that was on for the select animation.
  EXPECT_FALSE(tutorial->_animator->enabled());
  EXPECT_EQ(homes.heard, 0) << "a tutorial's end is no return home";
}

}  // namespace
}  // namespace ZIDeroRor::UI
