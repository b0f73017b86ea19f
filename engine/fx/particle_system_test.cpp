/*
 * Runs particle systems frame by frame and checks when they stop and who hears of it. Make creates
 * an object with one system, which stays stopped until a test plays it. A StopListener on the same
 * object logs the game time of each report, so the length of its list is the number of reports.
 */
#include "engine/fx/particle_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

// Hears its object's systems stop; may act on the object when it does.
class StopListener : public Component, public IParticleSystemStoppedHandler {
 public:
  std::vector<double> stoppedAt;
  std::function<void()> onStop;
  void OnParticleSystemStopped() override {
    stoppedAt.push_back(Time::time());
    // Runs after the time is logged, so the report is counted whatever the callback does to the
    // object.
    if (onStop) onStop();
  }
};

class ParticleSystemTest : public EngineFixture {
 protected:
  static constexpr double kDt = 0.1;
  ParticleSystem* Make(const char* name, float duration, GameObject* parent = nullptr) {
    auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->main.duration = duration;
    return system;
  }
};

TEST_F(ParticleSystemTest, PlaysForItsDurationAndReportsTheStopOnlyWithTheCallbackAction) {
  ParticleSystem* reporting = Make("reporting", 0.5f);
  reporting->main.stopAction = ParticleSystemStopAction::Callback;
  auto* heard = reporting->gameObject().AddComponent<StopListener>();
  ParticleSystem* silent = Make("silent", 0.5f);
  auto* unheard = silent->gameObject().AddComponent<StopListener>();
  reporting->Play();
  silent->Play();
  // Four steps of 0.1 reach 0.4, still short of the 0.5 duration.
  RunFrames(4, kDt);
  EXPECT_TRUE(reporting->isPlaying());
  EXPECT_NEAR(reporting->time(), 0.4, 1e-4);
  // The fifth frame reaches 0.5 and ends both systems; the sixth finds them already stopped.
  RunFrames(2, kDt);
  EXPECT_TRUE(reporting->isStopped());
  EXPECT_TRUE(silent->isStopped());
  ASSERT_EQ(heard->stoppedAt.size(), 1u);
  // Half a frame of tolerance pins the stop to one frame: a report at 0.4 or 0.6 would fail.
  EXPECT_NEAR(heard->stoppedAt[0], 0.5, kDt / 2);
  EXPECT_TRUE(unheard->stoppedAt.empty());
  RunFrames(10, kDt);
  EXPECT_EQ(heard->stoppedAt.size(), 1u);  // one stop, one report
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStoppedAndStopReportsOnce) {
  ParticleSystem* system = Make("loop", 0.2f);
  system->main.loop = true;
  system->main.stopAction = ParticleSystemStopAction::Callback;
  auto* heard = system->gameObject().AddComponent<StopListener>();
  system->Play();
  // Twenty frames are 2 seconds, ten times the duration, so without the loop flag the system would
  // have stopped long before.
  RunFrames(20, kDt);
  EXPECT_TRUE(system->isPlaying());
  system->Stop();
  // Halt returns early here because playing_ is already false, so the listener hears nothing more.
  system->Stop();
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(heard->stoppedAt.size(), 1u);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldOtherwise) {
  ParticleSystem* root = Make("root", 1);
  ParticleSystem* child = Make("child", 1, &root->gameObject());
  root->Play(false);
  EXPECT_TRUE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // The root is already playing and is left as it is, yet the call still reaches the child, since
  // each system in the tree is judged by its own state.
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayGoesOnWhilePlayingAndStartsOverAfterAStop) {
  ParticleSystem* system = Make("fx", 1);
  system->Play();
  RunFrames(3, kDt);
  system->Play();
  EXPECT_NEAR(system->time(), 0.3, 1e-4);
  system->Clear();
  EXPECT_EQ(system->time(), 0);
  EXPECT_TRUE(system->isPlaying());
  system->Stop();
  system->Play();
  EXPECT_EQ(system->time(), 0);
}

TEST_F(ParticleSystemTest, GoingInactiveStopsSilentlyAndAHandlerMayDeactivateItsObject) {
  ParticleSystem* system = Make("fx", 0.3f);
  system->main.stopAction = ParticleSystemStopAction::Callback;
  auto* heard = system->gameObject().AddComponent<StopListener>();
  system->Play();
  // Deactivation arrives through OnDisable, which halts without reporting even though the stop
  // action is Callback.
  system->gameObject().SetActive(false);
  EXPECT_TRUE(system->isStopped());
  EXPECT_TRUE(heard->stoppedAt.empty());

  // The way a pool takes an instance back: the report deactivates it.
  system->gameObject().SetActive(true);
  // Deactivating inside the report calls Halt a second time through OnDisable. It must return at
  // once, or the count below would exceed one.
  heard->onStop = [system] { system->gameObject().SetActive(false); };
  system->Play();
  RunFrames(5, kDt);
  EXPECT_EQ(heard->stoppedAt.size(), 1u);
  EXPECT_FALSE(system->gameObject().activeSelf());
}

}  // namespace
}  // namespace engine
