/*
 * Builds generic toggles in code and checks how they, their group, their graphic and the value
 * callback move together. Make puts the control, its image and the wrapper on one object and hooks
 * the callback to a list shared by the whole fixture. The tests then drive the toggles through
 * SetIsOn, group registration or destruction, and read the outcome from the group, the image and
 * that list.
 */
#include "tools/editor/le_generic_toggle.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::LevelEditor {
namespace {

class GenericToggleTest : public EngineFixture {
 protected:
  // A toggle control with its image, wrapped for `value` in `group`.
  GenericToggle<int>* Make(int value, GenericToggleGroup<int>* group) {
    engine::GameObject* object = engine::GameObject::CreateUI("Toggle" + std::to_string(value));
    auto* control = object->AddComponent<engine::Toggle>();
    // Assigned before the wrapper is added, so the graphic is there whenever the wrapper takes it
    // over from the control.
    control->targetGraphic = object->AddComponent<engine::Image>();
    auto* toggle = object->AddComponent<GenericToggle<int>>();
    // All toggles of a test write into the same list, so it shows both who called back and in
    // which order.
    toggle->Init(value, [this](int picked) { picks.push_back(picked); }, group);
    return toggle;
  }

  // Made anew for each test. Make's parameter of the same name hides this member, so a test passes
  // the group, or nullptr for a toggle that stands alone.
  GenericToggleGroup<int>* group = engine::GameObject::Create("Group")->AddComponent<GenericToggleGroup<int>>();
  std::vector<int> picks;
};

TEST_F(GenericToggleTest, TheOneTurnedOnTurnsTheOthersOffAndOnlyItCallsBackWithItsValue) {
  GenericToggle<int>* one = Make(1, group);
  GenericToggle<int>* two = Make(2, group);
  GenericToggle<int>* three = Make(3, group);
  EXPECT_EQ(group->SelectedToggle(), one);  // the first to join
  one->SetIsOn(true);
  EXPECT_TRUE(picks == std::vector<int>{1});  // already selected: nobody else is turned off
  two->SetIsOn(true);
  three->SetIsOn(true);
  EXPECT_EQ(group->SelectedToggle(), three);
  EXPECT_FALSE(one->IsOn());
  EXPECT_FALSE(two->IsOn());
  EXPECT_TRUE(picks == (std::vector<int>{1, 2, 3}));  // turning off called nothing
  // Turning off the selected toggle itself is silent too: the list keeps its three entries.
  three->SetIsOn(false);
  EXPECT_EQ(picks.size(), 3u);
}

TEST_F(GenericToggleTest, TheGraphicShowsOnlyWhileOnTintedOrSwappedAsTheTransitionSays) {
  GenericToggle<int>* toggle = Make(1, nullptr);
  engine::Image* image = toggle->targetGraphic;
  ASSERT_EQ(image, toggle->gameObject().GetComponent<engine::Image>());  // taken from the control
  toggle->toggle->colors = {engine::Color(0.5f, 0.5f, 0.5f), engine::Color(0, 1, 0)};
  toggle->SetIsOn(true);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->color, engine::Color(0, 1, 0));
  toggle->SetIsOn(false);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->color, engine::Color(0.5f, 0.5f, 0.5f));

  toggle->toggle->transition = engine::Selectable::Transition::SpriteSwap;
  // The two pairs run in opposite order: the colours above list the off state first, the sprites
  // the on state.
  toggle->toggle->spriteState = {"on", "off"};
  toggle->SetIsOn(true);
  EXPECT_EQ(image->sprite, "on");
  toggle->SetIsOn(false);
  EXPECT_EQ(image->sprite, "off");
}

TEST_F(GenericToggleTest, ATogglesGroupIsOneAtATimeAndEitherGoingLeavesNothingDangling) {
  GenericToggle<int>* one = Make(1, group);
  GenericToggle<int>* two = Make(2, group);
  auto* other = engine::GameObject::Create("Other")->AddComponent<GenericToggleGroup<int>>();
  // Joining a second group has to take the toggle out of the first, with no explicit removal.
  other->RegisterToggle(two);
  EXPECT_EQ(two->CurrentGroup(), other);
  EXPECT_FALSE(group->Toggles().contains(two));

  engine::DestroyImmediate(&one->gameObject());  // the selected member goes
  EXPECT_TRUE(group->Toggles().empty());
  EXPECT_EQ(group->SelectedToggle(), nullptr);

  engine::DestroyImmediate(&other->gameObject());  // the group goes
  EXPECT_EQ(two->CurrentGroup(), nullptr);
  two->SetIsOn(true);  // alone, it still calls back
  EXPECT_TRUE(picks == std::vector<int>{2});
}

}  // namespace
}  // namespace Velmora::LevelEditor
