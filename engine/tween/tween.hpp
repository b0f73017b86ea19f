#pragma once
// Tweens: values that move toward an end over a duration (or at a speed),
// advanced by the loop in step 4 of every Engine::Step by the frame's scaled
// delta (or unscaled, per tween). A Tween is a cheap shared handle; the
// running engine's tween list owns the state while it plays, a Sequence owns
// the tweens put into it. A finished or killed tween's handle stays valid and
// reads inactive. Main thread only.
//
// Timing: a tween created before step 4 of a frame (in Update, in a task
// continuation of the previous frame, in a test between steps) first advances
// in the next step 4, by that frame's whole delta; one created during step 4
// (from a tween callback) first advances in the following frame. A tween ends
// in the step where its elapsed time reaches delay + duration x loops and is
// then set exactly to its end values.
//
// Start values are read when the tween starts (after its delay; inside a
// sequence, when the sequence reaches it). Callbacks run inline: OnStart once,
// when it starts (after its delay, before its first values are applied),
// OnUpdate after each advance, OnComplete when it ends by itself or is killed
// with completion, OnKill whenever it stops (after OnComplete when both run).
// A tween with a target stops on the first step after its target is
// destroyed, without touching it and without calling back.
//
// Awaiting (AwaitCompletion): the task ends normally when the tween completes
// or is killed, and with OperationCanceledException when the token is
// cancelled (which kills the tween where it is, without completion) or the
// target was destroyed. The awaiter resumes on the loop's next pass of task
// continuations: in step 5 of the frame the tween ended in.
//
// Leaves out: From tweens, incremental loops, snapping, playing backwards,
// speed-based tweens inside sequences (they run as plain durations).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// A tween's id: a text, a number (an instance id) or an object's identity.
// Object-derived pointers are keyed by their Object base, so the same object
// matches whichever type the pointer has.
class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : key_(std::move(text)) {}
  TweenId(const char* text) : key_(std::string(text)) {}
  template <typename I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>) && (!std::is_same_v<I, char>)
  TweenId(I number) : key_(static_cast<long long>(number)) {}
  template <typename T>
  TweenId(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>)
      key_ = static_cast<const void*>(static_cast<const Object*>(object));
    else
      key_ = static_cast<const void*>(object);
    if (object == nullptr) key_ = std::monostate{};
  }

  bool empty() const { return std::holds_alternative<std::monostate>(key_); }
  // The id's text when it is one (a name the text view can show), else null.
  const std::string* text() const { return std::get_if<std::string>(&key_); }
  bool operator==(const TweenId& other) const = default;

 private:
  std::variant<std::monostate, std::string, long long, const void*> key_;
};

enum class LoopType { Restart = 0, Yoyo = 1 };

// How a path tween joins its points: straight lines, or a Catmull-Rom curve
// through every point (the ends extended straight, so the curve starts and
// ends heading along its first and last legs).
enum class PathType { Linear = 0, CatmullRom = 1 };

namespace detail {
class TweenCore;
}

class Tween {
 public:
  Tween() = default;  // empty: inactive, every call does nothing
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Settings; each returns this handle for chaining. Set them before the tween
  // starts (SetSpeedBased, SetRelative and the delay matter only then).
  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops < 0: forever (not inside a sequence).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // A text id is also the animation's name as the text view shows it on its
  // target while it moves (Tweens::PlayingNames).
  Tween& SetId(TweenId id);
  Tween& SetTarget(const Object* target);
  // true: advances by unscaled time (ignores Time's time scale).
  Tween& SetUpdate(bool ignoreTimeScale);
  // The duration given at creation is read as a speed in units per second;
  // the duration becomes distance / speed when the tween starts.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  // Path tweens: called with the index of each waypoint as it is reached.
  Tween& OnWaypointChange(std::function<void(int)> callback);

  // Control. Kill(true) first jumps to the end values (running, in a sequence,
  // the callbacks it passes) and calls OnComplete. Nested tweens are driven by
  // their sequence and refuse control.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Back to the start values (delay included) and paused; Restart then plays.
  void Rewind();
  void Restart();

  bool IsValid() const { return core_ != nullptr; }
  // Not yet completed or killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // One loop's duration (for a speed-based tween, known once it has started).
  float Duration() const;
  // Time advanced since creation or the last rewind, delay included.
  float Elapsed() const;
  TweenId id() const;

  // Ends when the tween does; see the top of this header.
  Task<void> AwaitCompletion(CancellationToken token = {}) const;

  bool operator==(const Tween& other) const { return core_ == other.core_; }
  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, callbacks and gaps that plays as one tween. Build it
// before it first advances; later additions are refused with an error.
class Sequence : public Tween {
 public:
  static Sequence Create();
  Sequence() = default;

  // At the current end of the sequence.
  Sequence& Append(Tween tween);
  // At the start of the last thing appended or inserted.
  Sequence& Join(Tween tween);
  // At `seconds` from the start.
  Sequence& Insert(float seconds, Tween tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  // Moves everything already in the sequence `seconds` later.
  Sequence& PrependInterval(float seconds);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
