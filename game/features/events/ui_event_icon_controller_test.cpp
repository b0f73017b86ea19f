/*
 * Checks how the icon controller turns visible live events into icons in the left and right
 * columns of the home screen. The fixture starts an EventController with three events and a null
 * entry, then makes the icon controller but leaves its Init to each test, so a test can act before
 * the icons exist. Tests then drive it by invoking an event's visibility callbacks or
 * ForceSetVisible, and read the result from the icon lookups and the column objects. The last test
 * covers SpawnedIcons, through which icons and their binder meet in either order.
 */
#include "game/features/events/ui_event_icon_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/event_controller.hpp"
#include "kit/data/record_test_support.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using namespace Velmora::Features::Events;

// A feature's icon: it announces itself when made.
class TestIcon : public BaseEventIcon {
 public:
  void Awake() override { SpawnedIcons<TestIcon>::Spawned(this); }
  // Counts the runs of the bind callback, so a double bind would show as 2.
  int bound = 0;
};

class IconEvent : public BaseEvent {
 public:
  // Without `visible` the window is left as BaseEvent sets it; with it the window opens at the
  // device clock's now and lasts one day.
  IconEvent(GameEventType type, BaseEventIconAllignment side, int index, bool visible) : BaseEvent(type) {
    const engine::Template<TestIcon> icon = engine::MakeTemplate<TestIcon>("Icon" + ToString(type));
    EventIcon = {icon.name, icon.build};
    Allignment = side;
    AllignmentIndex = index;
    if (visible) {
      const engine::DateTime now = engine::DeviceClock::Current()->Now();
      visibleTime = EventTime{now, now.AddDays(1)};
    }
  }
};

class IconControllerTest : public EngineFixture {
 protected:
  EventController* events = nullptr;
  UIEventIconController* icons = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;

  void SetUp() override {
    events = engine::GameObject::Create("EventController")->AddComponent<EventController>();
    events->events.push_back(std::make_unique<IconEvent>(GameEventType::DailyReward, BaseEventIconAllignment::Left, 0, true));
    events->events.push_back(std::make_unique<IconEvent>(GameEventType::PiggyBank, BaseEventIconAllignment::Right, 1, true));
    events->events.push_back(std::make_unique<IconEvent>(GameEventType::LuckySpin, BaseEventIconAllignment::Right, 0, false));
    // A slot with no event, which the controller's start must get through.
    events->events.push_back(nullptr);
    auto init = events->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    auto* home = engine::GameObject::Create("Home");
    left = engine::GameObject::Create("Left", home);
    right = engine::GameObject::Create("Right", home);
    // Takes index 0 of the right column beforehand, so an icon placed at 1 stands after it and one
    // placed at 0 goes before it.
    engine::GameObject::Create("RightWidget", right);
    icons = engine::GameObject::Create("EventIcons", home)->AddComponent<UIEventIconController>();
    icons->LeftHolder = left;
    icons->RightHolder = right;
  }
  // The index is the push order in SetUp: 0 DailyReward, 1 PiggyBank, 2 LuckySpin. Index 3 is null
  // and must not be asked for.
  BaseEvent& Event(std::size_t index) { return *events->events[index]; }
};

TEST_F(IconControllerTest, IconsOfVisibleEventsGoUnderTheirColumnAtTheirPlace) {
  icons->Init();
  EXPECT_EQ(events->GetUIEventIconController(), icons);
  ASSERT_NE(icons->GetEventIcon(GameEventType::DailyReward), nullptr);
  EXPECT_EQ(icons->GetEventIcon(GameEventType::DailyReward)->gameObject().parent(), left);
  BaseEventIcon* bank = icons->GetEventIcon(GameEventType::PiggyBank);
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->gameObject().parent(), right);
  EXPECT_EQ(bank->gameObject().GetSiblingIndex(), 1);
  EXPECT_EQ(bank->gameObject().name(), "IconPiggyBank(Clone)");
  EXPECT_EQ(icons->GetEventIcon(GameEventType::LuckySpin), nullptr) << "not visible: no icon";
  EXPECT_EQ(icons->GetEventIconTF(GameEventType::LuckySpin), nullptr);

  // Hidden then shown again: the same icon.
  Event(1).OnEventEndVisible.Invoke(&Event(1));
  EXPECT_FALSE(bank->gameObject().activeSelf());
  Event(1).OnEventStartVisible.Invoke(&Event(1));
  EXPECT_EQ(icons->GetEventIcon(GameEventType::PiggyBank), bank);
  EXPECT_TRUE(bank->gameObject().activeSelf());
  // RightWidget and the one piggy bank icon; a second icon made on the re-show would give 3.
  EXPECT_EQ(right->childCount(), 2u);

  // An event that ends before its icon was made leaves none; one that
  // starts during the run gets its icon then.
  Event(2).OnEventEndVisible.Invoke(&Event(2));
  EXPECT_EQ(icons->GetEventIcon(GameEventType::LuckySpin), nullptr);
  events->ForceSetVisible(GameEventType::LuckySpin, true);
  ASSERT_NE(icons->GetEventIcon(GameEventType::LuckySpin), nullptr);
  EXPECT_EQ(icons->GetEventIcon(GameEventType::LuckySpin)->gameObject().GetSiblingIndex(), 0);
}

TEST_F(IconControllerTest, ShowRequestsBeforeTheHomeScreenAreDroppedAndAnEventWithoutIconGetsNone) {
  Event(2).OnEventStartVisible.Invoke(&Event(2));  // no icon controller yet
  EXPECT_EQ(right->childCount(), 1u);
  // The event stays visible, so only the emptied template explains the missing icon.
  Event(0).EventIcon = {};
  icons->Init();
  EXPECT_EQ(icons->GetEventIcon(GameEventType::DailyReward), nullptr);
  EXPECT_EQ(left->childCount(), 0u);
}

TEST_F(IconControllerTest, AManagerStartingAfterItsIconWasMadeStillBindsIt) {
  icons->Init();
  auto bind = [](TestIcon* icon) {
    ++icon->bound;
    icon->AddUnbinding([] {});
    icon->Init();
  };
  const auto id = SpawnedIcons<TestIcon>::Bind(bind);
  auto* daily = static_cast<TestIcon*>(icons->GetEventIcon(GameEventType::DailyReward));
  EXPECT_EQ(daily->bound, 1) << "made before the manager: bound when it starts";
  EXPECT_TRUE(daily->isInited);
  events->ForceSetVisible(GameEventType::LuckySpin, true);
  EXPECT_EQ(static_cast<TestIcon*>(icons->GetEventIcon(GameEventType::LuckySpin))->bound, 1) << "made after: bound once";
  // The handler list is static and outlives the test, so a handler left in it would also bind
  // icons of later tests.
  SpawnedIcons<TestIcon>::OnIconSpawned.Remove(id);
}

}  // namespace
