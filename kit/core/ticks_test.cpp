#include <gtest/gtest.h>

#include <vector>

#include "kit/core/game_updater.hpp"
#include "kit/core/qd_timer.hpp"
#include "tests/support/engine_fixture.hpp"

using engine::GameObject;
using ZIDeroRor::QDUtilities::QDTimer;

namespace {

class TicksTest : public EngineFixture {
 protected:
  ~TicksTest() override {
    GameUpdater::OnTick.Clear();
    GameUpdater::OnSecondTick.Clear();
  }
};

}  // namespace

TEST_F(TicksTest, SecondTickFiresOnlyWhenTheIntervalIsExceeded) {
  struct Case {
    float interval;
    std::vector<double> frames;
    std::vector<int> ticksAfterEachFrame;
  };
  const Case cases[] = {
      {1.0f, {5.0}, {1}},                         // one long frame: one tick, excess dropped
      {1.0f, {0.5, 0.5, 0.25}, {0, 0, 1}},        // equal to the interval is not enough
      {0.0f, {0.1, 0.0, 0.1}, {1, 1, 2}},         // interval 0: every frame of some length
      {1.0f, {0.75, 0.5, 0.75, 0.5}, {0, 1, 1, 2}},  // the accumulator restarts from 0
  };
  for (const Case& c : cases) {
    GameObject* host = GameObject::Create("Updater");
    auto* updater = host->AddComponent<GameUpdater>(c.interval);
    Step(0);  // Start
    int seconds = 0, ticks = 0;
    GameUpdater::OnSecondTick.Add(std::function<void()>([&] { ++seconds; }));
    GameUpdater::OnTick.Add(std::function<void()>([&] { ++ticks; }));
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      Step(c.frames[i]);
      EXPECT_EQ(seconds, c.ticksAfterEachFrame[i]) << "interval " << c.interval << " frame " << i;
    }
    EXPECT_EQ(ticks, static_cast<int>(c.frames.size()));
    EXPECT_EQ(updater->m_Elapsed, 0.0f) << "interval " << c.interval;
    engine::DestroyImmediate(host);
    EXPECT_FALSE(GameUpdater::OnSecondTick.HasHandlers()) << "destroying the updater drops subscriptions";
  }
}

TEST_F(TicksTest, HandlersAddedDuringARaiseCountFromTheNextRaise) {
  GameObject::Create("Updater")->AddComponent<GameUpdater>(0.0f);
  Step(0);
  int calls = 0;
  MulticastEvent<>::HandlerId self = 0;
  self = GameUpdater::OnSecondTick.Add(std::function<void()>([&] {
    ++calls;
    GameUpdater::OnSecondTick.Remove(self);  // removes itself, as the free pack does
    GameUpdater::OnSecondTick.Add(std::function<void()>([&] { calls += 10; }));
  }));
  Step(0.1);
  EXPECT_EQ(calls, 1);
  Step(0.1);
  EXPECT_EQ(calls, 11);
}

TEST_F(TicksTest, TimerTicksOnGlobalThirtiethFramesAndEndsOnce) {
  constexpr double kQuarter = 0.25;  // exact in binary, so the end frame is exact
  std::vector<std::pair<std::int64_t, float>> ticks;
  std::vector<std::string> order;
  auto timer = QDTimer::Create(7.5f, true, false);  // 30 frames of a quarter second
  EXPECT_EQ(timer->TimerObject()->name(), "Timer_7.5");
  timer->OnTick = [&](float remaining) {
    ticks.emplace_back(engine::Time::frameCount(), remaining);
    order.push_back("tick");
  };
  timer->OnEnd = [&] { order.push_back("end"); };
  RunFrames(70, kQuarter);
  EXPECT_EQ(ticks, (std::vector<std::pair<std::int64_t, float>>{{30, 0.0f}}));
  EXPECT_EQ(order, (std::vector<std::string>{"end", "tick"})) << "the ending frame still ticks, after OnEnd";
  EXPECT_FALSE(timer->IsCounting());

  RunFrames(5, kQuarter);  // global frame 75: the next timer's first tick is frame 90
  auto later = QDTimer::Create(100.0f, true, false);
  std::vector<std::int64_t> frames;
  later->OnTick = [&](float) { frames.push_back(engine::Time::frameCount()); };
  RunFrames(50, kQuarter);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{90, 120}));
}

TEST_F(TicksTest, TimerCountsOnlyWhenToldAndDisposeEndsIt) {
  int ends = 0;
  auto timer = QDTimer::Create(0.0f, false, true);
  timer->OnEnd = [&] { ++ends; };
  timer->Complete();
  RunFrames(5);
  EXPECT_EQ(ends, 0) << "a paused timer does not end";
  timer->SetCount(true);
  Step();
  EXPECT_EQ(ends, 1);
  Step();
  EXPECT_EQ(timer->TimerObject(), nullptr) << "autoDestroy disposes the host";

  auto paused = QDTimer::Create(2.0f, false, false);
  paused->AddSeconds(1, true);
  EXPECT_EQ(paused->durationInSeconds, 3.0f);
  paused->OnEnd = [&] { ++ends; };
  paused->Dispose();
  RunFrames(400);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(paused->TimerObject(), nullptr);
}
