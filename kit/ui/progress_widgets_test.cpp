/*
 * Exercises the progress bar and the check mark by starting a change, running the engine for part
 * of its animation, and reading the fill's width or the mark's scale. The tests look at three
 * moments: right after the call, midway, and after the animation must have ended. Both fixtures
 * build the widget with a child object as the part it animates, which has to be assigned before a
 * change is made.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "kit/ui/ui_mark.hpp"
#include "kit/ui/ui_progress_bar.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// A bar 400 wide at 100 %, its fill 20 high, and how often it told an end.
class ProgressBarTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Bar");
    bar = object->AddComponent<UIProgressBar>();
    bar->fillMaxWidth = 400;
    bar->fillRect = engine::GameObject::CreateUI("Fill", object)->rectTransform();
    // Width starts at 0, while the height of 20 is there to show that progress changes leave it
    // alone.
    bar->fillRect->sizeDelta = {0, 20};
    bar->OnUpdateAnimationComplete.Add([this] { ++ends; });
  }
  float Width() const { return bar->fillRect->sizeDelta.x; }

  UIProgressBar* bar = nullptr;
  int ends = 0;
};

TEST_F(ProgressBarTest, SetProgressDrawsTheFractionAtOnceUnclampedAndTheHeightStays) {
  struct Case {
    float current, target, width;
  };
  // Width is 400 x current / target: 1/4 gives 100, and 3/2 gives 600, past the full bar.
  for (const Case c : {Case{1, 4, 100}, Case{3, 2, 600}, Case{0, 5, 0}}) {
    bar->SetProgress(c.current, c.target);
    EXPECT_FLOAT_EQ(Width(), c.width) << c.current << "/" << c.target;
  }
  EXPECT_FLOAT_EQ(bar->fillRect->sizeDelta.y, 20);
}

TEST_F(ProgressBarTest, AProgressOfATargetOfZeroShowsEmptyWithAWarning) {
  // Half full first, so the 0 expected next can only come from the call with the zero target.
  bar->SetProgress(0.5f);
  bar->SetProgress(3, 0);
  EXPECT_FLOAT_EQ(Width(), 0);
  auto animated = bar->UpdateProgress(3, 0);
  engine.RunFor(0.5);
  EXPECT_TRUE(animated.IsCompleted());
  EXPECT_FLOAT_EQ(Width(), 0);
  EXPECT_TRUE(log.ContainsPart("target of 0"));
}

TEST_F(ProgressBarTest, UpdateProgressTweensToTheClampedWidthThenTells) {
  auto task = bar->UpdateProgress(1.5f);
  // 0.15 s falls inside the tween and 0.35 s in total lies past its end, so a change of its
  // duration can break these checks.
  engine.RunFor(0.15);
  EXPECT_GT(Width(), 0);
  EXPECT_LT(Width(), 400);
  EXPECT_EQ(ends, 0);
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(Width(), 400) << "clamped to the full bar";
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(ends, 1);
}

TEST_F(ProgressBarTest, ANewAnimatedChangeStopsTheRunningOne) {
  // The unary plus turns each lambda into a plain function pointer; the list needs one common
  // type. Both changes end at a width of 100, a quarter of 400.
  for (auto second : {+[](UIProgressBar& b) { return b.UpdateProgress(0.25f); },
                      +[](UIProgressBar& b) { return b.UpdateWidth(100); }}) {
    bar->SetWidth(0);
    auto first = bar->UpdateProgress(1);
    engine.RunFor(0.1);
    auto next = second(*bar);
    // Long enough for the first tween to have reached 400 had it kept running.
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(Width(), 100) << "the first tween no longer pulls the fill";
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(next.IsCompleted());
  }
}

TEST_F(ProgressBarTest, UpdateWidthToASmallerWidthStartsOverFromEmpty) {
  bar->SetWidth(300);
  auto task = bar->UpdateWidth(200);
  // Read before a frame runs: the reset from 300 to 0 happens in the call itself.
  EXPECT_FLOAT_EQ(Width(), 0);
  engine.RunFor(0.15);
  EXPECT_GT(Width(), 0);
  EXPECT_LT(Width(), 200);
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(Width(), 200);
  EXPECT_EQ(ends, 1);
}

class MarkTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Mark");
    mark = object->AddComponent<UIMark>();
    mark->doneTrans = &engine::GameObject::CreateUI("Check", object)->transform();
  }
  float Scale() const { return mark->doneTrans->localScale.x; }
  UIMark* mark = nullptr;
};

TEST_F(MarkTest, AnAnimatedMarkPopsFromZeroEvenWhenShownAndShrinksAway) {
  mark->SetDone(true, false);
  EXPECT_FLOAT_EQ(Scale(), 1);
  mark->SetDone(true, true);
  EXPECT_FLOAT_EQ(Scale(), 0) << "popped again from 0";
  engine.RunFor(0.25);
  // Past half size but possibly still popping, so the jump to 1 below shows that the shrink sets
  // its own start.
  EXPECT_GT(Scale(), 0.5f);
  mark->SetDone(false, true);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the pop was stopped, the shrink starts from 1";
  engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(Scale(), 0);
  mark->SetDone(true, false);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(MarkTest, AnInstantSetStopsTheRunningAnimation) {
  for (const bool done : {true, false}) {
    // The animation heads for the opposite state, so if it survived the instant set, the scale
    // would end at the wrong value.
    mark->SetDone(!done, true);
    engine.RunFor(0.1);
    mark->SetDone(done, false);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(Scale(), done ? 1 : 0);
  }
}

}  // namespace
}  // namespace ZIDeroRor::UI
