#pragma once
// ParticleSystem: a stand-in for an authored particle effect. It draws and
// emits nothing; it plays for its authored duration in game time and then
// stops by itself unless it loops. A system whose stop action is Callback
// reports every stop (by itself or by Stop) to the components of its object
// that handle it, as the engine's message would. Play and Stop reach the
// systems of child objects too, since authored effects are trees of systems.
// A system whose object goes inactive stops at once, silently, and starts
// from the beginning when played again. Main thread only.
// Leaves out: particles, emission, shapes and modules other than the main
// one's duration, loop, start colour and stop action; the particles' lifetime
// after a stop; pausing; unscaled time.

#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {

enum class ParticleSystemStopAction : std::int32_t { None = 0, Callback = 3 };

// Implemented by a component that wants to hear its object's system stop.
class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 1;  // seconds
    bool loop = false;
    Color startColor;  // one constant colour
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  MainModule main;

  // From the start when stopped; a playing system goes on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Forgets what it has shown: back to time 0 (a playing system keeps playing).
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  // Seconds played since the last start.
  float time() const { return time_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  template <typename Action>
  void ForTree(bool withChildren, Action action);
  void Halt(bool report);

  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine
