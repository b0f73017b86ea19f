/*
 * Checks the publish order of the dispatcher: the listeners of an event run first, in subscription
 * order, and the log line follows. Profiles append their names to the fixture's call list, so the
 * expected sequence shows who was reached. As subscriptions outlive a test, the fixture records
 * what goes through its own Subscribe and takes it back in TearDown.
 */
#include "kit/core/game_event_dispatcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr EGameEventName kName = EGameEventName::GameState;

enum class FakeState { Init, Win };

struct Profile {
  Profile(std::vector<std::string>* calls_, std::string name_) : calls(calls_), name(std::move(name_)) {}

  std::vector<std::string>* calls;
  std::string name;
  std::function<void()> onFirstCall;
  bool fail = false;
  FakeState lastState = FakeState::Init;

  void OnGameState(const EventData& data) {
    calls->push_back(name);
    if (const FakeState* state = data.Get<FakeState>()) lastState = *state;
    // The step is taken out of the field before it runs, so it runs once even if it publishes
    // again. It comes after the name is noted and before the throw.
    if (onFirstCall) std::exchange(onFirstCall, nullptr)();
    if (fail) throw std::runtime_error("listener failed");
  }
  GameEventDispatcher::Handler Handler() { return Listener(this, &Profile::OnGameState); }
};

// The dispatcher is static: each test takes back what it subscribed.
class GameEventDispatcherTest : public ::testing::Test {
 protected:
  // Handler() builds a new value each time; the two match because a listener compares by owner and
  // method. Subscribing twice records two entries, so TearDown removes both.
  void Subscribe(Profile& profile) {
    GameEventDispatcher::Subscribe(kName, profile.Handler());
    subscribed_.push_back(profile.Handler());
  }
  void TearDown() override {
    // Some tests have already unsubscribed a few of these; removing an absent handler changes
    // nothing.
    for (const auto& handler : subscribed_) GameEventDispatcher::Unsubscribe(kName, handler);
  }

  engine::CapturedLog log;
  std::vector<std::string> calls;

 private:
  std::vector<GameEventDispatcher::Handler> subscribed_;
};

TEST_F(GameEventDispatcherTest, PublishCallsTheChainWithTheDataThenLogsEvenWithoutListeners) {
  GameEventDispatcher::Publish(EGameEventName::Crush, EventData{FakeState::Win, "Win"});
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ElementsAre("<color=green>Crush</color> Win"));

  Profile profile(&calls, "profile");
  Subscribe(profile);
  GameEventDispatcher::Publish(kName, EventData{FakeState::Win, "Win"});
  EXPECT_THAT(calls, ElementsAre("profile"));
  EXPECT_EQ(profile.lastState, FakeState::Win);
  EXPECT_EQ(log.Count("<color=green>GameState</color> Win"), 1);
}

TEST_F(GameEventDispatcherTest, UnsubscribeRemovesTheLastOccurrence) {
  Profile a(&calls, "a"), b(&calls, "b");
  Subscribe(a);
  Subscribe(b);
  Subscribe(a);
  // From a, b, a the last entry goes, leaving a, b; removing the first would leave b, a.
  GameEventDispatcher::Unsubscribe(kName, a.Handler());
  GameEventDispatcher::Unsubscribe(EGameEventName::TimeOut, a.Handler());  // no entry: nothing
  GameEventDispatcher::Publish(kName, EventData{FakeState::Init, "Init"});
  EXPECT_THAT(calls, ElementsAre("a", "b"));

  calls.clear();
  GameEventDispatcher::Unsubscribe(kName, a.Handler());
  GameEventDispatcher::Unsubscribe(kName, b.Handler());
  GameEventDispatcher::Unsubscribe(kName, b.Handler());  // absent: nothing
  GameEventDispatcher::Publish(kName, EventData{FakeState::Init, "Init"});
  EXPECT_THAT(calls, IsEmpty());
  // Both publishes logged, the second with no listener left.
  EXPECT_EQ(log.Count("<color=green>GameState</color> Init"), 2);
}

TEST_F(GameEventDispatcherTest, ChangesMadeByAListenerCountFromTheNextPublish) {
  Profile a(&calls, "a"), b(&calls, "b"), c(&calls, "c");
  Subscribe(a);
  Subscribe(b);
  a.onFirstCall = [&] {
    GameEventDispatcher::Unsubscribe(kName, b.Handler());
    // Goes through the fixture so that c is also taken back in TearDown.
    Subscribe(c);
  };
  GameEventDispatcher::Publish(kName, EventData{FakeState::Init, "Init"});
  EXPECT_THAT(calls, ElementsAre("a", "b"));

  calls.clear();
  GameEventDispatcher::Publish(kName, EventData{FakeState::Init, "Init"});
  EXPECT_THAT(calls, ElementsAre("a", "c"));
}

TEST_F(GameEventDispatcherTest, FailingListenerStopsTheChainAndTheLogLine) {
  Profile a(&calls, "a"), b(&calls, "b");
  a.fail = true;
  Subscribe(a);
  Subscribe(b);
  // The name is noted before the throw, so a still appears in the calls while b does not.
  EXPECT_THROW(GameEventDispatcher::Publish(kName, EventData{FakeState::Win, "Win"}), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre("a"));
  EXPECT_FALSE(log.ContainsPart("</color>"));
}

}  // namespace
