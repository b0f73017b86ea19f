// The home icon step on a home screen's event icons: a missing or hidden
// icon completes at once; a shown one is lifted to the highlight layer with
// the hand on its centre, and the step completes only once the tapped icon
// reports its popup shown; clearing the step undoes the lift and the tap.
#include "game/features/open_home_event_icon_step.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"
#include "game/tutorials/feature_tutorial_templates.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/ui/highlight_view.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features {
namespace {

using Events::GameEventType;

// A home icon that can be lifted: the step finds IHighlightable by a dynamic_cast, so an icon
// without that base would be pointed at but not raised.
class LiftableIcon : public Events::BaseEventIcon, public ZIDeroRor::UI::Highlightable {
 public:
  void Awake() override {
    ClickOpenButton = gameObject().AddComponent<engine::Button>();
    engine::GameObject* middle = engine::GameObject::CreateUI("Middle", &gameObject());
    // Away from the icon's own position, so the test can tell that the hand goes to MiddleTF and
    // not to the icon's transform.
    middle->transform().SetPosition({120, -340, 0});
    MiddleTF = &middle->transform();
  }

 protected:
  // The canvas and raycaster that the tests look for are expected on this object.
  engine::GameObject* HighlightOwner() override { return &gameObject(); }
};

// An event visible from now for one day, so that the icon controller has a reason to make its
// icon.
class VisibleEvent : public Events::BaseEvent {
 public:
  explicit VisibleEvent(GameEventType type) : BaseEvent(type) {
    const engine::Template<LiftableIcon> icon = engine::MakeTemplate<LiftableIcon>("Icon" + ToString(type));
    // EventIcon is filled from the typed template's name and builder, which keeps LiftableIcon as
    // the type that is really built. The static_cast in Icon() relies on this.
    EventIcon = {icon.name, icon.build};
    const engine::DateTime now = engine::DeviceClock::Current()->Now();
    visibleTime = Events::EventTime{now, now.AddDays(1)};
  }
};

class OpenHomeEventIconStepTest : public EngineFixture {
 protected:
  std::shared_ptr<OpenHomeEventIconStep> step = std::make_shared<OpenHomeEventIconStep>();
  Events::UIEventIconController* icons = nullptr;
  Tutorials::MasterPassTutorialTask* task = nullptr;
  // Counts the task's completions, so a double completion would show as 2 rather than pass
  // unnoticed.
  int completed = 0;

  // Templates are registered globally, so they are cleared to keep one test's task out of the
  // next.
  ~OpenHomeEventIconStepTest() override { engine::Templates::Clear(); }

  // Home with the icon of a visible season pass; the step looks for `type`.
  void SetUp() override {
    auto* events = engine::GameObject::Create("EventController")->AddComponent<Events::EventController>();
    // Added before Init, so the event is there when the controller starts and when the icon
    // controller looks for events.
    events->events.push_back(std::make_unique<VisibleEvent>(GameEventType::MasterPass));
    auto init = events->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    icons = engine::GameObject::CreateUI("EventIcons")->AddComponent<Events::UIEventIconController>();
    icons->Init();
    // Guards the later tests: without the icon, Icon() would be null and its uses would crash
    // instead of failing clearly.
    ASSERT_NE(Icon(), nullptr);
    step->Type = GameEventType::MasterPass;
    // The template holds the same step object as the fixture, so the tests can set its Type and
    // read its state while the task runs it.
    Tutorials::RegisterFeatureTutorial<Tutorials::MasterPassTutorialTask>("MasterPassTutorialTask", {step});
    task = engine::Templates::Instantiate("MasterPassTutorialTask")->GetComponent<Tutorials::MasterPassTutorialTask>();
    task->OnTaskCompleted.Add(std::function<void()>([this] { ++completed; }));
  }
  LiftableIcon* Icon() const { return static_cast<LiftableIcon*>(icons->GetEventIcon(GameEventType::MasterPass)); }
  engine::Canvas* AddedCanvas() const { return Icon()->gameObject().GetComponent<engine::Canvas>(); }
  Tutorials::TutorialView* View() const { return task->tutorialViewUI; }
};

TEST_F(OpenHomeEventIconStepTest, WithoutAShownIconTheStepCompletesAtOnceAndLiftsNothing) {
  // The cases reach the two halves of StartStep's check: PiggyBank has no icon here, so the lookup
  // gives null, while MasterPass has one that is not active in the hierarchy.
  const struct {
    const char* name;
    GameEventType type;
    bool iconShown;
  } cases[] = {
      {"no icon of the type", GameEventType::PiggyBank, true},
      {"the icon hidden", GameEventType::MasterPass, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The task, step and counter are shared by the cases, so the count starts again from 0 for
    // each and must end at 1.
    completed = 0;
    step->Type = c.type;
    Icon()->gameObject().SetActive(c.iconShown);
    task->StartTask();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(step->icon.get(), nullptr);
    // No canvas means the icon was not lifted, even though in the first case it was in view.
    EXPECT_EQ(AddedCanvas(), nullptr);
    EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());
  }
}

TEST_F(OpenHomeEventIconStepTest, TheIconIsLiftedUntilItsTappedPopupHasShown) {
  task->StartTask();
  ASSERT_FALSE(step->IsComplete());
  engine::Canvas* canvas = AddedCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, Tutorials::kHighlightLayer);
  EXPECT_TRUE(View()->handPointerView->gameObject().activeSelf());
  // The lift and the hand's visibility are checked right after the start; the dimmer and the
  // hand's position only after 40 frames, which leaves them time to settle.
  RunFrames(40);
  EXPECT_TRUE(View()->screenDimmerView->gameObject().activeSelf());
  EXPECT_NEAR(View()->handPointerView->handRT->position().x, 120, 0.01);
  EXPECT_NEAR(View()->handPointerView->handRT->position().y, -340, 0.01);

  Icon()->ClickOpenButton->onClick.Invoke();
  // Ten frames with IsLoadedPopup still false show that the tap alone is not enough.
  RunFrames(10);
  EXPECT_FALSE(step->IsComplete()) << "the tapped icon's popup has not shown yet";
  Icon()->IsLoadedPopup = true;
  // One step is enough for the pending wait to see the flag and complete the step.
  Step();
  EXPECT_TRUE(step->IsComplete());
  EXPECT_EQ(completed, 1);
  // The raycaster has to be gone at once, while the canvas is checked only after a further step.
  EXPECT_EQ(Icon()->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
  Step();
  EXPECT_EQ(AddedCanvas(), nullptr);
  EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());
  RunFrames(40);
  EXPECT_FALSE(View()->screenDimmerView->gameObject().activeSelf());
}

TEST_F(OpenHomeEventIconStepTest, ClearingTheStepUndoesTheLiftAndForgetsTheTap) {
  task->StartTask();
  ASSERT_NE(AddedCanvas(), nullptr);
  task->CancelTask();
  // A null icon shows that cancelling the task reached the step's Clear.
  EXPECT_EQ(step->icon.get(), nullptr);
  Step();
  EXPECT_EQ(AddedCanvas(), nullptr);
  EXPECT_FALSE(View()->handPointerView->gameObject().activeSelf());

  // A tap after the clear, or a popup shown after it, completes nothing.
  Icon()->IsLoadedPopup = true;
  // The popup flag is already true, so a click listener left behind would complete the step within
  // these frames and fail the test.
  Icon()->ClickOpenButton->onClick.Invoke();
  RunFrames(10);
  EXPECT_FALSE(step->IsComplete());
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Velmora::Features
