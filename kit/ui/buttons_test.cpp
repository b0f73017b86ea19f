/*
 * Checks styled buttons, the click throttle and the small UI helpers for feedback, fades and
 * punches. The button tests share a fixture whose clicks go through engine::UI::Click, which
 * refuses a blocked button and says why, so they test what a player's tap would do. The remaining
 * tests build their own objects on the plain engine fixture. Waits are counted in frames, 60 to
 * the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_click.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/button_throttle.hpp"
#include "kit/ui/ui_button.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// One button on a canvas that takes touches, with a label and a click count.
class ButtonFixture : public EngineFixture {
 protected:
  // The canvas has a raycaster and the button a target graphic because a simulated click needs
  // something that takes touches. The throttle blocks this same graphic.
  void SetUp() override {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    object = engine::GameObject::CreateUI("PlayButton", canvas);
    button = object->AddComponent<engine::Button>();
    image = object->AddComponent<engine::Image>();
    button->targetGraphic = image;
    label = engine::GameObject::CreateUI("Label", object)->AddComponent<engine::Text>();
    label->text = "Play";
    // Counts the clicks that reach the button's action, so a refused tap can be told from one that
    // was taken.
    button->onClick.AddListener([this] { ++clicks; });
  }

  engine::GameObject* object = nullptr;
  engine::Button* button = nullptr;
  engine::Image* image = nullptr;
  engine::Text* label = nullptr;
  int clicks = 0;
};

// Holds entries for Green and Grey in Medium alone, which leaves other colours and sizes to test a
// missing entry. Grey Medium is listed twice to show that the first match wins.
std::shared_ptr<const ButtonSO> Style() {
  auto style = std::make_shared<ButtonSO>();
  style->textMaterials = {{ButtonColor::Green, "green-text"}, {ButtonColor::Grey, "grey-text"}};
  style->sizes = {{ButtonSize::Medium, {300, 100}, {40, 40}, 42}};
  style->sprites = {{ButtonColor::Green, ButtonSize::Medium, "green-medium"},
                    {ButtonColor::Grey, ButtonSize::Medium, "grey-medium"},
                    {ButtonColor::Grey, ButtonSize::Medium, "never-read"}};
  return style;
}

// The first five values are the input, the rest the expected result. `clickable` is separate from
// `isInteractable` because a grey look does not by itself refuse clicks.
struct InteractableCase {
  const char* name;
  ButtonColor color;
  ButtonSize size;
  bool isInteractable;
  bool allowButtonInteraction;
  bool clickable;
  const char* sprite;
  const char* textMat;
  engine::Vector2 rectSize;
  // GoogleTest finds this friend by argument type and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const InteractableCase& c, std::ostream* os) { *os << c.name; }
};

class UIButtonTest : public ButtonFixture, public ::testing::WithParamInterface<InteractableCase> {};

// A button that is not interactable takes the Grey look without losing its own colour, which is
// what lets a later call bring that colour back.
TEST_P(UIButtonTest, SetInteractablePicksTheLookAndOnlyTouchesTheButtonWhenAllowed) {
  const InteractableCase& c = GetParam();
  auto* styled = object->AddComponent<UIButton>();
  styled->buttonSO = Style();
  styled->color = c.color;
  styled->size = c.size;
  styled->button = button;
  styled->btnImage = image;
  styled->btnRectTrans = object->rectTransform();
  styled->text1 = label;

  styled->SetInteractable(c.isInteractable, c.allowButtonInteraction);

  EXPECT_EQ(image->sprite, c.sprite);
  EXPECT_EQ(label->material, c.textMat);
  EXPECT_EQ(object->rectTransform()->sizeDelta, c.rectSize);
  EXPECT_EQ(styled->color, c.color) << "the button keeps its own colour";
  // A real click is tried instead of reading the flag, so the check covers the whole path to the
  // listener.
  const engine::UI::ClickResult click = engine::UI::Click(*button);
  EXPECT_EQ(click.taken, c.clickable) << click.reason;
  EXPECT_EQ(clicks, c.clickable ? 1 : 0);
}

// The names become part of the test names, so they may hold no spaces. The last case asks for Pink
// in Large, which the style lacks: sprite and material come out empty and the size is {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIButtonTest,
    ::testing::Values(
        InteractableCase{"GreyButStillClickable", ButtonColor::Green, ButtonSize::Medium, false, false, true,
                         "grey-medium", "grey-text", {300, 100}},
        InteractableCase{"GreyAndRefused", ButtonColor::Green, ButtonSize::Medium, false, true, false, "grey-medium",
                         "grey-text", {300, 100}},
        InteractableCase{"OwnColourAgain", ButtonColor::Green, ButtonSize::Medium, true, true, true, "green-medium",
                         "green-text", {300, 100}},
        InteractableCase{"StyleWithoutTheEntries", ButtonColor::Pink, ButtonSize::Large, true, true, true, "", "",
                         {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class ButtonThrottleTest : public ButtonFixture {
 protected:
  // The fields are set after the component is added, which works because the throttle reads them
  // at each click. OnValidate has to come after the flag, since it turns the transition off only
  // when the flag is set.
  ButtonThrottle* Throttle(float duration, bool useInteractable) {
    auto* throttle = object->AddComponent<ButtonThrottle>();
    throttle->duration = duration;
    throttle->isUseInteractableVar = useInteractable;
    throttle->OnValidate();
    return throttle;
  }
};

class ThrottledClickTest : public ButtonThrottleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThrottledClickTest, ASecondClickWithinTheDurationIsRefusedAndOneAfterIsTaken) {
  const bool useInteractable = GetParam();
  Throttle(0.5f, useInteractable);

  EXPECT_TRUE(engine::UI::Click(*button));
  // Frame 15 is at 0.25 s, inside the 0.5 s wait; the 20 frames further down bring it to about
  // 0.58 s, just past it.
  RunFrames(15);  // a quarter of a second
  const engine::UI::ClickResult second = engine::UI::Click(*button);
  EXPECT_FALSE(second);
  // With the flag set both blocks are in place, and the click reports the interactable one.
  EXPECT_EQ(second.reason, useInteractable ? "PlayButton refused: not interactable"
                                           : "PlayButton refused: its target graphic takes no touches");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->transition == engine::Selectable::Transition::None, useInteractable)
      << "the throttled state does not change the look";

  RunFrames(20);
  EXPECT_TRUE(engine::UI::Click(*button)) << "the wait has ended";
  EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Flags, ThrottledClickTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InteractableFlag" : "TargetGraphic"; });

// Covers both things that can outlive a throttle: its listener on the button, and a wait that was
// already running.
TEST_F(ButtonThrottleTest, AThrottleDestroyedDuringItsWaitLeavesTheButtonAlone) {
  engine::DestroyImmediate(Throttle(0.5f, true));
  EXPECT_TRUE(button->interactable);
  button->onClick.Invoke();  // its listener outlives it
  ButtonThrottle* throttle = Throttle(0.5f, true);
  ASSERT_TRUE(engine::UI::Click(*button));
  engine::DestroyImmediate(throttle);
  // 40 frames are about 0.67 s, past the 0.5 s wait.
  RunFrames(40);  // the wait ends with its throttle gone
}

TEST_F(ButtonThrottleTest, DisablingStopsTheWaitAndEnablingRestoresAtOnce) {
  // Ten seconds is far longer than the test runs, so the second click can succeed only through the
  // disable and enable.
  Throttle(10, true);
  ASSERT_TRUE(engine::UI::Click(*button));
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(engine::UI::Click(*button));
  EXPECT_EQ(clicks, 2);
}

// OnClick still starts its wait here but has nothing to switch off, so both clicks count.
TEST_F(ButtonThrottleTest, WithoutTargetGraphicOrInteractableFlagNothingIsBlocked) {
  button->targetGraphic = nullptr;
  Throttle(10, false);
  EXPECT_TRUE(engine::UI::Click(*button));
  EXPECT_TRUE(engine::UI::Click(*button));
  EXPECT_EQ(clicks, 2);
}

// The smallest library the audio service needs here: one button sound and one track in each music
// list.
constexpr const char* kButtonSound = R"({
  "Sounds": [{"Type": 1, "Clip": "click", "Length": 0.2, "DefaultVolume": 1, "Volume": 1}],
  "MusicHome": [{"Type": 1, "Clip": "home1", "Length": 60}],
  "MusicsGameplay": [{"Type": 100, "Clip": "play1", "Length": 60}]
})";

TEST_F(EngineFixture, TheClickFeedbackPlaysTheButtonSoundAndTheHapticThroughTheServices) {
  using engine::platform::HapticFeedback;
  // The haptic record is static, so it is cleared before the test and again at its end; this
  // fixture does not do it.
  HapticFeedback::Reset();
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);  // no services: nothing plays
  EXPECT_TRUE(HapticFeedback::Played().empty());

  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  audio->audioLibrary = std::make_shared<AudioConfig>(*AudioConfig::FromJson(kButtonSound));
  // Init is a task that is started and not awaited. The three frames below let it finish before a
  // sound is asked for.
  audio->Init().Forget();
  auto* haptics = engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
  RunFrames(3);

  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  EXPECT_EQ(audio->Played(), std::vector<SoundType>{SoundType::UIButton});
  const engine::platform::HapticPlay light{.kind = "preset", .preset = engine::platform::HapticPreset::LightImpact};
  EXPECT_EQ(HapticFeedback::Played(), std::vector<engine::platform::HapticPlay>{light});
  EXPECT_TRUE(haptics->Played().empty()) << "the package's preset, not a typed haptic";

  // The typed haptic goes through the manager and shows up in its own record, unlike the preset
  // above.
  UIExtensions::TriggerButtonClickWithQDHaptic(HapticType::SUCCESS);
  EXPECT_EQ(audio->Played(), (std::vector<SoundType>{SoundType::UIButton, SoundType::UIButton}));
  EXPECT_EQ(haptics->Played(), std::vector<HapticType>{HapticType::SUCCESS});
  HapticFeedback::Reset();
}

// By their effect, FadeOutCanvasGroup brings the group into view (alpha 0 to 1) and
// FadeInCanvasGroup hides it (1 to 0).
TEST_F(EngineFixture, CanvasGroupSwitchesIgnoreAMissingGroupAndAFadeRestartsFromHidden) {
  UIExtensions::SetActiveCanvasGroup(nullptr, true);
  auto* group = engine::GameObject::CreateUI("NameEditor")->AddComponent<engine::CanvasGroup>();

  UIExtensions::FadeOutCanvasGroup(*group, 0.5f, 0);
  // Halfway through the 0.5 s fade. The group takes no touches until it is fully visible; 32
  // frames, about 0.53 s, see it to the end.
  RunFrames(15);
  EXPECT_GT(group->alpha, 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
  UIExtensions::FadeOutCanvasGroup(*group, 0.5f, 0);
  EXPECT_EQ(group->alpha, 0.f) << "restarted from hidden";
  RunFrames(32);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->blocksRaycasts);

  UIExtensions::FadeInCanvasGroup(*group, 0.5f, 0);
  // Touches are off from the first moment of hiding, not just at its end.
  EXPECT_FALSE(group->blocksRaycasts);
  RunFrames(32);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
}

// A punch scales relative to the current size, so one that started from a half-finished punch
// could leave the icon off its rest size.
TEST_F(EngineFixture, OverlappingPunchesLeaveNoTweenBehindAndTheScaleAtRest) {
  engine::Transform& icon = engine::GameObject::CreateUI("CoinIcon")->transform();
  for (int punch = 0; punch < 5; ++punch) {
    UIExtensions::PunchScale(icon, 0.3f, 0.25f);
    // Three frames are 0.05 s, so the next punch begins while this one is still running.
    RunFrames(3);
  }
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "only the last punch runs";
  RunFrames(30);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_EQ(icon.localScale, (engine::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace ZIDeroRor::UI
