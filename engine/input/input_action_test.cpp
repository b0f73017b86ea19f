/*
 * Drives the default gameplay action through simulated touch, mouse and keyboard input and checks
 * which callbacks arrive, in which frame and with which position. Device calls only queue input,
 * so a test presses or releases first and then steps the engine to have it delivered. Most results
 * are read from a shared journal of text lines, where the order of entries proves the order of
 * events. Frame numbers in the expected lines count the steps taken since the test began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_system.hpp"
#include "engine/time/time.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Only the phases that reach a callback get a name; Disabled and Waiting would show up as "other"
// and fail a comparison.
std::string PhaseName(InputActionPhase phase) {
  switch (phase) {
    case InputActionPhase::Started: return "started";
    case InputActionPhase::Performed: return "performed";
    case InputActionPhase::Canceled: return "canceled";
    default: return "other";
  }
}

// "<phase>@<frame>" plus the position when the context has one.
void Record(const Journal& journal, const InputAction::CallbackContext& context) {
  std::string line = PhaseName(context.phase()) + "@" + std::to_string(Time::frameCount());
  Vector2 at;
  // Coordinates are cut to whole numbers, so the tests use whole pixels. For a key TryReadValue
  // returns false and the line ends after the frame number.
  if (context.TryReadValue(at)) line += " (" + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + ")";
  journal->push_back(line);
}

void Watch(InputAction& action, const Journal& journal) {
  // The lambdas hold their own share of the journal, so it stays alive as long as the handlers do.
  action.started.Add([journal](const auto& c) { Record(journal, c); });
  action.performed.Add([journal](const auto& c) { Record(journal, c); });
  action.canceled.Add([journal](const auto& c) { Record(journal, c); });
}

// Writes a line from the component's Update into the same journal as the action callbacks, which
// lets a test see that input is handled before Update within one frame.
class UpdateMarker : public Component {
 public:
  explicit UpdateMarker(Journal journal) : journal_(std::move(journal)) {}

 protected:
  void Update() override { journal_->push_back("update@" + std::to_string(Time::frameCount())); }

 private:
  Journal journal_;
};

// The asset is declared first because the map and action pointers are taken from it, and members
// are initialised in declaration order. Both pointers dangle once the asset is reset.
class InputActionTest : public EngineFixture {
 protected:
  std::unique_ptr<InputActionAsset> asset = InputActionAsset::CreateDefaultGameplay();
  InputActionMap* gameplay = asset->FindActionMap("Gameplay");
  InputAction* click = gameplay->FindAction("ClickAction");
  Journal journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace

TEST_F(InputActionTest, TouchPressPerformsOnceWithItsPositionBeforeUpdateOfTheNextStep) {
  gameplay->Enable();
  Watch(*click, journal);
  GameObject::Create("Marker")->AddComponent<UpdateMarker>(journal);
  Step();  // frame 1
  // Drops the "update@1" entry so that the comparisons below start at frame 2.
  journal->clear();

  Touchscreen::current()->Press({540, 960});
  EXPECT_TRUE(journal->empty()) << "input waits for the loop";
  EXPECT_FALSE(Touchscreen::current()->primaryTouch().press().isPressed());
  Step();  // frame 2
  EXPECT_EQ(*journal, (std::vector<std::string>{"started@2 (540,960)", "performed@2 (540,960)", "update@2"}));
  EXPECT_TRUE(click->IsPressed());
  EXPECT_EQ(click->ReadValue<Vector2>(), (Vector2{540, 960}));

  journal->clear();
  RunFrames(3);  // holding does not perform again
  // Release carries no position of its own. The move queued before it is applied first, so
  // canceled reports (600,1000) and not the point of the press.
  Touchscreen::current()->MoveTo({600, 1000});
  Touchscreen::current()->Release();
  Step();  // frame 6
  EXPECT_EQ(*journal, (std::vector<std::string>{"update@3", "update@4", "update@5", "canceled@6 (600,1000)", "update@6"}));
  EXPECT_EQ(click->phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, DisabledMapPerformsNothing) {
  Watch(*click, journal);
  Touchscreen::current()->Press({10, 10});
  Touchscreen::current()->Release();
  Step();
  EXPECT_FALSE(gameplay->enabled());
  EXPECT_TRUE(journal->empty());

  // Enabled while the touch is down: the press that came before does not count.
  Touchscreen::current()->Press({10, 10});
  Step();
  // The touch went down in step 2, before this call, so the action never saw the press and the
  // release in step 3 raises nothing.
  gameplay->Enable();
  Touchscreen::current()->Release();
  Step();
  EXPECT_TRUE(journal->empty());

  // Disabled in the middle of a press: canceled at once, then silence.
  Touchscreen::current()->Press({20, 20});
  Step();
  gameplay->Disable();
  // This entry appears without another Step, because Disable raises canceled directly. Three steps
  // have passed before the press at (20,20), which is why it is frame 4.
  EXPECT_EQ(journal->back(), "canceled@4 (20,20)");
  EXPECT_EQ(click->phase(), InputActionPhase::Disabled);
  Touchscreen::current()->Release();
  Touchscreen::current()->Press({30, 30});
  Step();
  // The three entries are started, performed and canceled of the one press seen while enabled; the
  // press at (30,30) adds none.
  EXPECT_EQ(journal->size(), 3u);
}

TEST_F(InputActionTest, MouseClickPerformsWhenThereIsNoTouchScreen) {
  InputSystem::RemoveDevice<Touchscreen>();
  EXPECT_EQ(Touchscreen::current(), nullptr);
  gameplay->Enable();
  Watch(*click, journal);

  // Press and release are queued before a single step, so all three phases land in frame 1 and in
  // queue order.
  Mouse::current()->PressLeft({300, 400});
  Mouse::current()->ReleaseLeft();
  Step();
  EXPECT_EQ(*journal, (std::vector<std::string>{"started@1 (300,400)", "performed@1 (300,400)", "canceled@1 (300,400)"}));
  EXPECT_EQ(Mouse::current()->position().ReadValue(), (Vector2{300, 400}));
}

TEST_F(InputActionTest, OneTapSeenWithinOneFrameSetsThisFrameFlags) {
  gameplay->Enable();
  struct Seen {
    bool pressed = false, pressedThisFrame = false;
    Vector2 position;
  };
  auto seen = std::make_shared<Seen>();
  // The state is captured inside the callback, since after the step the release has already been
  // applied and the button reads as up.
  click->performed.Add([seen](const auto&) {
    const TouchControl& touch = Touchscreen::current()->primaryTouch();
    *seen = {touch.press().isPressed(), touch.press().wasPressedThisFrame(), touch.position().ReadValue()};
  });
  Touchscreen::current()->Press({70, 80});
  Touchscreen::current()->Release();
  Step();
  EXPECT_TRUE(seen->pressed) << "the press is applied before its release";
  EXPECT_TRUE(seen->pressedThisFrame);
  EXPECT_EQ(seen->position, (Vector2{70, 80}));

  const ButtonControl& press = Touchscreen::current()->primaryTouch().press();
  EXPECT_FALSE(press.isPressed());
  // Both flags are set after a tap that fits in one update, although the button is up. They last
  // until the next update clears them, as the second Step shows.
  EXPECT_TRUE(press.wasPressedThisFrame());
  EXPECT_TRUE(press.wasReleasedThisFrame());
  Step();
  EXPECT_FALSE(press.wasPressedThisFrame());
  EXPECT_FALSE(press.wasReleasedThisFrame());
}

TEST_F(InputActionTest, TwoBoundControlsHeldTogetherMakeOnePress) {
  gameplay->Enable();
  Watch(*click, journal);
  // The touch is queued first and drives the action; the mouse press only joins the held controls.
  // Releasing the touch leaves the mouse held, so canceled waits for frame 3 and carries the
  // mouse's position (3,4).
  Touchscreen::current()->Press({1, 2});
  Mouse::current()->PressLeft({3, 4});
  Step();
  Touchscreen::current()->Release();
  Step();
  EXPECT_EQ(*journal, (std::vector<std::string>{"started@1 (1,2)", "performed@1 (1,2)"}));
  Mouse::current()->ReleaseLeft();
  Step();
  EXPECT_EQ(journal->back(), "canceled@3 (3,4)");
}

TEST_F(InputActionTest, RemovedDeviceCancelsWhatItHeld) {
  gameplay->Enable();
  Watch(*click, journal);
  Touchscreen::current()->Press({5, 5});
  Step();
  // The touch position in the expected line comes from the action, which keeps its last position
  // after the device is gone. The cancel arrives with the next update, not with the removal.
  InputSystem::RemoveDevice<Touchscreen>();
  Step();
  EXPECT_EQ(journal->back(), "canceled@2 (5,5)");
  EXPECT_NE(InputSystem::AddDevice<Touchscreen>(), nullptr);
  EXPECT_FALSE(Touchscreen::current()->primaryTouch().press().isPressed()) << "a device added again starts released";
}

TEST_F(InputActionTest, KeyHasAButtonValueButNoPosition) {
  InputAction* jump = gameplay->AddAction("Jump", {InputBinding::Keyboard(Key::Space)});
  ASSERT_NE(jump, nullptr);
  gameplay->Enable();
  struct Seen {
    // Starts as true so that the check below passes only if the callback ran and found no
    // position.
    bool hasPosition = true;
    float value = 0;
  };
  auto seen = std::make_shared<Seen>();
  jump->performed.Add([seen](const InputAction::CallbackContext& c) {
    Vector2 unused;
    seen->hasPosition = c.TryReadValue(unused);
    seen->value = c.ReadValue<float>();
  });
  Keyboard::current()->Press(Key::Space);
  Step();
  EXPECT_FALSE(seen->hasPosition);
  EXPECT_EQ(seen->value, 1.0f);
  EXPECT_TRUE(Keyboard::current()->key(Key::Space).isPressed());
  EXPECT_FALSE(Keyboard::current()->key(Key::Count).isPressed());
}

TEST_F(InputActionTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
  gameplay->Enable();
  // Added before Watch, so the failing handler runs ahead of the recording one; the "performed"
  // entry proves that the list went on after the exception.
  click->performed.Add([](const auto&) { throw std::runtime_error("handler failed"); });
  Watch(*click, journal);
  const auto first = click->performed.Add([](const auto&) {});
  EXPECT_TRUE(click->performed.Remove(first));
  // An id works once: the second removal finds nothing and returns false.
  EXPECT_FALSE(click->performed.Remove(first));
  Touchscreen::current()->Press({1, 1});
  Step();
  EXPECT_TRUE(log.ContainsPart("handler failed"));
  EXPECT_EQ(journal->back(), "performed@1 (1,1)");
}

TEST_F(InputActionTest, MapsAndActionsAreFoundByNameInAnyCase) {
  EXPECT_EQ(asset->FindActionMap("gameplay"), gameplay);
  EXPECT_EQ(gameplay->FindAction("clickaction"), click);
  EXPECT_EQ(asset->FindActionMap("Menu"), nullptr);
  EXPECT_EQ(gameplay->FindAction("Tap"), nullptr);
  EXPECT_EQ(click->actionMap(), gameplay);
  EXPECT_EQ(click->bindings(),
            (std::vector<InputBinding>{InputBinding::PrimaryTouchPress(), InputBinding::MouseLeftButton()}));

  EXPECT_EQ(gameplay->AddAction("CLICKACTION"), nullptr);
  EXPECT_EQ(asset->AddActionMap("Gameplay"), nullptr);
  // One error for the refused action and one for the refused map; the name that differs only in
  // case counts as a duplicate.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
  EXPECT_EQ(gameplay->actions().size(), 1u);
}

TEST_F(InputActionTest, DestroyedActionIsForgottenByTheInputUpdate) {
  gameplay->Enable();
  Watch(*click, journal);
  // Destroys the enabled action without disabling it. The destructor has to take it off the list
  // of enabled actions, or the press below would be delivered through a dangling pointer.
  asset.reset();
  Touchscreen::current()->Press({1, 1});
  Step();
  EXPECT_TRUE(journal->empty());
}
