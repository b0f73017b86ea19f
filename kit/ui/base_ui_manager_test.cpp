#include "kit/ui/base_ui_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ui_raycast.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

class PopupA : public BasePopup {};
class PopupB : public BasePopup {};
class ScreenA : public BaseScreen {};

bool TapLandsOnUI() {
  engine::PointerEventData pointer;
  pointer.position = {540, 960};
  std::vector<engine::RaycastResult> hits;
  for (engine::BaseRaycaster* raycaster : engine::FindAll<engine::BaseRaycaster>()) raycaster->Raycast(pointer, hits);
  return !hits.empty();
}

class BaseUIManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::Templates::Register("PopupA", [](engine::GameObject* parent) {
      auto* object = engine::GameObject::Create("PopupA", parent);
      object->AddComponent<PopupA>();
      return object;
    });
    engine::Templates::Register("PopupB", [](engine::GameObject* parent) {
      auto* object = engine::GameObject::Create("PopupB", parent);
      object->AddComponent<PopupB>();
      return object;
    });
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  }
  void TearDown() override { engine::Templates::Clear(); }

  BaseUIManager* ui = nullptr;
};

TEST_F(BaseUIManagerTest, AnElementWithoutTemplateIsLoggedAndSkipped) {
  engine::Task<ScreenA*> shown = ui->ShowScreen<ScreenA>();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result(), nullptr);
  EXPECT_TRUE(log.Contains("[UI] No template for ScreenA, skipped"));
  EXPECT_EQ(ui->GetExistScreen<ScreenA>(), nullptr);
}

TEST_F(BaseUIManagerTest, APopupOfAnotherClassTakesTheCurrentOneOff) {
  PopupA* a = ui->ShowPopup<PopupA>(std::any(7)).Result();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsInited());
  EXPECT_TRUE(a->IsShowing());
  EXPECT_EQ(std::any_cast<int>(a->Data()), 7);
  int hides = 0;
  a->OnHide.Add(std::function<void()>([&] { ++hides; }));

  PopupB* b = ui->ShowPopup<PopupB>({}).Result();
  EXPECT_FALSE(a->IsShowing());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(ui->CurrentPopup(), b);

  // The kept popup comes back with the new data.
  EXPECT_EQ(ui->ShowPopup<PopupA>(std::any(8)).Result(), a);
  EXPECT_EQ(std::any_cast<int>(a->Data()), 8);
  EXPECT_FALSE(b->IsShowing());
}

TEST_F(BaseUIManagerTest, TheBlockerCatchesEveryTapUntilTheLastCallLifts) {
  EXPECT_FALSE(TapLandsOnUI());
  ui->Block(true);
  ui->Block(true);
  EXPECT_TRUE(TapLandsOnUI());
  ui->Block(false);
  EXPECT_FALSE(TapLandsOnUI());
  EXPECT_EQ(log.Count("Block: True"), 2);
  EXPECT_EQ(log.Count("Block: False"), 1);
}

TEST_F(BaseUIManagerTest, AToastHidesAfterTwoSeconds) {
  engine::Templates::Register("NotifyMessage", [](engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("NotifyMessage", parent);
    object->AddComponent<NotifyMessage>();
    return object;
  });
  ui->ShowNotify<NotifyMessage>("Not enough coins").Forget();
  auto* toast = engine::Find<NotifyMessage>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsShowing());
  engine.RunFor(1.9);
  EXPECT_TRUE(toast->IsShowing());
  engine.RunFor(0.2);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_EQ(ui->Notifications(), std::vector<std::string>{"Not enough coins"});
}

}  // namespace
}  // namespace ZIDeroRor::UI
