#pragma once
// Internal to the tween module: the state behind a Tween handle and the
// engine's list of playing tweens. Game code uses tween.hpp and tweens.hpp.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tween/tween.hpp"

namespace engine::detail {

// Every tweened value travels as up to four floats (float, Vector3, Color).
using TweenValue = std::array<float, 4>;

class TweenCore;

struct TweenWaiter {
  CompletionSource<void> source;
  bool canceled = false;  // its token fired: it ends as cancelled
  // While the wait lasts, the token's callback kills the tween where it is.
  std::weak_ptr<TweenCore> tween;
  CancellationRegistration registration;
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  TweenId id;
  Handle<Object> target;
  bool hasTarget = false;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;
  double delay = 0;
  double duration = 0;  // one loop; the speed until start-up when speed-based
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  std::function<void(int)> onWaypoint;

  bool active = true;  // neither completed nor killed
  bool paused = false;
  bool nested = false;  // owned by a sequence
  bool startedUp = false;
  bool complete = false;
  double elapsed = 0;  // delay included
  std::vector<std::shared_ptr<TweenWaiter>> waiters;

  bool TargetGone() const { return hasTarget && !target; }
  void StartUp();
  // Moves to `time` (delay included) and applies the values there; true when
  // that is the end. Infinite loops never end.
  bool Goto(double time);
  // The time at which it ends (one loop for infinite loops); starts it up.
  double EndTime();
  // Delay plus every loop, for a tween not speed-based.
  double Span() const;
  virtual bool IsSequence() const { return false; }

 protected:
  virtual void OnStartUp() {}
  // The distance a speed-based tween covers.
  virtual double Distance() const { return 0; }
  virtual void ApplyEased(float eased) = 0;

 private:
  void ApplyAt(double position);
  double LoopEnd(long long loop) const;
  long long lastLoop_ = 0;
};

// A value read and written through a getter/setter pair, interpolated
// straight from the start value to the end value.
class ValueCore : public TweenCore {
 public:
  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  TweenValue end{};
  int dims = 1;
  bool angle = false;  // component 0 is degrees, turned the short way
  TweenValue from{}, to{};

 protected:
  void OnStartUp() override;
  double Distance() const override;
  void ApplyEased(float eased) override;
};

// Through a list of points from the start value, at even speed along the
// path: straight legs, or Catmull-Rom legs measured in `resolution` pieces
// each.
class PathCore : public ValueCore {
 public:
  std::vector<TweenValue> points;
  PathType type = PathType::Linear;
  int resolution = 10;

 protected:
  void OnStartUp() override;
  double Distance() const override { return length_; }
  void ApplyEased(float eased) override;

 private:
  // A point of the measured path: on leg `leg` at its parameter `t`.
  struct Sample {
    double along = 0;  // distance from the start
    std::size_t leg = 0;
    float t = 0;
  };
  TweenValue PointOn(std::size_t leg, float t) const;

  std::vector<TweenValue> nodes_;  // start, then the points
  std::vector<Sample> samples_;
  std::vector<double> nodeAlong_;  // distance from the start to each node
  double length_ = 0;
  std::size_t nextWaypoint_ = 0;
};

// A decaying swing around the start value that comes back to it exactly.
class PunchCore : public ValueCore {
 public:
  TweenValue punch{};
  int vibrato = 10;
  float elasticity = 1;

 protected:
  void OnStartUp() override;
  void ApplyEased(float eased) override;
};

// Random jolts around the start value (in X and Y), ending on it exactly.
class ShakeCore : public ValueCore {
 public:
  TweenValue strength{};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;

 protected:
  void OnStartUp() override;
  void ApplyEased(float eased) override;

 private:
  std::vector<TweenValue> keys_;  // the jolts, then the start value
};

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    bool done = false;      // callback run / child's end reported
    double applied = -1;    // the child's last applied local time
  };
  std::vector<Item> items;  // by start time, in insertion order among equals
  double lastStart = 0;
  bool locked = false;  // has advanced: no more additions

  bool IsSequence() const override { return true; }
  void Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
  double Position() const { return position_; }

 protected:
  void OnStartUp() override { locked = true; }
  void ApplyEased(float eased) override;

 private:
  void Seek(double position);
  double position_ = 0;
};

// The running engine's playing tweens; created with the first tween and
// registered as a tween phase of that engine, which owns it (it goes with the
// engine).
class TweenManager {
 public:
  static TweenManager* Current(bool create);

  void Add(std::shared_ptr<TweenCore> core);
  void Update();
  const std::vector<std::shared_ptr<TweenCore>>& Playing() const { return playing_; }

 private:
  std::vector<std::shared_ptr<TweenCore>> playing_;
};

// Ends a tween: OnComplete (when `completed`), OnKill, then its awaiters.
void Finish(TweenCore& core, bool completed);
// Kills a root tween, jumping to its end first when `complete`.
void Kill(TweenCore& core, bool complete);
// Hands a new tween to the running engine's list (logged when none runs).
void Register(const std::shared_ptr<TweenCore>& core);
// Calls back, logging a failure instead of letting it leave the loop.
void SafeCall(const std::function<void()>& callback);

}  // namespace engine::detail
