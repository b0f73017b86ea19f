/*
 * Drives tweens, paths, sequences and easing curves through a stepped engine and compares the
 * resulting transforms, colours, callback order and frame numbers with values worked out by hand.
 * Most tests create a tween, advance the engine by a chosen number of frames or seconds, then read
 * the target back. A default step lasts 1/60 s, so half a second is 30 frames; tests that pass
 * their own delta count in that instead. Results that callbacks and coroutines write mostly live
 * behind shared pointers, because the tween list or a task may hold the lambda for longer than the
 * statement that made it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

using Frames = std::shared_ptr<std::vector<std::int64_t>>;

class TweenTest : public EngineFixture {
 protected:
  // The position is set as a local one and mostly read back as a world position, which works
  // because the tests give these objects no parent.
  GameObject* Make(const std::string& name, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = at;
    return go;
  }
  // Callbacks run inside a step, so the count they read is that of the frame being played; between
  // steps it is the last frame played.
  static std::int64_t Frame() { return Time::frameCount(); }
};

// Runs a callback once, from its first Update (step 2 of a frame).
class RunInUpdate : public Component {
 public:
  // Left empty until a test assigns it after AddComponent; an empty action makes Update do
  // nothing.
  std::function<void()> action;

 protected:
  void Update() override {
    // The action is moved out and cleared before it runs, because a moved-from std::function has
    // unspecified content. Clearing it first also lets the callback assign a new action without
    // losing it.
    if (auto run = std::move(action)) {
      action = nullptr;
      run();
    }
  }
};

// The parameters are taken by value so that the coroutine keeps its own copies across the
// suspension. When the wait ends as cancelled, co_await throws, the push is skipped and the task
// itself becomes cancelled, so an empty list together with IsCanceled shows that path.
Task<void> AwaitAndRecord(Tween tween, CancellationToken token, Frames frames) {
  co_await tween.AwaitCompletion(token);
  frames->push_back(Time::frameCount());
}

// Each case moves the same distance in 0.5 s and varies only the delay, the clock and the moment
// of creation, so a wrong end frame points at one timing rule.
TEST_F(TweenTest, MoveEndsExactlyOnTheFrameItsTimingSays) {
  struct Case {
    const char* name;
    float delay;
    double timeScale;
    bool unscaled;
    int whereMade;  // 0 between steps, 1 in Update, 2 in a tween callback (step 4)
    // Counted from the frame before the first step, so the first step is frame 1.
    std::int64_t endFrame;
  };
  // Expected frames are time divided by the scaled delta: (0.25 + 0.5) x 60 = 45 with the delay,
  // and 0.5 x 60 / 0.5 = 60 at half scale. The tween made in a callback is born in step 4 of frame
  // 1 and first advances in frame 2, hence 1 + 30 = 31.
  const Case cases[] = {
      {"between steps", 0, 1, false, 0, 30},
      {"in Update, same frame's step 4", 0, 1, false, 1, 30},
      {"in a tween callback, next frame", 0, 1, false, 2, 31},
      {"delayed a quarter second", 0.25f, 1, false, 0, 45},
      {"half time scale", 0, 0.5, false, 0, 60},
      {"unscaled ignores the time scale", 0, 0.5, true, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    GameObject* car = Make(c.name, {1, 1, 0});
    const std::int64_t start = Frame();
    // -1 means not ended yet; the loop below uses it as its stop condition.
    auto ended = std::make_shared<std::int64_t>(-1);
    Tween tween;
    // Captures by reference, so the tween made later, inside a step, is still assigned to the
    // variable checked after the loop.
    auto make = [&] {
      tween = Tweens::Move(car->transform(), {4, 5, 0}, 0.5f).SetEase(Ease::InOutSine).SetDelay(c.delay).SetUpdate(
          c.unscaled);
      tween.OnComplete([ended] { *ended = Time::frameCount(); });
    };
    if (c.whereMade == 0) make();
    if (c.whereMade == 1) car->AddComponent<RunInUpdate>()->action = make;
    // A tween of zero duration ends in its first step 4, which makes its OnComplete a convenient
    // way to run code in that phase.
    if (c.whereMade == 2) Tweens::Float(0, 1, 0, [](float) {}).OnComplete(make);
    // The limit of 200 frames turns a tween that never ends into a failed expectation instead of a
    // hang.
    while (*ended < 0 && Frame() - start < 200) {
      Step();
      if (*ended < 0) {
        // Until OnComplete has run, the end position must not show, which catches a tween that
        // arrives early and reports late.
        EXPECT_NE(car->transform().position(), (Vector3{4, 5, 0}));
      }
    }
    EXPECT_EQ(*ended - start, c.endFrame);
    EXPECT_EQ(car->transform().position(), (Vector3{4, 5, 0}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
  }
  // The last case leaves the scale at 0.5, and it belongs to Time rather than to this engine step,
  // so it is put back.
  Time::SetTimeScale(1);
}

// Two bounces share 1.2 s, so each lasts 0.6 s, and the height of 150 is added on top of a
// straight line that climbs from 0 to 40.
TEST_F(TweenTest, AJumpBouncesOverTheStraightWayFromWhereItStartsAndLandsOnTheEnd) {
  GameObject* card = Make("Card", {0, 0, 0});
  Sequence sequence = Sequence::Create();
  sequence.AppendInterval(0.5f);
  sequence.Append(Tweens::LocalJump(card->transform(), {100, 40, 0}, 150, 1.2f, 2));
  engine.RunFor(0.4);
  // The gap still has 0.1 s to run here. Reading the start at creation would begin from x = 0 and
  // give 10 instead of 30 at the check below.
  card->transform().localPosition = {20, 0, 0};  // moved before the jump starts: it starts from here
  engine.RunFor(0.25);  // a quarter into the first bounce (t = 0.125)
  const Vector3 quarter = card->transform().localPosition;
  // The clock stands at 0.65 s, 0.15 s into the jump: x = 20 + 80 x 0.125 = 30 and y = 5 + 112.5 =
  // 117.5. Half of the rise is over in time, and easing out quadratically makes that 0.75 of the
  // height.
  EXPECT_NEAR(quarter.x, 20 + 80 * 0.125f, 2);
  EXPECT_NEAR(quarter.y, 40 * 0.125f + 150 * 0.75f, 12) << "three quarters up, easing out";
  engine.RunFor(0.15);  // the top of the first bounce
  EXPECT_NEAR(card->transform().localPosition.y, 40 * 0.25f + 150, 3);
  engine.RunFor(0.6);  // the top of the second
  EXPECT_NEAR(card->transform().localPosition.y, 40 * 0.75f + 150, 3);
  engine.RunFor(0.5);
  EXPECT_EQ(card->transform().localPosition, (Vector3{100, 40, 0}));
}

TEST_F(TweenTest, SpeedBasedPathTakesLengthOverSpeedAndPassesThePointsInOrder) {
  GameObject* car = Make("car");
  auto reached = std::make_shared<std::vector<std::pair<int, std::int64_t>>>();
  // Segments of 1, 2 and 3 units at 3 units per second: 2 seconds.
  Tween drive = Tweens::MovePath(car->transform(), {{1, 0, 0}, {1, 2, 0}, {4, 2, 0}}, 3)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .OnWaypointChange([reached](int i) { reached->emplace_back(i, Time::frameCount()); });
  RunFrames(40);  // 2/3 s: two units along, halfway up the second segment
  // The 3 given at creation is a speed until the tween starts; afterwards Duration reads 6 units /
  // 3 = 2 s.
  EXPECT_FLOAT_EQ(drive.Duration(), 2.0f);
  EXPECT_NEAR(car->transform().position().x, 1, 1e-4);
  EXPECT_NEAR(car->transform().position().y, 1, 1e-4);
  // This brings the count to 119 of 120 frames, so the single step after it must be the one that
  // ends the drive.
  RunFrames(79);
  EXPECT_TRUE(drive.IsActive());
  Step();
  EXPECT_FALSE(drive.IsActive());
  EXPECT_EQ(car->transform().position(), (Vector3{4, 2, 0}));
  // Waypoints lie 1, 3 and 6 units along, reached after 1/3, 1 and 2 seconds. Index 0 is the first
  // point passed in, not the start position, and the last point is reported in the ending frame.
  const std::vector<std::pair<int, std::int64_t>> expected{{0, 20}, {1, 60}, {2, 120}};
  EXPECT_EQ(*reached, expected);
}

TEST_F(TweenTest, CatmullRomPathCurvesThroughEveryPointAndEndsOnTheLast) {
  GameObject* icon = Make("icon");
  auto reached = std::make_shared<std::vector<int>>();
  // A symmetric arch: both legs are as long, so the middle of the time is the top.
  Tween arch = Tweens::MovePath(icon->transform(), {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom, 10)
                   .SetEase(Ease::Linear)
                   .OnWaypointChange([reached](int i) { reached->push_back(i); });
  engine.Step(0.25);
  const Vector3 quarter = icon->transform().position();
  // A straight leg would be on y = x; the curve swings out above it.
  EXPECT_GT(quarter.y, quarter.x + 0.05f);
  engine.Step(0.25);
  EXPECT_NEAR(icon->transform().position().x, 1, 1e-3);
  EXPECT_NEAR(icon->transform().position().y, 1, 1e-3);
  // The step lands on the middle point itself, and that already counts as reaching it; the last
  // point must not be reported yet.
  EXPECT_EQ(*reached, std::vector<int>{0});
  engine.Step(0.5);
  EXPECT_FALSE(arch.IsActive());
  EXPECT_EQ(icon->transform().position(), (Vector3{2, 0, 0}));
  EXPECT_EQ(*reached, (std::vector<int>{0, 1}));
}

// The start and both points coincide, so the path has no length. Dividing a distance by that
// length would give a position that compares unequal to everything, while the tween should hold
// still for its full 0.5 s.
TEST_F(TweenTest, CatmullRomPathThroughItsOwnStartSitsStillOverThatLeg) {
  GameObject* icon = Make("icon", {3, 3, 0});
  Tween stay = Tweens::MovePath(icon->transform(), {{3, 3, 0}, {3, 3, 0}}, 0.5f, PathType::CatmullRom);
  engine.Step(0.2);
  EXPECT_EQ(icon->transform().position(), (Vector3{3, 3, 0}));
  engine.Step(0.3);
  EXPECT_TRUE(stay.IsComplete());
}

TEST_F(TweenTest, OnStartRunsOnceAfterTheDelayBeforeTheFirstValues) {
  GameObject* box = Make("box");
  auto events = std::make_shared<std::vector<std::string>>();
  Tween move = Tweens::Move(box->transform(), {4, 0, 0}, 1)
                   .SetDelay(0.5f)
                   .OnStart([events, box] {
                     // Reading the position inside the callback proves the order: x is still 0
                     // only if OnStart runs before the first values are applied.
                     events->push_back(box->transform().position().x == 0 ? "start, not moved" : "start, moved");
                   })
                   .OnUpdate([events] { events->push_back("update"); });
  engine.Step(0.25);  // still waiting
  EXPECT_TRUE(events->empty());
  // Elapsed time goes from 0.25 to 0.75 s, across the 0.5 s delay, so this one step both starts
  // the tween and advances it 0.25 s into its motion.
  engine.Step(0.5);
  EXPECT_EQ(*events, (std::vector<std::string>{"start, not moved", "update"}));
  engine.Step(0.5);
  EXPECT_EQ(*events, (std::vector<std::string>{"start, not moved", "update", "update"}));
  EXPECT_TRUE(move.IsActive());

  // An empty sequence starts and completes on its first step.
  Sequence empty = Sequence::Create();
  auto order = std::make_shared<std::vector<std::string>>();
  empty.OnStart([order] { order->push_back("start"); }).OnComplete([order] { order->push_back("complete"); });
  // Creating the sequence and setting its callbacks runs nothing; both events wait for the step.
  EXPECT_TRUE(order->empty());
  Step();
  EXPECT_EQ(*order, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, SpeedBasedMoveOfNoDistanceEndsOnTheNextStep) {
  GameObject* car = Make("car", {2, 3, 0});
  // A distance of 0 at 11 units per second gives a duration of 0, but that is worked out only at
  // the start, so the tween is still active until a step runs.
  Tween step = Tweens::Move(car->transform(), {2, 3, 0}, 11).SetSpeedBased().SetEase(Ease::Linear);
  EXPECT_TRUE(step.IsActive());
  Step();
  EXPECT_TRUE(step.IsComplete());
  Tween cell = Tweens::Move(car->transform(), {3, 3, 0}, 11).SetSpeedBased().SetEase(Ease::Linear);
  RunFrames(5);  // 1/11 s is 5.45 frames
  EXPECT_TRUE(cell.IsActive());
  Step();
  EXPECT_TRUE(cell.IsComplete());
}

// Samples each listed curve away from its ends, where a wrong exponent or a swapped in and out
// form changes the value.
TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float at;
    float value;
  };
  // Values follow from the usual formulas: InOutQuad at 0.25 is 2 x 0.0625 = 0.125, and InExpo at
  // 0.5 is 2 to the power -5 = 0.03125. Unset gives the same 0.75 as OutQuad. The back and elastic
  // rows leave the range from 0 to 1 on purpose.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::Unset, 0.5f, 0.75f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InExpo, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.13397460f},  {Ease::OutCirc, 0.5f, 0.86602540f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.at), c.value, 1e-5);
  }
  // Walks the enumerators by number, so it relies on them being contiguous from 0 with InOutBounce
  // last; one added after it would not be covered.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    // Compared exactly, since a tween must begin and finish precisely on its values; a bare
    // exponential formula would give about 0.001 at 0.
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.0f);  // held within [0, 1]
  }
}

TEST(Ease, AuthoredCurveIsCubicBetweenKeysAndFlatOutside) {
  const AnimationCurve smooth = AnimationCurve::EaseInOut();
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6);
  // Flat ends make the curve 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
  // Keys given out of order are sorted; a tent from 0 up to 1 and back.
  const AnimationCurve tent({{1, 0, -2, -2}, {0, 0, 2, 2}, {0.5f, 1, 0, 0}});
  EXPECT_NEAR(tent.Evaluate(0.5f), 1, 1e-6);
  // Halfway between the keys at 0 and 0.5 the values average 0.5, and the starting slope of 2 over
  // a span of 0.5 adds 0.125.
  EXPECT_NEAR(tent.Evaluate(0.25f), 0.625f, 1e-6);
  EXPECT_EQ(tent.Evaluate(-1), 0);
  EXPECT_EQ(tent.Evaluate(2), 0);
}

// The curve's output scales the way from 0 to 10, so a curve that returns to 0 leaves the
// completed tween on its start value rather than on 10.
TEST_F(TweenTest, TweenWithAuthoredCurveFollowsIt) {
  auto value = std::make_shared<float>(0);
  const AnimationCurve tent({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, -2}});
  Tween t = Tweens::Float(0, 10, 1, [value](float v) { *value = v; }).SetEase(tent);
  engine.RunFrames(2, 0.25);
  EXPECT_NEAR(*value, 10, 1e-4);  // at the top of the tent halfway
  engine.RunFrames(2, 0.25);
  EXPECT_NEAR(*value, 0, 1e-4);
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, PunchSwingsAndComesBackToTheStartExactly) {
  struct Case {
    float elasticity;
    bool swingsBackPastStart;
  };
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.elasticity);
    GameObject* sprite = Make("sprite");
    sprite->transform().localScale = {1.5f, 1.5f, 1};
    Tween punch = Tweens::PunchScale(sprite->transform(), {0.05f, 0.05f, 0.05f}, 0.2f, 10, c.elasticity);
    // Both begin outside the reachable range, so the first sample replaces them.
    float lowest = 10, highest = 0;
    while (punch.IsActive()) {
      Step(1.0 / 240);
      lowest = std::min(lowest, sprite->transform().localScale.x);
      highest = std::max(highest, sprite->transform().localScale.x);
    }
    EXPECT_GT(highest, 1.54f);
    // The swing decays from a punch of 0.05, so 1.5 + 0.05 is the ceiling; the small margin allows
    // for float rounding.
    EXPECT_LE(highest, 1.55f + 1e-6f);
    // Compares two truth values: with elasticity 1 the scale must dip below 1.5, with 0 it must
    // not.
    EXPECT_EQ(lowest < 1.5f - 1e-4f, c.swingsBackPastStart);
    EXPECT_EQ(sprite->transform().localScale, (Vector3{1.5f, 1.5f, 1}));
  }
}

// The jolts are random, so only their bounds, the untouched Z and the exact return are checked,
// not a particular path.
TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
  GameObject* car = Make("car", {3, 4, 0});
  Tween shake = Tweens::ShakePosition(car->transform(), 0.3f, 0.1f, 10, 90, true);
  float farthest = 0;
  bool moved = false;
  while (shake.IsActive()) {
    Step(1.0 / 120);
    const Vector3 off = car->transform().position() - Vector3{3, 4, 0};
    farthest = std::max(farthest, std::max(std::abs(off.x), std::abs(off.y)));
    moved = moved || off.magnitude() > 0.01f;
    EXPECT_EQ(off.z, 0);
  }
  // Without this, a shake that never moved would satisfy the bounds too.
  EXPECT_TRUE(moved);
  EXPECT_LE(farthest, 0.1f + 1e-6f);
  EXPECT_EQ(car->transform().position(), (Vector3{3, 4, 0}));
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  auto ended = std::make_shared<std::vector<std::pair<std::string, std::int64_t>>>();
  // Builds a callback that owns its copy of the name and shares the list, so the entries from all
  // tweens land in one order.
  auto record = [ended](std::string name) {
    return [ended, name] { ended->emplace_back(name, Time::frameCount()); };
  };
  auto value = [](float seconds) { return Tweens::Float(0, 1, seconds, [](float) {}); };
  // A 0-1, B 0-0.5 (joined), C 1-2, D 0.25-0.75, then a 0.5 s gap and a callback
  // at 2.5; prepending 0.5 s moves everything half a second later.
  Sequence s = Sequence::Create();
  // Insert does not push the end of the sequence back when it fits inside: D ends at 0.75, so the
  // gap still begins at 2, after C.
  s.Append(value(1).OnComplete(record("A")))
      .Join(value(0.5f).OnComplete(record("B")))
      .Append(value(1).OnComplete(record("C")))
      .Insert(0.25f, value(0.5f).OnComplete(record("D")))
      .AppendInterval(0.5f)
      .AppendCallback(record("callback"))
      .PrependInterval(0.5f);
  s.OnComplete(record("sequence"));
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  engine.RunFrames(70, 0.05);
  // Frame n stands at n x 0.05 s. B runs from 0.5 to 1.0 s and ends in frame 20; the callback at
  // 3.0 s shares frame 60 with the sequence's own completion but comes first.
  const std::vector<std::pair<std::string, std::int64_t>> expected{
      {"B", 20}, {"D", 25}, {"A", 30}, {"C", 50}, {"callback", 60}, {"sequence", 60}};
  EXPECT_EQ(*ended, expected);
}

// What the text view notes: the names of the tweens moving an object now,
// alone or inside a playing sequence within their own time; none in a delay,
// after the end, while paused or unnamed.
TEST_F(TweenTest, PlayingNamesAreTheNamedTweensMovingAnObjectNow) {
  GameObject* box = Make("Box");
  GameObject* other = Make("Other");
  Sequence s = Sequence::Create();
  s.Append(Tweens::Scale(box->transform(), 0.0f, 0.5f).SetId("Shrink"))
      .Append(Tweens::Scale(box->transform(), 1.0f, 0.5f).SetId("Grow"))
      .Join(Tweens::Scale(other->transform(), 2.0f, 0.5f).SetId("OtherGrow"))
      .Join(Tweens::Scale(box->transform(), 1.0f, 0.5f));
  Tween alone = Tweens::Scale(box->transform(), 3.0f, 0.5f).SetId("Alone").SetDelay(1.5f);
  // Time adds up over the calls: they look at 0.25, 0.75, 1.25 and 1.75 s.
  const auto at = [&](double seconds) {
    engine.RunFor(seconds, 0.05);
    return Tweens::PlayingNames(*box);
  };
  EXPECT_EQ(at(0.25), std::vector<std::string>{"Shrink"});
  EXPECT_EQ(at(0.5), std::vector<std::string>{"Grow"}) << "the sequence moved on; the unnamed one shows nothing";
  EXPECT_EQ(Tweens::PlayingNames(*other), std::vector<std::string>{"OtherGrow"});
  EXPECT_TRUE(at(0.5).empty()) << "between the sequence's end and the delayed tween's start";
  EXPECT_EQ(at(0.5), std::vector<std::string>{"Alone"});
  alone.Pause();
  EXPECT_TRUE(Tweens::PlayingNames(*box).empty());
}

TEST_F(TweenTest, SequenceHandsOnValuesAndRunsInOrderThroughOneLongStep) {
  GameObject* car = Make("car");
  auto order = std::make_shared<std::vector<std::string>>();
  auto seen = std::make_shared<float>(0);
  Tween stretch = Tweens::ScaleX(car->transform(), 2, 0.1f);
  Sequence s = Sequence::Create();
  s.Append(stretch)
      .AppendCallback([order] { order->push_back("stretched"); })
      .Append(Tweens::ScaleX(car->transform(), 0.5f, 0.2f).OnUpdate([car, seen] {
        *seen = std::max(*seen, car->transform().localScale.x);
      }))
      .Join(Tweens::Move(car->transform(), {1, 0, 0}, 0.2f).OnComplete([order] { order->push_back("moved"); }))
      .AppendCallback([order] { order->push_back("end"); });
  // Ten seconds far exceed the 0.3 s timeline, so the parts and callbacks must all run within one
  // advance, in timeline order.
  Step(10);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(stretch.IsActive());
  EXPECT_EQ(car->transform().localScale.x, 0.5f);
  EXPECT_EQ(car->transform().position(), (Vector3{1, 0, 0}));
  EXPECT_EQ(*seen, 0.5f);  // the second stretch started from 2, not from 1
  EXPECT_EQ(*order, (std::vector<std::string>{"stretched", "moved", "end"}));
}

// The first step locks the sequence. Appending one more second then leaves the duration at 1
// instead of 2 and logs an error.
TEST_F(TweenTest, SequenceRefusesChangesOnceItPlays) {
  Sequence s = Sequence::Create();
  s.AppendInterval(1);
  Step();
  s.Append(Tweens::Float(0, 1, 1, [](float) {}));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_TRUE(log.ContainsPart("cannot change once it has started"));
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
  GameObject* door = Make("door");
  const int key = 7;  // an instance id, say
  struct Case {
    const char* name;
    bool complete;
    int how;  // 0 by text id, 1 by number id, 2 by object id, 3 by target
    float x;
    int completes;
  };
  const Case cases[] = {
      {"text id, stays", false, 0, 1.0f, 0},   {"number id, completes", true, 1, 2.0f, 1},
      {"object id, stays", false, 2, 1.0f, 0}, {"target, completes", true, 3, 2.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The door is shared by the cases, so each one starts again from x = 0.
    door->transform().localPosition = {};
    auto completes = std::make_shared<int>(0), kills = std::make_shared<int>(0);
    const TweenId id = c.how == 0 ? TweenId("door") : c.how == 1 ? TweenId(key) : TweenId(door);
    Tween move = Tweens::LocalMove(door->transform(), {2, 0, 0}, 1).SetEase(Ease::Linear);
    // The last case gets no id, so only its target can find it.
    if (c.how != 3) move.SetId(id);
    move.OnComplete([completes] { ++*completes; }).OnKill([kills] { ++*kills; });
    Tweens::Float(0, 1, 1, [](float) {}).SetId("bystander");
    // Half of the linear second has passed, so x is 1; a kill without completion must leave it
    // there, one with completion moves it to 2.
    engine.RunFrames(2, 0.25);
    EXPECT_TRUE(c.how == 3 ? Tweens::IsTweeningTarget(door) : Tweens::IsTweening(id));
    // The tween was made on the transform, yet the queries above and below ask with the game
    // object; both must name the same target.
    const int killed = c.how == 3 ? Tweens::KillTarget(door->transform(), c.complete) : Tweens::Kill(id, c.complete);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(c.how == 3 ? Tweens::IsTweeningTarget(door) : Tweens::IsTweening(id));
    EXPECT_TRUE(Tweens::IsTweening("bystander"));
    EXPECT_FLOAT_EQ(door->transform().localPosition.x, c.x);
    engine.RunFrames(8, 0.25);
    EXPECT_FLOAT_EQ(door->transform().localPosition.x, c.x);  // nothing moves it after
    // OnComplete depends on the completion flag, while OnKill runs once either way.
    EXPECT_EQ(*completes, c.completes);
    EXPECT_EQ(*kills, 1);
    Tweens::Kill("bystander");
  }
}

TEST_F(TweenTest, KillWithCompletionBeforeTheStartStillEndsOnTheEndValues) {
  GameObject* car = Make("car");
  Tween move = Tweens::Move(car->transform(), {3, 0, 0}, 2).SetSpeedBased().SetDelay(1).SetId("car");
  Sequence s = Sequence::Create();
  auto calls = std::make_shared<int>(0);
  s.Append(Tweens::Scale(car->transform(), 2, 1)).AppendCallback([calls] { ++*calls; }).SetId("car");
  // No step has run, so neither tween has started. Completing must first start them, reading start
  // values and turning the speed into a duration, before jumping to the end. The count is 2
  // because the scale inside the sequence is not a root tween.
  EXPECT_EQ(Tweens::Kill("car", true), 2);
  EXPECT_EQ(car->transform().position(), (Vector3{3, 0, 0}));
  EXPECT_EQ(car->transform().localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(*calls, 1);
  EXPECT_TRUE(move.IsComplete());
}

TEST_F(TweenTest, RewindGoesBackToTheStartAndWaits) {
  GameObject* label = Make("label");
  Tween grow = Tweens::Scale(label->transform(), 3, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  engine.RunFrames(3, 0.25);  // 0.25 s into the growth
  EXPECT_FLOAT_EQ(label->transform().localScale.x, 1.5f);
  EXPECT_EQ(Tweens::RewindTarget(label->transform()), 1);
  EXPECT_EQ(label->transform().localScale.x, 1.0f);
  // A rewound tween is paused and does not count as tweening, although its handle can still play
  // it.
  EXPECT_FALSE(Tweens::IsTweeningTarget(label));
  engine.RunFrames(4, 0.25);
  EXPECT_EQ(label->transform().localScale.x, 1.0f);
  grow.Play();
  engine.RunFrames(3, 0.25);  // the delay again, then a quarter of the way
  EXPECT_FLOAT_EQ(label->transform().localScale.x, 1.5f);
}

// The counter mixes updates of the move with OnKill of the fade, so a single number shows that
// neither callback ran after the destruction.
TEST_F(TweenTest, DestroyedTargetStopsItsTweensWithoutTouchingIt) {
  GameObject* car = Make("car");
  auto* glow = car->AddComponent<SpriteRenderer>();
  auto calls = std::make_shared<int>(0);
  auto frames = std::make_shared<std::vector<std::int64_t>>();
  Tween move = Tweens::Move(car->transform(), {5, 0, 0}, 1).OnUpdate([calls] { ++*calls; });
  Tween fade = Tweens::Fade(*glow, 0, 1).OnKill([calls] { ++*calls; });
  Task<void> awaited = AwaitAndRecord(move, {}, frames);
  // A sequence whose first part loses its target still plays the rest.
  GameObject* other = Make("other");
  Sequence s = Sequence::Create();
  s.Append(Tweens::Scale(car->transform(), 2, 0.5f)).Join(Tweens::Scale(other->transform(), 2, 0.5f));
  Step();
  const int before = *calls;
  // Destruction is deferred, so the next step's tween phase still finds the car alive and updates
  // it once more.
  Destroy(car);
  Step();  // destroyed at the end of this frame
  RunFrames(40);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsComplete());
  EXPECT_EQ(*calls, before + 1);  // only the update of the frame it was still alive
  EXPECT_TRUE(awaited.IsCanceled());
  EXPECT_TRUE(frames->empty());
  // Losing one child's target does not stop the sequence: the joined scale on the other object
  // needs 30 frames and has had them.
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(other->transform().localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedInUpdateBeforeTheTweenPhaseIsNotTouched) {
  GameObject* car = Make("car");
  Tween move = Tweens::Move(car->transform(), {5, 0, 0}, 1);
  Tweens::Fade(*car->AddComponent<SpriteRenderer>(), 0, 1);
  // Update is step 2, so the car is gone before step 4 of the same frame. The tweens lose their
  // target before they ever start.
  Make("killer")->AddComponent<RunInUpdate>()->action = [car] { DestroyImmediate(car); };
  Step();
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AwaitResumesInTheStepTheTweenEnds) {
  GameObject* car = Make("car");
  auto frames = std::make_shared<std::vector<std::int64_t>>();
  Tween move = Tweens::Move(car->transform(), {1, 0, 0}, 0.5f);
  Task<void> done = AwaitAndRecord(move, {}, frames);
  RunFrames(29);
  EXPECT_FALSE(done.IsCompleted());
  Step();
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_EQ(*frames, std::vector<std::int64_t>{30});
  // A killed tween's awaiter ends normally, on the loop's next pass.
  Tween slide = Tweens::LocalMove(car->transform(), {0, 0, 0}, 0.3f).SetId(car);
  // The move has already ended in frame 30, so this wait covers a tween that plays in frame 31
  // only.
  Task<void> killed = AwaitAndRecord(slide, {}, frames);
  Step();
  Tweens::Kill(car);
  // Kill takes effect at once, but the awaiter resumes only when the loop passes its
  // continuations, in frame 32.
  EXPECT_FALSE(killed.IsCompleted());
  Step();
  EXPECT_TRUE(killed.IsCompletedSuccessfully());
  EXPECT_EQ(frames->back(), 32);
  // Awaiting a tween that has already ended does not wait.
  EXPECT_TRUE(move.AwaitCompletion().IsCompletedSuccessfully());
}

TEST_F(TweenTest, CancellingAnAwaitedTweenKillsItWhereItIs) {
  GameObject* car = Make("car");
  CancellationTokenSource source;
  auto frames = std::make_shared<std::vector<std::int64_t>>();
  auto completes = std::make_shared<int>(0);
  Tween drive = Tweens::Move(car->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([completes] {
    ++*completes;
  });
  Task<void> awaited = AwaitAndRecord(drive, source.Token(), frames);
  RunFrames(15);
  source.Cancel();
  // Cancelling kills the tween inline, before any step: 15 frames are 0.25 s, so x stays at 2.5.
  // The task turns cancelled only after the next step.
  const Vector3 stoppedAt = car->transform().position();
  EXPECT_NEAR(stoppedAt.x, 2.5f, 1e-4);
  EXPECT_FALSE(drive.IsActive());
  Step();
  EXPECT_TRUE(awaited.IsCanceled());
  RunFrames(60);
  EXPECT_EQ(car->transform().position(), stoppedAt);
  EXPECT_EQ(*completes, 0);
  EXPECT_TRUE(frames->empty());
  // A token cancelled already kills at once.
  Tween again = Tweens::Move(car->transform(), {0, 0, 0}, 1);
  EXPECT_TRUE(again.AwaitCompletion(source.Token()).IsCanceled());
  EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  auto value = std::make_shared<float>(0);
  Tween restart = Tweens::Float(0, 4, 1, [value](float v) { *value = v; }).SetEase(Ease::Linear).SetLoops(2);
  engine.RunFrames(6, 0.25);  // 1.5 s: halfway through the second loop
  EXPECT_FLOAT_EQ(*value, 2);
  engine.RunFrames(2, 0.25);
  EXPECT_TRUE(restart.IsComplete());
  // A restarting tween finishes on its end value and does not wrap to 0 when the last loop closes.
  EXPECT_FLOAT_EQ(*value, 4);
  Tween yoyo = Tweens::Float(0, 4, 1, [value](float v) { *value = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  engine.RunFrames(5, 0.25);
  // At 1.25 s the second loop is a quarter of the way back: 4 - 1 = 3. An even number of yoyo
  // loops therefore ends on the start value.
  EXPECT_FLOAT_EQ(*value, 3);
  engine.RunFrames(3, 0.25);
  EXPECT_TRUE(yoyo.IsComplete());
  EXPECT_FLOAT_EQ(*value, 0);
}

TEST_F(TweenTest, FadeAndTintWorkOnSpriteRenderers) {
  auto* glow = Make("glow")->AddComponent<SpriteRenderer>();
  glow->color = {1, 0.5f, 0, 0};
  Tween up = Tweens::Fade(*glow, 1, 0.1f).SetEase(Ease::Linear);
  // This fade is created during step 4, so it first advances in the following frame; that is why
  // alpha still reads 1 below and drops to 0 one frame later.
  up.OnComplete([glow] { Tweens::Fade(*glow, 0, 0.05f); });
  engine.RunFrames(2, 0.05);
  EXPECT_FLOAT_EQ(glow->color.a, 1);
  EXPECT_TRUE(Tweens::IsTweeningTarget(glow));
  engine.RunFrames(1, 0.05);
  EXPECT_EQ(glow->color, (Color{1, 0.5f, 0, 0}));
  // Tint drives all four channels, alpha included, and values above 1 pass through unclamped.
  Tweens::Tint(*glow, {2, 2, 2, 2}, 0.1f);
  engine.RunFrames(2, 0.05);
  EXPECT_EQ(glow->color, (Color{2, 2, 2, 2}));
}

TEST_F(TweenTest, RotateTurnsTheShortWay) {
  GameObject* arm = Make("arm");
  arm->transform().localRotationZ = 350;
  Tweens::LocalRotateZ(arm->transform(), 10, 1).SetEase(Ease::Linear);
  engine.RunFrames(2, 0.25);
  // From 350 to 10 the short way is +20 degrees, so halfway is 360. The angle is not wrapped, and
  // the turn ends at 370 rather than at 10.
  EXPECT_NEAR(arm->transform().localRotationZ, 360, 1e-3);
  engine.RunFrames(2, 0.25);
  EXPECT_NEAR(arm->transform().localRotationZ, 370, 1e-3);
}

TEST_F(TweenTest, ACallbackThatFailsIsLoggedAndTheLoopGoesOn) {
  auto value = std::make_shared<float>(0);
  Tweens::Float(0, 1, 0.1f, [](float) {}).OnComplete([] { throw std::runtime_error("broken callback"); });
  // Ends in the same step as the failing one and was added after it, so it finishes only if the
  // exception does not leave the loop.
  Tween other = Tweens::Float(0, 1, 0.1f, [value](float v) { *value = v; });
  engine.RunFrames(3, 0.05);
  EXPECT_TRUE(log.ContainsPart("broken callback"));
  EXPECT_EQ(*value, 1);
  EXPECT_TRUE(other.IsComplete());
}

}  // namespace
}  // namespace engine
