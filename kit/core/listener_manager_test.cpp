/*
 * Checks listener identity and the event bus: which listeners a broadcast reaches, in which order,
 * and what a change or failure in the middle of a pass does. Recorders append their names to a
 * shared call list, which the tests compare with the expected sequence. Two parameterized suites
 * run tables of changes made during a pass and of calls of the wrong kind. The asynchronous tests
 * spread passes over engine frames, so their sequences also show where a pass suspends and
 * resumes.
 */
#include "kit/core/listener_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tests/support/engine_fixture.hpp"

namespace bus_test {

// A record passed by value, to show the full type name in the log line.
struct Reward {
  int amount = 0;
};

}  // namespace bus_test

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests that broadcast build their own bus, so one key can carry a different kind of argument
// in each of them.
constexpr ListenType kKey = ListenType::Win;
constexpr ListenType kOtherKey = ListenType::Lose;

using Calls = std::vector<std::string>;

// A listener owner that notes each call by name and may run one extra step on
// its first call (to act on the bus in the middle of a pass).
struct Recorder {
  explicit Recorder(Calls* calls_ = nullptr, std::string name_ = "") : calls(calls_), name(std::move(name_)) {}

  Calls* calls;
  std::string name;
  std::function<void()> onFirstCall;
  bool fail = false;
  int seen = 0;
  // Tells a reference to the broadcaster's variable from a copy with the same value.
  const int* seenAddress = nullptr;

  // The name goes in first, so a listener that throws still shows in the sequence. The extra step
  // is cleared before it runs; a nested broadcast that comes back to this recorder therefore does
  // not start it again.
  void Note() {
    calls->push_back(name);
    if (onFirstCall) std::exchange(onFirstCall, nullptr)();
    if (fail) throw std::runtime_error(name + " failed");
  }
  void OnEvent() { Note(); }
  void OnOther() { Note(); }
  void OnInt(int value) {
    seen = value;
    Note();
  }
  void OnIntRef(const int& value) {
    seen = value;
    seenAddress = &value;
    Note();
  }
  void OnFloat(float) { Note(); }
  void OnReward(bus_test::Reward) { Note(); }
  void OnConst() const { calls->push_back(name + " const"); }

  // Makes a new value on each call. Unregistering with it works because equality looks at owner
  // and method, not at the particular Listener object.
  Listener<void()> Action() { return Listener(this, &Recorder::OnEvent); }
};

struct DerivedRecorder : Recorder {};

// Shared by the whole process and not reset. The identity test expects exactly 1, which holds
// while the other tests use FreeListener only to unregister it.
int freeCalls = 0;
void FreeListener() { ++freeCalls; }
void OtherFreeListener() {}

TEST(ListenerTest, IdentityIsOwnerPlusOperation) {
  Calls calls;
  Recorder a{&calls, "a"};
  Recorder b{&calls, "b"};
  DerivedRecorder d;
  d.calls = &calls;

  EXPECT_EQ(Listener(&a, &Recorder::OnEvent), Listener(&a, &Recorder::OnEvent));
  EXPECT_NE(Listener(&a, &Recorder::OnEvent), Listener(&b, &Recorder::OnEvent));
  EXPECT_NE(Listener(&a, &Recorder::OnEvent), Listener(&a, &Recorder::OnOther));
  // The type is spelled out because both sides must be the same Listener type to compare. The
  // member and free operation tables differ, so the stored pointers are not compared at all.
  EXPECT_NE(Listener<void()>(&a, &Recorder::OnEvent), Listener<void()>(&FreeListener));
  EXPECT_EQ(Listener(&FreeListener), Listener(&FreeListener));
  EXPECT_NE(Listener(&FreeListener), Listener(&OtherFreeListener));
  EXPECT_EQ(Listener<void()>(), Listener<void()>());
  EXPECT_NE(Listener<void()>(), Listener(&FreeListener));
  EXPECT_FALSE(Listener<void()>());
  // The same object through a derived pointer is the same owner.
  Recorder* asBase = &d;
  // The constructor converts the owner to Recorder, the class that declares OnEvent, so both sides
  // store the same address.
  EXPECT_EQ(Listener(&d, &Recorder::OnEvent), Listener(asBase, &Recorder::OnEvent));

  const Recorder& constA = a;
  // A const method makes the listener treat its owner as const, which is what lets a pointer to a
  // const Recorder be accepted.
  const Listener<void()> onConst(&constA, &Recorder::OnConst);
  onConst();
  a.Action()();
  const Listener<void()> free(&FreeListener);
  free();
  EXPECT_THAT(calls, ElementsAre("a const", "a"));
  EXPECT_EQ(freeCalls, 1);
}

TEST(ListenerManagerTest, InstanceIsOneBus) { EXPECT_EQ(&ListenerManager::Instance(), &ListenerManager::Instance()); }

TEST(ListenerManagerTest, BroadcastOfKeyNobodyRegisteredDoesNothing) {
  engine::CapturedLog log;
  ListenerManager bus;
  int value = 3;
  // The calls below use several argument kinds on one key without an error: they only look a group
  // up and do not create one, so no kind is fixed yet.
  bus.Broadcast(kKey);
  bus.Broadcast(kKey, 5);
  bus.Broadcast(kKey, std::cref(value));
  bus.BroadcastStruct(ListenType::UpdateItemData, bus_test::Reward{});
  bus.Unregister(kKey, Listener(&FreeListener));
  // With no group there is no pass to start, and the task comes back already completed, without an
  // engine loop.
  EXPECT_TRUE(bus.BroadcastAsync(kKey).IsCompletedSuccessfully());
  EXPECT_TRUE(log.Entries().empty());
}

TEST(ListenerManagerTest, CallsListenersInRegistrationOrderOnceEach) {
  Calls calls;
  Recorder a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  ListenerManager bus;
  bus.Register(kKey, a.Action());
  bus.Register(kKey, b.Action());
  bus.Register(kKey, Listener<void()>());  // empty: kept, skipped
  bus.Register(kKey, a.Action());          // already there: keeps its place
  bus.Register(kKey, c.Action());
  bus.Broadcast(kKey);
  EXPECT_THAT(calls, ElementsAre("a", "b", "c"));

  calls.clear();
  // One removal is enough although a was registered twice, as the second registration was refused.
  bus.Unregister(kKey, a.Action());
  bus.Unregister(kKey, Listener(&FreeListener));  // never registered: no change
  bus.Broadcast(kKey);
  bus.Broadcast(kOtherKey);
  EXPECT_THAT(calls, ElementsAre("b", "c"));
}

TEST(ListenerManagerTest, ByCopyGivesEachListenerItsValueByReferenceTheSameVariable) {
  Calls calls;
  Recorder a{&calls, "a"}, b{&calls, "b"};
  ListenerManager bus;
  bus.Register(ListenType::CollectStar, Listener(&a, &Recorder::OnInt));
  bus.Register(ListenType::CollectStar, Listener(&b, &Recorder::OnInt));
  bus.Broadcast(ListenType::CollectStar, 7);
  EXPECT_EQ(a.seen, 7);
  EXPECT_EQ(b.seen, 7);

  bus.Register(ListenType::OnCoinCollected, Listener(&a, &Recorder::OnIntRef));
  bus.Register(ListenType::OnCoinCollected, Listener(&b, &Recorder::OnIntRef));
  int coins = 40;
  // std::cref picks the by-reference group. Passing plain `coins` would look for the int-by-copy
  // group, log a mismatch and call nobody.
  bus.Broadcast(ListenType::OnCoinCollected, std::cref(coins));
  EXPECT_EQ(a.seenAddress, &coins);
  EXPECT_EQ(b.seenAddress, &coins);
  EXPECT_EQ(b.seen, 40);
}

// What one listener does to the bus during a pass, and who is called in that
// pass and in the next one.
enum class Act { UnregisterTarget, RegisterTarget, UnregisterThenRegisterTarget };
struct PassCase {
  const char* label;
  int actor;  // index into a, b, c
  Act act;
  int target;
  Calls firstPass;
  Calls nextPass;
};

class PassChangeTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassChangeTest, ChangesMadeDuringAPassCountFromTheNextPass) {
  const PassCase& param = GetParam();
  Calls calls;
  ListenerManager bus;
  Recorder owners[3] = {Recorder(&calls, "a"), Recorder(&calls, "b"), Recorder(&calls, "c")};
  bus.Register(kKey, owners[0].Action());
  bus.Register(kKey, owners[1].Action());  // "c" starts unregistered
  Recorder& target = owners[param.target];
  // The two conditions make the combined act run both lines, removal first. The step runs inside
  // the actor's call, while the pass is open.
  owners[param.actor].onFirstCall = [&bus, &target, act = param.act] {
    if (act != Act::RegisterTarget) bus.Unregister(kKey, target.Action());
    if (act != Act::UnregisterTarget) bus.Register(kKey, target.Action());
  };

  bus.Broadcast(kKey);
  EXPECT_EQ(calls, param.firstPass);
  calls.clear();
  bus.Broadcast(kKey);
  EXPECT_EQ(calls, param.nextPass);
}

// The removal cases still call the target in the first pass because the removal is queued. In
// UnregisterThenRegisterAgain, b is still in the list when it is registered again, so that
// registration is refused as a duplicate; the queued removal then drops b, leaving only a. In
// UnregisterNotRegistered the queued entry for c finds nothing to erase. In RegisterNewOne the
// pass fixed its count at 2 before c became the third entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassChangeTest,
    ::testing::Values(PassCase{"SelfUnregister", 0, Act::UnregisterTarget, 0, {"a", "b"}, {"b"}},
                      PassCase{"UnregisterLaterOne", 0, Act::UnregisterTarget, 1, {"a", "b"}, {"a"}},
                      PassCase{"UnregisterEarlierOne", 1, Act::UnregisterTarget, 0, {"a", "b"}, {"b"}},
                      PassCase{"UnregisterNotRegistered", 0, Act::UnregisterTarget, 2, {"a", "b"}, {"a", "b"}},
                      PassCase{"UnregisterThenRegisterAgain", 0, Act::UnregisterThenRegisterTarget, 1, {"a", "b"},
                               {"a"}},
                      PassCase{"RegisterNewOne", 0, Act::RegisterTarget, 2, {"a", "b"}, {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ListenerManagerTest, NestedBroadcastOfTheSameKeyKeepsRemovalsUntilTheOuterPassEnds) {
  Calls calls;
  ListenerManager bus;
  Recorder a(&calls, "a"), b(&calls, "b"), c(&calls, "c");
  // Runs in the outer pass only; if the step were kept, each nested call of a would broadcast
  // again without end.
  a.onFirstCall = [&] { bus.Broadcast(kKey); };
  // b is first called in the nested pass, with two passes open. The end of the nested one lowers
  // the count to 1 and leaves the removal queued. Erasing a there would shift the list to b, c,
  // and the outer pass, going on at index 1, would skip b.
  b.onFirstCall = [&] { bus.Unregister(kKey, a.Action()); };
  for (Recorder* r : {&a, &b, &c}) bus.Register(kKey, r->Action());

  bus.Broadcast(kKey);
  // Outer a, the nested pass (a, b, c), then the outer pass goes on from b.
  EXPECT_THAT(calls, ElementsAre("a", "a", "b", "c", "b", "c"));
  calls.clear();
  bus.Broadcast(kKey);
  EXPECT_THAT(calls, ElementsAre("b", "c"));
}

TEST(ListenerManagerTest, FailingListenerEndsThePassAppliesQueuedRemovalsAndReachesTheBroadcaster) {
  Calls calls;
  ListenerManager bus;
  Recorder a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"}, d{&calls, "d"};
  // Queued before b throws, so it can only be applied while the exception unwinds the pass.
  a.onFirstCall = [&] { bus.Unregister(kKey, c.Action()); };
  b.fail = true;
  for (Recorder* r : {&a, &b, &c, &d}) bus.Register(kKey, r->Action());

  EXPECT_THROW(bus.Broadcast(kKey), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre("a", "b"));

  // Out of the pass: this removal is immediate; c's queued one was applied.
  calls.clear();
  b.fail = false;
  bus.Unregister(kKey, a.Action());
  bus.Broadcast(kKey);
  // c is missing because its queued removal was applied, while d, which the failed pass never
  // reached, kept its registration.
  EXPECT_THAT(calls, ElementsAre("b", "d"));
}

struct MismatchCase {
  const char* label;
  // Gets the bus and a recorder that was never registered, so a call that wrongly took effect
  // would show up as "other".
  std::function<void(ListenerManager&, Recorder&)> call;
  const char* error;
};

class KindMismatchTest : public ::testing::TestWithParam<MismatchCase> {};

// The key's group is an int-by-copy one, emptied before the wrong call: the
// group and its kind stay, the call changes nothing and is logged.
TEST_P(KindMismatchTest, WrongKindIsLoggedAndChangesNothing) {
  Calls calls;
  ListenerManager bus;
  Recorder owner{&calls, "int"};
  Recorder other{&calls, "other"};
  bus.Register(kKey, Listener(&owner, &Recorder::OnInt));
  bus.Unregister(kKey, Listener(&owner, &Recorder::OnInt));

  // Starts after the set-up, so the single expected error line comes from the call under test.
  engine::CapturedLog log;
  GetParam().call(bus, other);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre(GetParam().error));
  EXPECT_THAT(calls, IsEmpty());

  // Registering an int listener again succeeds only if the group kept its kind through the wrong
  // call.
  bus.Register(kKey, Listener(&owner, &Recorder::OnInt));
  bus.Broadcast(kKey, 2);
  EXPECT_THAT(calls, ElementsAre("int"));
}

// The message names the kind the call asked for, not the one the key has. Broadcasting 1.0f asks
// for ListenerGroupT<float> and reports that, although the key's group is ListenerGroupT<int>.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindMismatchTest,
    ::testing::Values(
        MismatchCase{"RegisterFloat",
                     [](ListenerManager& bus, Recorder& r) { bus.Register(kKey, Listener(&r, &Recorder::OnFloat)); },
                     "igroup is not of type ListenerGroupT<float>"},
        MismatchCase{"RegisterRecord",
                     [](ListenerManager& bus, Recorder& r) { bus.Register(kKey, Listener(&r, &Recorder::OnReward)); },
                     "igroup is not of type ListenerGroupT<bus_test::Reward>"},
        MismatchCase{"RegisterWithoutArgument",
                     [](ListenerManager& bus, Recorder& r) { bus.Register(kKey, r.Action()); },
                     "igroup is not of type ListenerGroup"},
        MismatchCase{"RegisterByReference",
                     [](ListenerManager& bus, Recorder& r) { bus.Register(kKey, Listener(&r, &Recorder::OnIntRef)); },
                     "igroup is not of type ListenerGroupStructT<int>"},
        MismatchCase{"BroadcastWithoutArgument", [](ListenerManager& bus, Recorder&) { bus.Broadcast(kKey); },
                     "igroup is not of type ListenerGroup"},
        MismatchCase{"BroadcastFloat", [](ListenerManager& bus, Recorder&) { bus.Broadcast(kKey, 1.0f); },
                     "igroup is not of type ListenerGroupT<float>"},
        MismatchCase{"BroadcastByReference",
                     [](ListenerManager& bus, Recorder&) {
                       const int value = 1;
                       // The by-copy overload refuses reference wrappers, so this looks for
                       // ListenerGroupStructT<int> rather than treating the wrapper as a value.
                       bus.Broadcast(kKey, std::cref(value));
                     },
                     "igroup is not of type ListenerGroupStructT<int>"},
        MismatchCase{"BroadcastStruct", [](ListenerManager& bus, Recorder&) { bus.BroadcastStruct(kKey, 1); },
                     "igroup is not of type ListenerGroupStruct<int>"},
        MismatchCase{"Unregister", [](ListenerManager& bus, Recorder& r) { bus.Unregister(kKey, r.Action()); },
                     "igroup is not of type ListenerGroup"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ListenerManagerTest, BroadcastStructCallsNobody) {
  Calls calls;
  Recorder a{&calls, "a"};
  ListenerManager bus;
  engine::CapturedLog log;
  bus.BroadcastStruct(ListenType::UpdateItemData, bus_test::Reward{3});
  EXPECT_TRUE(log.Entries().empty());

  // A by-reference registration makes the other kind of reference group.
  bus.Register(ListenType::OnCoinCollected, Listener(&a, &Recorder::OnIntRef));
  // The key now has a ListenerGroupStructT<int>, whereas this call looks for a
  // ListenerGroupStruct<int>. The lookup yields null and a is not called.
  bus.BroadcastStruct(ListenType::OnCoinCollected, 1);
  EXPECT_THAT(calls, IsEmpty());
}

// An owner whose listeners wait on the loop before they finish.
struct AsyncRecorder {
  AsyncRecorder(Calls* calls_, std::string name_, int frames_ = 1)
      : calls(calls_), name(std::move(name_)), frames(frames_) {}

  Calls* calls;
  std::string name;
  // Read when OnEvent begins its wait, so a test can change it between two broadcasts.
  int frames;
  bool fail = false;

  // Notes its start before the first suspension and fails only after it, so a failure arrives in a
  // later frame than the broadcast.
  engine::Task<void> OnEvent() {
    calls->push_back(name + " begins");
    co_await engine::DelayFrame(frames);
    if (fail) throw std::runtime_error(name + " failed");
    calls->push_back(name + " ends");
  }
  engine::Task<void> OnInt(int value) {
    calls->push_back(name + " " + std::to_string(value));
    co_await engine::Yield();
  }
  Listener<engine::Task<void>()> Action() { return Listener(this, &AsyncRecorder::OnEvent); }
};

// Places a bus beside the engine fixture, whose Step and RunFrames move the listeners' waits
// forward.
class AsyncBusTest : public EngineFixture {
 protected:
  Calls calls;
  ListenerManager bus;  // after the engine: goes first
};

TEST_F(AsyncBusTest, ListenersAreAwaitedOneAfterAnotherAcrossFrames) {
  AsyncRecorder a{&calls, "a", 2}, b{&calls, "b", 1};
  bus.RegisterAsync(kKey, a.Action());
  bus.RegisterAsync(kKey, Listener<engine::Task<void>()>());
  bus.RegisterAsync(kKey, b.Action());
  Calls syncCalls;
  Recorder sync{&syncCalls, "sync"};
  bus.Register(kKey, sync.Action());  // same key, the other map: they do not meet

  // Runs up to the first wait before returning, so a has begun without any frame passing.
  engine::Task<void> pass = bus.BroadcastAsync(kKey);
  // The group stays in its pass across frames: this removal waits for the end.
  bus.UnregisterAsync(kKey, b.Action());
  EXPECT_THAT(calls, ElementsAre("a begins"));
  Step();
  EXPECT_THAT(calls, ElementsAre("a begins"));
  Step();
  // b begins in the same step in which a ends: the empty listener between them is skipped without
  // a wait of its own.
  EXPECT_THAT(calls, ElementsAre("a begins", "a ends", "b begins"));
  EXPECT_FALSE(pass.IsCompleted());
  Step();
  EXPECT_THAT(calls, ElementsAre("a begins", "a ends", "b begins", "b ends"));
  EXPECT_TRUE(pass.IsCompletedSuccessfully());
  EXPECT_THAT(syncCalls, IsEmpty());

  calls.clear();
  engine::Task<void> next = bus.BroadcastAsync(kKey);
  RunFrames(3);
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  // b was still awaited in the first pass; its queued removal took effect when that pass ended.
  EXPECT_THAT(calls, ElementsAre("a begins", "a ends"));
}

TEST_F(AsyncBusTest, ListenersWithAnArgumentEachGetTheValue) {
  AsyncRecorder a{&calls, "a"}, b{&calls, "b"};
  bus.RegisterAsync(kKey, Listener(&a, &AsyncRecorder::OnInt));
  bus.RegisterAsync(kKey, Listener(&b, &AsyncRecorder::OnInt));
  // The literal makes the argument an int, matching the kind that OnInt registered. Each listener
  // yields once, one after the other, hence two frames.
  engine::Task<void> pass = bus.BroadcastAsync(kKey, 9);
  RunFrames(2);
  EXPECT_TRUE(pass.IsCompletedSuccessfully());
  EXPECT_THAT(calls, ElementsAre("a 9", "b 9"));
}

TEST_F(AsyncBusTest, FailingTaskEndsThePassAndFaultsTheBroadcaster) {
  AsyncRecorder a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  a.fail = true;
  for (AsyncRecorder* r : {&a, &b, &c}) bus.RegisterAsync(kKey, r->Action());

  engine::Task<void> pass = bus.BroadcastAsync(kKey);
  // a is suspended at this point, so the pass is open and c stays in the list for now.
  bus.UnregisterAsync(kKey, c.Action());  // queued
  // Ends a's one-frame wait; the exception leaves the awaiting pass before b is called.
  Step();
  ASSERT_TRUE(pass.IsFaulted());
  EXPECT_THROW(pass.Result(), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre("a begins"));

  // The pass has ended: this removal is immediate and c's queued one applied.
  calls.clear();
  bus.UnregisterAsync(kKey, a.Action());
  engine::Task<void> next = bus.BroadcastAsync(kKey);
  RunFrames(2);
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_THAT(calls, ElementsAre("b begins", "b ends"));
}

TEST_F(AsyncBusTest, OverlappingPassesKeepTheListIntact) {
  AsyncRecorder a(&calls, "a"), b(&calls, "b"), c(&calls, "c");
  for (AsyncRecorder* r : {&a, &b, &c}) bus.RegisterAsync(kKey, r->Action());
  engine::Task<void> first = bus.BroadcastAsync(kKey);
  // Ends a and begins b in the first pass, so the two passes will stand at different indexes.
  Step();
  a.frames = 4;  // the second pass is still in a when the first one ends
  engine::Task<void> second = bus.BroadcastAsync(kKey);
  // Queued with two passes open; it has to wait for the later of them to end.
  bus.UnregisterAsync(kKey, a.Action());
  // One frame ends b and begins c, the next ends c and with it the first pass. The second pass is
  // still at index 0. Were a erased now, index 1 would be c instead of b, and index 2 would lie
  // past the end of the list.
  RunFrames(2);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  // The second pass needs two more frames for a, then one each for b and c; the fifth is spare.
  RunFrames(5);
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_THAT(calls, ElementsAre("a begins", "a ends", "b begins", "a begins", "b ends", "c begins", "c ends",
                                 "a ends", "b begins", "b ends", "c begins", "c ends"));

  calls.clear();
  // Both passes are over, so the removal of a has been applied and only b and c remain, one frame
  // each.
  engine::Task<void> third = bus.BroadcastAsync(kKey);
  RunFrames(2);
  EXPECT_THAT(calls, ElementsAre("b begins", "b ends", "c begins", "c ends"));
}

}  // namespace
