/*
 * Plays the flights against a real pool, spawner and audio manager, moving time in fixed steps and
 * comparing what happened with the expected times. Callbacks built by Params write times into
 * seen, measured from playedAt, so playedAt must be set before Play. The container's active
 * children tell which icons are out, and the pool's idle and total counts tell whether every view
 * came back. The last test needs no engine and checks the curve arithmetic alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/ui/particle_catmull_item_ui_task.hpp"
#include "game/ui/particle_linear_item_ui_task.hpp"
#include "game/ui/particle_two_stage_item_ui_task.hpp"
#include "kit/services/audio_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Particles {
namespace {

using engine::Vector3;
using Task::ParticleCatmullItemUITask;
using Task::ParticleLinearItemUITask;
using Task::ParticleTaskBase;
using Task::ParticleTwoStageItemUITask;
using ZIDeroRor::SoundType;
using ZIDeroRor::UI::ItemUI;
using ZIDeroRor::UI::ItemUIPool;
using ZIDeroRor::UI::ItemUISpawner;

// Also the tolerance of ExpectAt: an event can be noticed up to one step late.
constexpr double kDt = 0.01;

// Gives each view an icon image and an amount text on child objects, since the tests read the
// amount through quantity.
engine::Template<ItemUI> ViewTemplate() {
  return {"ItemUI", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ItemUI>();
            view->itemSprite = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

// The same value at both ends makes the bend independent of the icon's index, so expected
// positions can be worked out by hand.
engine::AnimationCurve Flat(float value) { return engine::AnimationCurve({{0, value}, {1, value}}); }

// What a flight did, in seconds after it was played.
struct Seen {
  std::vector<double> started, completed, arrivals, spawnSounds;
  std::vector<float> arrivalScales;
};

class ParticleTasksTest : public EngineFixture {
 protected:
  // The pool is kept separately from the spawner's pointer to it, so a test can cut that pointer
  // and the counts still work. The audio manager is needed because spawn sounds are counted from
  // what it played.
  void SetUp() override {
    engine::GameObject* holder = engine::GameObject::CreateUI("Spawner");
    pool = holder->AddComponent<ItemUIPool>(ViewTemplate());
    spawner = holder->AddComponent<ItemUISpawner>();
    spawner->pool = pool;
    container = engine::GameObject::CreateUI("Particles");
    target = engine::GameObject::CreateUI("Target");
    target->transform().SetPosition({0, 400, 0});
    audio = engine::GameObject::Create("Audio")->AddComponent<ZIDeroRor::AudioManager>();
  }

  // With the default spread of 0 the pop-out point is the start itself, which takes the randomness
  // out of the path. Tests may still change the returned params, but only before they build a
  // task, because the task keeps its own copy.
  ParticleItemUITaskParams Params(int amount, Vector3 start, Vector3 end, float spread = 0) {
    ParticleItemUITaskParams params;
    params.SpawnAmount = amount;
    params.SpawnRandomizeOffset = spread;
    params.StartPosition = start;
    params.EndPosition = end;
    params.ParentTransform = &container->transform();
    params.ItemIcon = "coin";
    params.SizeDelta = {100, 100};
    params.OnTaskStarted = [this] { seen.started.push_back(Now()); };
    params.OnTaskCompleted = [this] { seen.completed.push_back(Now()); };
    params.OnEachParticleCompleted = [this] { seen.arrivals.push_back(Now()); };
    return params;
  }

  // Plays the flight and steps until `seconds` after it, noting each spawn
  // sound and each arrival (with the arriving icon's scale and place).
  engine::Task<void> PlayFor(ParticleTaskHandle& handle, double seconds) {
    // Set before Play, because the callbacks subtract it to get their times. This is a plain
    // function rather than a coroutine, so the frames have already been stepped when it returns.
    playedAt = engine::Time::time();
    engine::Task<void> played = handle.Play();
    RunUntilAfter(seconds);
    return played;
  }
  void RunUntilAfter(double seconds) {
    // The small margin absorbs the rounding of many added 0.01 steps, which could otherwise cost
    // one extra frame.
    while (Now() < seconds - 1e-9) {
      // Counted before the step, so only sounds added by this frame get this frame's time.
      const std::size_t sounds = SpawnSounds();
      Step(kDt);
      for (std::size_t i = sounds; i < SpawnSounds(); ++i) seen.spawnSounds.push_back(Now());
    }
  }
  double Now() const { return engine::Time::time() - playedAt; }
  std::size_t SpawnSounds() const {
    return static_cast<std::size_t>(
        std::count(audio->Played().begin(), audio->Played().end(), SoundType::ParticleSpawn));
  }
  // The icons on their way (active views under the container), in the order taken.
  std::vector<ItemUI*> Flying() const {
    // Only active children count, so a view that is back in the pool but still parented here is
    // left out.
    std::vector<ItemUI*> found;
    for (std::size_t i = 0; i < container->childCount(); ++i)
      if (container->GetChild(i)->activeSelf()) found.push_back(container->GetChild(i)->GetComponent<ItemUI>());
    return found;
  }
  // Idle() equal to Made() means that no view is still out.
  int Idle() const { return pool->Pool()->CountInactive(); }
  int Made() const { return pool->Pool()->CountAll(); }

  // An event at `expected` is seen on the first frame that reaches it.
  static void ExpectAt(double seen, double expected) {
    // For an event expected at 0.95 this accepts 0.95 to 0.96, with a millionth of a second on
    // either side for rounding.
    EXPECT_GE(seen, expected - 1e-6);
    EXPECT_LE(seen, expected + kDt + 1e-6);
  }

  ItemUIPool* pool = nullptr;
  ItemUISpawner* spawner = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* target = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;
  double playedAt = 0;
  Seen seen;
};

TEST_F(ParticleTasksTest, AStraightFlightOfThreeSpawnsArrivesAndGivesEveryViewBack) {
  const ParticleItemUITaskParams params = Params(3, {0, 0, 0}, {300, 500, 0}, 150);
  ParticleTaskHandle handle(std::make_shared<ParticleLinearItemUITask>(params, spawner));
  playedAt = engine::Time::time();
  // Called directly rather than through PlayFor, because the views must be inspected before the
  // first step and the moment of completion has to be caught in the loop below.
  engine::Task<void> played = handle.Play();
  ASSERT_EQ(Flying().size(), 3u);
  for (ItemUI* view : Flying()) {
    EXPECT_EQ(view->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(view->transform().localScale.x, 0.5f);
    EXPECT_EQ(view->RectTransform()->sizeDelta, (engine::Vector2{100, 100}));
    EXPECT_FALSE(view->quantity->gameObject().activeSelf()) << "no amount on a straight flight";
  }
  double doneAt = -1;
  while (Now() < 1.3) {
    const std::size_t sounds = SpawnSounds();
    Step(kDt);
    for (std::size_t i = sounds; i < SpawnSounds(); ++i) seen.spawnSounds.push_back(Now());
    if (doneAt < 0 && played.IsCompleted()) doneAt = Now();
  }
  ASSERT_EQ(seen.spawnSounds.size(), 3u);
  ExpectAt(seen.spawnSounds[0], 0);
  ExpectAt(seen.spawnSounds[1], 0.05);
  ExpectAt(seen.spawnSounds[2], 0.1);
  ASSERT_EQ(seen.arrivals.size(), 3u);
  ExpectAt(seen.arrivals[0], 0.95);
  ExpectAt(seen.arrivals[1], 1.0);
  ExpectAt(seen.arrivals[2], 1.05);
  // The last icon waits 0.1 s, pops out for 0.35 s and shrinks for 0.7 s: 1.15 s in all. That is
  // 0.1 s after its arrival, because the shrink outlasts the move.
  ExpectAt(doneAt, 1.15);
  ASSERT_EQ(seen.started.size(), 1u);
  ExpectAt(seen.started[0], 0);
  ASSERT_EQ(seen.completed.size(), 1u);
  EXPECT_TRUE(handle.task->IsCompleted());
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(Idle(), 3);
  EXPECT_EQ(Made(), 3);
  // Together with the counts above this shows each view was released exactly once, not twice.
  EXPECT_FALSE(log.ContainsPart("already been released"));
}

// With no icons the sequence stays empty, yet awaiting code and both callbacks must still be
// served.
TEST_F(ParticleTasksTest, AFlightOfNoIconsStartsAndCompletesOnItsFirstUpdate) {
  struct Case {
    const char* name;
    bool curved;
  };
  for (const Case& c : {Case{"straight", false}, Case{"curved", true}}) {
    SCOPED_TRACE(c.name);
    seen = {};
    const ParticleItemUITaskParams params = Params(0, {0, 0, 0}, {100, 100, 0});
    // Both arms of the conditional need one common type, so the first is converted to the base
    // pointer and the second follows it.
    ParticleTaskHandle handle(c.curved ? std::shared_ptr<ParticleTaskBase>(std::make_shared<ParticleCatmullItemUITask>(
                                             params, Flat(0.2f), Flat(0.2f), spawner))
                                       : std::make_shared<ParticleLinearItemUITask>(params, spawner));
    playedAt = engine::Time::time();
    engine::Task<void> played = handle.Play();
    // Play only builds the sequence; the start callback waits for the first update.
    EXPECT_TRUE(seen.started.empty());
    Step(kDt);
    EXPECT_EQ(seen.started.size(), 1u);
    EXPECT_EQ(seen.completed.size(), 1u);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_EQ(Made(), 0) << "no view taken";
  }
}

TEST_F(ParticleTasksTest, ASpawnerWithoutAPoolIsLoggedAndEveryKindOfFlightStillCompletes) {
  // The spawner itself still exists, so the tasks get past their null check and fail in TakeView
  // instead. They then leave the sequence empty, which lets it complete.
  spawner->pool = nullptr;
  const ParticleItemUITaskParams params = Params(3, {0, 0, 0}, {100, 100, 0});
  const std::shared_ptr<ParticleTaskBase> tasks[] = {
      std::make_shared<ParticleLinearItemUITask>(params, spawner),
      std::make_shared<ParticleCatmullItemUITask>(params, Flat(0.2f), Flat(0.2f), spawner),
      std::make_shared<ParticleTwoStageItemUITask>(params, Flat(0.3f), Flat(0.3f), spawner, &target->transform())};
  for (const std::shared_ptr<ParticleTaskBase>& task : tasks) {
    // Cleared for each task, so that a message logged by an earlier one cannot satisfy the check.
    log.Clear();
    ParticleTaskHandle handle(task);
    engine::Task<void> played = PlayFor(handle, 3);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_TRUE(log.Contains("Spawner has no pool to spawn from"));
    EXPECT_TRUE(Flying().empty());
  }
}

TEST_F(ParticleTasksTest, AKilledFlightGivesEachViewBackOnceAndCompletesOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool complete;
    std::size_t completions, arrivals;
  };
  // At 0.5 s none of the four icons has arrived, as the first is due at 0.95 s. The arrivals
  // therefore come from the kill alone: none when stopped in place, four when brought to the end.
  const Case cases[] = {{"kill where it is", false, 0, 0}, {"kill to the end", true, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = {};
    const ParticleItemUITaskParams params = Params(4, {0, 0, 0}, {300, 500, 0}, 100);
    ParticleTaskHandle handle(std::make_shared<ParticleLinearItemUITask>(params, spawner));
    engine::Task<void> played = PlayFor(handle, 0.5);
    handle.Kill(c.complete);
    EXPECT_EQ(seen.completed.size(), c.completions);
    EXPECT_EQ(seen.arrivals.size(), c.arrivals);
    EXPECT_EQ(handle.task->IsCompleted(), c.complete);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Idle(), Made());
    // After a kill in place the task is not completed, so Dispose kills it again, this time with
    // completion; no tween is left to run a callback. The checks on handle.task come earlier
    // because Dispose resets it.
    handle.Dispose();  // nothing left to bring to an end
    EXPECT_EQ(seen.completed.size(), c.completions);
    Step(kDt);
    EXPECT_TRUE(played.IsCompleted());
    // 1.5 s more, longer than the whole flight of four icons (0.15 + 1.05 = 1.2 s), so a tween
    // that survived the kill would show up as an arrival.
    RunFrames(150, kDt);
    EXPECT_EQ(seen.arrivals.size(), c.arrivals);
    EXPECT_EQ(Idle(), Made());
    EXPECT_FALSE(log.ContainsPart("already been released"));
  }
}

TEST_F(ParticleTasksTest, CurvedIconsArriveAtFullSizeOnTheEndAfterBendingByTheSideTest) {
  struct Case {
    const char* name;
    Vector3 start, end;
    bool bendsPastTheEnd;  // added to the midpoint (k < 0), else taken from it
  };
  // With start as a and end as b, the side test gives 50 x 200 - 100 x 200 = -10000 in the first
  // case and 100 x 200 - 100 x 200 = 0 in the second, so the second sits exactly on the limit.
  const Case cases[] = {
      {"k < 0 adds", {100, 50, 0}, {200, 200, 0}, true},
      {"k = 0 subtracts", {100, 100, 0}, {200, 200, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = {};
    ParticleItemUITaskParams params = Params(2, c.start, c.end);
    engine::Transform* icon = nullptr;
    // Replaces the callback from Params while the icon is still out, since its scale has to be
    // read at the moment of arrival.
    params.OnEachParticleCompleted = [&] {
      seen.arrivals.push_back(Now());
      const std::vector<ItemUI*> flying = Flying();
      // The arriving icon is the one sitting on the end point.
      for (ItemUI* view : flying)
        if (Vector3::Distance(view->transform().position(), c.end) < 1e-3f) icon = &view->transform();
      if (icon != nullptr) seen.arrivalScales.push_back(icon->localScale.x);
    };
    ParticleTaskHandle handle(std::make_shared<ParticleCatmullItemUITask>(params, Flat(0.5f), Flat(0.5f), spawner));
    playedAt = engine::Time::time();
    engine::Task<void> played = handle.Play();
    ItemUI* first = Flying().at(0);
    // The spread is 0, so the pop-out does not move the icon; going more than 5 units beyond the
    // start or the end can only come from the bend.
    float minX = c.start.x, maxX = c.start.x;
    while (!played.IsCompleted() && Now() < 2) {
      Step(kDt);
      minX = std::min(minX, first->transform().position().x);
      maxX = std::max(maxX, first->transform().position().x);
    }
    if (c.bendsPastTheEnd)
      EXPECT_GT(maxX, c.end.x + 5);
    else
      EXPECT_LT(minX, c.start.x - 5);
    ASSERT_EQ(seen.arrivals.size(), 2u);
    ExpectAt(seen.arrivals[0], 0.95);
    ExpectAt(seen.arrivals[1], 1.0);
    EXPECT_EQ(seen.arrivalScales, (std::vector<float>{1, 1}));
    EXPECT_EQ(Idle(), Made());
  }
}

TEST_F(ParticleTasksTest, TheSecondStageSplitsTheTotalOverItsIcons) {
  struct Case {
    const char* name;
    int total, spawnAmount;
    std::vector<std::string> shown;
  };
  // A total above 4 sets the icon count to 5 whatever was asked, which is why an amount of 1 shows
  // five icons in the first and third cases. In the third, 7 / 5 gives 1 each and 2 stay unshown.
  // Twelve icons sharing 3 run out after three and show 0 from then on.
  const Case cases[] = {
      {"10 over five", 10, 1, {"2", "2", "2", "2", "2"}},
      {"3 over twelve", 3, 12, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {"7 leaves a remainder unshown", 7, 1, {"1", "1", "1", "1", "1"}},
      {"4 on one icon", 4, 1, {"4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleItemUITaskParams params = Params(c.spawnAmount, {0, 0, 0}, {300, 900, 0}, 80);
    params.TotalValue = c.total;
    params.IsShowTextAmount = true;
    ParticleTaskHandle handle(
        std::make_shared<ParticleTwoStageItemUITask>(params, Flat(0.3f), Flat(0.3f), spawner, &target->transform()));
    playedAt = engine::Time::time();
    engine::Task<void> played = handle.Play();
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->quantity->text, std::to_string(c.total)) << "the large icon shows the total";
    // Just after the burst at 0.8 s: the large icon has gone back and no small one has arrived.
    // The small views are taken together, so those still waiting for their turn are counted too.
    RunUntilAfter(0.82);
    std::vector<std::string> shown;
    for (ItemUI* view : Flying()) shown.push_back(view->quantity->text);
    EXPECT_EQ(shown, c.shown);
    // Twelve icons need the longest: 0.8 + 11 x 0.1 + 0.2 + 0.8 = 2.9 s.
    RunUntilAfter(4);
    EXPECT_EQ(Idle(), Made());
    EXPECT_TRUE(played.IsCompleted());
  }
}

TEST_F(ParticleTasksTest, ATwoStageFlightEndsAtTheTargetAndAKillReachesItsSecondStage) {
  ParticleItemUITaskParams params = Params(1, {0, 0, 0}, {300, 900, 0}, 80);
  params.TotalValue = 10;
  params.IsShowTextAmount = true;
  // Builds a new task on each call, so the three parts below share the params but no flight state.
  auto flight = [&] {
    return ParticleTaskHandle(
        std::make_shared<ParticleTwoStageItemUITask>(params, Flat(0.3f), Flat(0.3f), spawner, &target->transform()));
  };

  ParticleTaskHandle whole = flight();
  playedAt = engine::Time::time();
  engine::Task<void> played = whole.Play();
  double doneAt = -1;
  while (Now() < 2.4) {
    Step(kDt);
    if (doneAt < 0 && played.IsCompleted()) {
      doneAt = Now();
      EXPECT_EQ(Flying().size(), 5u) << "the second stage flies on";
    }
  }
  ExpectAt(doneAt, 0.8);
  ASSERT_EQ(seen.completed.size(), 1u);
  ExpectAt(seen.completed[0], 0.8);
  ASSERT_EQ(seen.arrivals.size(), 5u);
  // The burst at 0.8 s, the fifth icon's wait of 4 x 0.1 s, its pop-out of 0.2 s and its curve of
  // 0.8 s: 2.2 s.
  ExpectAt(seen.arrivals.back(), 0.8 + 0.4 + 0.2 + 0.8);
  EXPECT_EQ(Idle(), Made());

  // Killed while the second stage flies: its views come back and nothing flies on.
  seen = {};
  ParticleTaskHandle killed = flight();
  PlayFor(killed, 1.2).Forget();
  ASSERT_EQ(Flying().size(), 5u);
  // At 1.2 s the main sequence has been over for 0.4 s, so this kill can find the small flights
  // only by the task's id, which each of them carries.
  killed.Kill(false);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(Idle(), Made());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  RunFrames(200, kDt);
  EXPECT_TRUE(seen.arrivals.empty());

  // Killed to the end before the target: the second stage is brought to its end too.
  seen = {};
  ParticleTaskHandle finished = flight();
  PlayFor(finished, 0.4).Forget();
  // Completing the first stage creates the second during the kill itself. The loop in Kill then
  // finds those new tweens on its next pass and completes them, which gives the five arrivals.
  finished.Kill(true);
  EXPECT_EQ(seen.completed.size(), 1u);
  EXPECT_EQ(seen.arrivals.size(), 5u);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(Idle(), Made());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_FALSE(log.ContainsPart("already been released"));
}

TEST(ParticleTaskMath, SideTestSegmentEndsAndControlPoints) {
  struct Side {
    Vector3 a, b;
    bool left;
  };
  // The test values are 0 - 1 = -1, 1 - 0 = 1 and 2 - 2 = 0: only a negative one is left, so
  // parallel vectors are not.
  for (const Side& c :
       {Side{{1, 0, 0}, {0, 1, 0}, true}, Side{{0, 1, 0}, {1, 0, 0}, false}, Side{{1, 1, 0}, {2, 2, 0}, false}})
    EXPECT_EQ(ParticleCatmullItemUITask::IsLeft(c.a, c.b), c.left);

  using Two = ParticleTwoStageItemUITask;
  const Vector3 p0{-1, 0, 0}, p1{0, 0, 0}, p2{1, 1, 0}, p3{2, 1, 0};
  EXPECT_EQ(Two::EvaluateCatmullRom(p0, p1, p2, p3, 0), p1);
  EXPECT_EQ(Two::EvaluateCatmullRom(p0, p1, p2, p3, 1), p2);

  ParticleItemUITaskParams params;
  params.SpawnAmount = 1;
  // Needs neither spawner nor target, nor a shared pointer to own it, because the control points
  // depend only on the params and the two curves.
  const Two task(params, Flat(0.5f), Flat(0.5f), nullptr, nullptr);
  // The distance is 10, so the outer points lie 2 beyond each end and shift by (0.2 x 10 x 0.5,
  // 0.3 x 10 x 0.5) = (1, 1.5). That gives x = -2 + 1 = -1 and 10 + 2 + 1 = 13.
  const Two::ControlPoints bent = task.CreateCatmullControlPoints({0, 0, 0}, {10, 0, 0}, 0);
  EXPECT_EQ(bent,
            (Two::ControlPoints{Vector3{-1, 1.5f, 0}, Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{13, 1.5f, 0}}));
  const Vector3 here{5, 5, 0};
  EXPECT_EQ(task.CreateCatmullControlPoints(here, here, 0), (Two::ControlPoints{here, here, here, here}))
      << "a pop-out on the end point stays there";
}

}  // namespace
}  // namespace Velmora::Particles
