/*
 * Checks the counter by advancing the engine in small fixed frames and comparing the texts the
 * label went through with an expected list. A test starts a count through the fixture's Count,
 * then RunSeconds steps the frames, and Record notes a changed text with its game time after each
 * one. Callback times go to a list of their own, so a test can check how often a callback ran and
 * how long after the last write.
 */
#include "kit/ui/number_counter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// A counter on a label, and every text the label shows frame by frame with
// the game time it first showed it.
class NumberCounterTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::CreateUI("Counter");
    label = object->AddComponent<engine::Text>();
    counter = object->AddComponent<NumberCounter>();
  }

  void Count(int from, int to, CounterTextType type = CounterTextType::Integer) {
    counter->Count(from, to, type, [this] { calledBackAt.push_back(engine::Time::time()); });
    // A count that cannot pace its steps writes inside the call itself, so the label is read here
    // before a frame passes.
    Record();
  }
  // Finer frames than the counter's steps, so no write is missed.
  void RunSeconds(double seconds) {
    for (double t = 0; t < seconds; t += kDt) {
      Step(kDt);
      Record();
    }
  }
  void Record() {
    // A text equal to the last recorded one adds no entry; while the list is empty, an empty label
    // counts as nothing written.
    if (label->text != (writes.empty() ? std::string() : writes.back())) {
      writes.push_back(label->text);
      writtenAt.push_back(engine::Time::time());
    }
  }

  // At the default 30 steps a second, one counter step spans 8 of these frames.
  static constexpr double kDt = 1.0 / 240;
  engine::Text* label = nullptr;
  NumberCounter* counter = nullptr;
  std::vector<std::string> writes;
  std::vector<double> writtenAt;
  std::vector<double> calledBackAt;
};

// The sign of step picks the end test, so it must not be 0. The end is included when a step lands
// on it: Steps(96, 0, -4) gives 96, 92 and so on down to 0.
std::vector<std::string> Steps(int from, int to, int step) {
  std::vector<std::string> values;
  for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(std::to_string(v));
  return values;
}

TEST_F(NumberCounterTest, CountsUpInEvenStepsAndCallsBackAFifthOfASecondAfterTheEndValue) {
  Count(0, 100);
  RunSeconds(1.5);
  // 100 / 30 is 3.33, rounded up to a step of 4, so the end is reached in 25 writes.
  EXPECT_EQ(writes, Steps(4, 100, 4)) << "the start value is never written";
  ASSERT_EQ(calledBackAt.size(), 1u);
  EXPECT_NEAR(writtenAt[1] - writtenAt[0], 1.0 / 30, kDt);
  EXPECT_NEAR(calledBackAt[0] - writtenAt.back(), 0.2, kDt);
}

TEST_F(NumberCounterTest, CountsDownToTheEndValueExactly) {
  Count(100, 0);
  RunSeconds(1.5);
  EXPECT_EQ(writes, Steps(96, 0, -4));
  Count(0, 10);  // 10 / 30 rounds up to a step of 1
  RunSeconds(1.5);
  EXPECT_EQ(std::vector<std::string>(writes.end() - 10, writes.end()), Steps(1, 10, 1));
  EXPECT_EQ(calledBackAt.size(), 2u);
}

TEST_F(NumberCounterTest, EqualValuesWriteNothingAndStillCallBack) {
  label->text = "7";
  // Without this entry Record would take the test's own 7 for a write by the counter.
  writes = {"7"};
  Count(7, 7);
  // This run and the next end on either side of the 0.2 s delay.
  RunSeconds(0.19);
  EXPECT_TRUE(calledBackAt.empty());
  RunSeconds(0.02);
  EXPECT_EQ(writes, std::vector<std::string>{"7"});
  EXPECT_EQ(calledBackAt.size(), 1u);
}

TEST_F(NumberCounterTest, ANewCountStopsTheRunningOneAndOnlyItsCallbackRuns) {
  Count(0, 100);
  RunSeconds(0.2);
  const std::string stoppedAt = label->text;
  Count(1000, 1030, CounterTextType::PlusFront);
  RunSeconds(2);
  // Both counts report to the same list, so one entry means the stopped count stayed silent.
  EXPECT_EQ(calledBackAt.size(), 1u);
  EXPECT_EQ(label->text, "+1,030");
  EXPECT_EQ(std::count(writes.begin(), writes.end(), "100"), 0) << "the first count stopped at " << stoppedAt;
}

TEST_F(NumberCounterTest, ACounterThatCannotPaceStepsShowsTheEndValueAtOnce) {
  struct Case {
    int fps;
    float duration;
  };
  for (const Case c : {Case{0, 1}, Case{30, 0}, Case{-5, -1}}) {
    SCOPED_TRACE(testing::Message() << "fps " << c.fps << ", duration " << c.duration);
    counter->CountFPS = c.fps;
    counter->Duration = c.duration;
    calledBackAt.clear();
    Count(0, 5000);
    EXPECT_EQ(label->text, "5,000");
    RunSeconds(0.25);
    EXPECT_EQ(calledBackAt.size(), 1u);
  }
  EXPECT_TRUE(log.ContainsPart("CountFPS and Duration must be positive"));
}

TEST_F(NumberCounterTest, EachTypeWritesItsPrefixOrSuffixAroundTheFormattedValue) {
  struct Case {
    CounterTextType type;
    std::int64_t value;
    const char* text;
  };
  for (const Case c : {Case{CounterTextType::Integer, 1234567, "1,234,567"},
                       Case{CounterTextType::Percentage, 50, "50%"}, Case{CounterTextType::xFront, 2, "x2"},
                       Case{CounterTextType::PlusFront, 1500, "+1,500"}}) {
    counter->SetTextType(c.value, c.type);
    EXPECT_EQ(label->text, c.text);
  }
  // The enum's underlying type is int, so 7 is a valid value without an enumerator.
  counter->SetTextType(9, static_cast<CounterTextType>(7));
  EXPECT_EQ(label->text, "+1,500") << "an unknown type leaves the label";
  counter->NumberFormat = "D";
  counter->SetTextType(1234, CounterTextType::Integer);
  EXPECT_EQ(label->text, "1234");
}

}  // namespace
}  // namespace ZIDeroRor::UI
