// Idle animators: the bob, pulse and wiggle of a claimable cell and the
// breathing scale of a chest, started and stopped with their element.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/ui/bob_pulse_wiggle_animator.hpp"
#include "kit/ui/pulse_scale_animator.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Seconds per simulated frame; the durations used below are whole multiples of it.
constexpr double kDt = 0.05;

class IdleAnimatorTest : public EngineFixture {
 protected:
  // Built inactive, as a template is, so the authored values are in place
  // when the animator is created.
  template <typename T>
  T* Make(bool autoPlay) {
    engine::GameObject* object = engine::GameObject::CreateUI("Cell");
    object->SetActive(false);
    // Values unlike an object's defaults, so that a return to this rest cannot be mistaken for a
    // reset to zero position and unit scale.
    object->transform().localPosition = {10, 20, 0};
    object->transform().localScale = {2, 2, 1};
    object->transform().localRotationZ = 7;
    auto* animator = object->AddComponent<T>();
    animator->AutoPlay = autoPlay;
    object->SetActive(true);
    return animator;
  }
};

// The phase offset differs from one animator to the next, so the test checks its range of one full
// turn and then works out the expected pose from the offset it finds.
TEST_F(IdleAnimatorTest, TheWobbleFollowsItsSineWavesFromTheRestItWasCreatedWith) {
  auto* animator = Make<BobPulseWiggleAnimator>(false);
  engine::Transform& tf = animator->transform();
  EXPECT_EQ(animator->TargetTF, &tf) << "no target authored: its own transform";
  EXPECT_EQ(animator->originalPos, (engine::Vector3{10, 20, 0}));
  EXPECT_GE(animator->timeOffset, 0);
  EXPECT_LE(animator->timeOffset, 2 * std::numbers::pi_v<float>);
  engine.RunFor(0.5, kDt);
  EXPECT_EQ(tf.localPosition, (engine::Vector3{10, 20, 0})) << "without AutoPlay it waits to be toggled";

  animator->ToggleAnim(true);
  engine.RunFor(1, kDt);
  // One second of motion after the toggle; the half second before it does not count.
  const float u = animator->timeOffset + 1;
  EXPECT_NEAR(tf.localPosition.y, 20 + 5 * std::sin(u * 1), 1e-3);
  EXPECT_FLOAT_EQ(tf.localPosition.x, 10);
  // The pulse is a share of the rest scale: with a rest of 2 it moves between 1.9 and 2.1.
  EXPECT_NEAR(tf.localScale.x, 2 * (1 + 0.05f * std::sin(u * 2)), 1e-3);
  EXPECT_NEAR(tf.localRotationZ, 3 * std::sin(u * 1.5f), 1e-3) << "replaces the rest rotation";
}

TEST_F(IdleAnimatorTest, TogglingOnTwiceRunsOneMotionAndOffRestoresTheRestExactly) {
  auto* animator = Make<BobPulseWiggleAnimator>(false);
  animator->ToggleAnim(true);
  animator->ToggleAnim(true);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  engine.RunFor(0.7, kDt);
  // Shows that switching off writes the saved rest back and does not merely subtract the last
  // offset, which would end near {99, 99}.
  animator->transform().localPosition = {99, 99, 0};  // moved meanwhile
  animator->ToggleAnim(false);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_EQ(animator->transform().localPosition, (engine::Vector3{10, 20, 0}));
  EXPECT_EQ(animator->transform().localScale, (engine::Vector3{2, 2, 1}));
  EXPECT_FLOAT_EQ(animator->transform().localRotationZ, 7);
  engine.RunFor(0.5, kDt);
  EXPECT_EQ(animator->transform().localPosition, (engine::Vector3{10, 20, 0})) << "stopped";
}

TEST_F(IdleAnimatorTest, AnAutoPlayingAnimatorPlaysWhileEnabledAndRestsWhenDisabled) {
  auto* animator = Make<BobPulseWiggleAnimator>(true);
  engine.RunFor(0.5, kDt);
  EXPECT_NE(animator->transform().localScale, (engine::Vector3{2, 2, 1}));
  // Disabling the component alone is enough to stop the tween and restore the rest; the object
  // stays active.
  animator->SetEnabled(false);
  EXPECT_EQ(animator->transform().localScale, (engine::Vector3{2, 2, 1}));
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  animator->SetEnabled(true);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
}

// One cycle is 3 * 1.5 = 4.5 s: pause, swell, return. The checks sit at 1.45 s, 3 s, 4.5 s and, in
// the second cycle, 4.5 + 3 = 7.5 s.
TEST_F(IdleAnimatorTest, ThePulseWaitsSwellsAndComesBackEveryThreeSpeeds) {
  auto* animator = Make<PulseScaleAnimator>(false);
  animator->pulseScale = {1.2f, 1.2f};
  animator->baseScale = {1, 1};
  animator->ToggleAnim(true);
  engine::Transform& tf = animator->transform();
  engine.RunFor(1.45, kDt);
  // baseScale is not applied during the first pause, so the object keeps the scale it was made
  // with.
  EXPECT_EQ(tf.localScale, (engine::Vector3{2, 2, 1})) << "still in the pause of 1.5 s";
  engine.RunFor(1.55, kDt);  // 3 s
  EXPECT_NEAR(tf.localScale.x, 1.2f, 1e-4);
  EXPECT_NEAR(tf.localScale.z, 0, 1e-4) << "flat UI";
  engine.RunFor(1.5, kDt);  // 4.5 s: back at base, the cycle starts over
  EXPECT_NEAR(tf.localScale.x, 1, 1e-4);
  engine.RunFor(3.0, kDt);  // 7.5 s: swelled again
  EXPECT_NEAR(tf.localScale.x, 1.2f, 1e-3);
  animator->ToggleAnim(false);
  // Off goes to baseScale, not to the scale at creation as the wobble does, and z stays 0.
  EXPECT_EQ(tf.localScale, (engine::Vector3{1, 1, 0}));
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(IdleAnimatorTest, AnAutoPlayingPulseStartsOnceAtCreationAndAnEqualPulseStillLoops) {
  auto* animator = Make<PulseScaleAnimator>(true);  // pulse and base both (1, 1)
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1) << "created and enabled: one pulse, not two";
  engine.RunFor(4, kDt);
  EXPECT_EQ(animator->transform().localScale, (engine::Vector3{1, 1, 0})) << "still";
  // Ten seconds in all, more than two whole cycles, so the tween has looped.
  engine.RunFor(6, kDt);
  EXPECT_TRUE(engine::Tweens::IsTweening(animator)) << "but looping";
}

}  // namespace
}  // namespace ZIDeroRor::UI
