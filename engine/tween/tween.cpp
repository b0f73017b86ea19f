/*
 * Plays tweens from a per-frame engine phase. The manager adds frame time to a listed core, Goto
 * turns the elapsed time into a loop and a position, ApplyAt eases that, and the core's ApplyEased
 * writes the value to the target. A sequence is itself such a core and drives its nested parts
 * through the same Goto, while the manager passes them over. Finish ends a core, whether it ran
 * out or was killed, and clears `active` before any callback runs. Tween and Sequence are handles
 * on shared cores, and settings that shape the start values or timing are refused once a core has
 * started.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tasks/scheduler.hpp"
#include "engine/tween/tween_core.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text_view.hpp"

namespace engine {
namespace detail {
namespace {

// Frame times sum with rounding error; this close to the end counts as the end.
constexpr double kEpsilon = 1e-7;

// Neither global owns anything. The lock fails once the engine holding the manager has let it go,
// and the engine address tells a manager made for another engine from the current one.
std::weak_ptr<TweenManager> g_manager;
const Engine* g_managerEngine = nullptr;

// The shorter turn between two angles. fmod keeps the sign and leaves less than a full turn, so
// one correction is enough: from 350 to 10 gives -340, then 20. A half turn keeps its direction.
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

double Distance(const TweenValue& a, const TweenValue& b, int dims) {
  double sum = 0;
  for (int i = 0; i < dims; ++i) sum += static_cast<double>(b[i] - a[i]) * (b[i] - a[i]);
  return std::sqrt(sum);
}

// Starting from a copy of `a` leaves the components beyond `dims` at their values in `a`.
TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t, int dims) {
  TweenValue v = a;
  for (int i = 0; i < dims; ++i) v[i] = a[i] + (b[i] - a[i]) * t;
  return v;
}

// The uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
TweenValue CatmullRom(const TweenValue& p0, const TweenValue& p1, const TweenValue& p2, const TweenValue& p3,
                      float t, int dims) {
  TweenValue v = p1;
  const float t2 = t * t, t3 = t2 * t;
  for (int i = 0; i < dims; ++i)
    v[i] = 0.5f * (2 * p1[i] + (p2[i] - p0[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2 +
                   (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3);
  return v;
}

// The closure shares ownership of the waiter, because Finish has already taken it off the tween
// and the tween may be gone by the time this runs.
void Settle(const std::shared_ptr<TweenWaiter>& waiter, bool canceled) {
  auto settle = [waiter, canceled] {
    if (canceled || waiter->canceled)
      waiter->source.TrySetCanceled();
    else
      waiter->source.TrySetResult();
  };
  // Awaiters resume with the loop's task continuations, never inside the
  // tween pass or inside whoever called Kill.
  if (Scheduler* scheduler = Scheduler::TryCurrent())
    scheduler->After(0, true, std::move(settle));
  else
    settle();
}

// Goto can run start and waypoint callbacks, and any callback may kill the tween, so `active` is
// read again after each step. The final value is written and onUpdate called before Finish calls
// onComplete. During the delay onUpdate stays silent, since the tween has not started up.
void Advance(TweenCore& core, double dt) {
  const bool ended = core.Goto(core.elapsed + dt);
  if (!core.active) return;
  if (core.startedUp && core.onUpdate) SafeCall(core.onUpdate);
  if (core.active && ended) Finish(core, true);
}

}  // namespace

// An exception ends here as a log entry, so one throwing callback does not stop the other tweens
// of the pass or leave Finish half done.
void SafeCall(const std::function<void()>& callback) {
  if (!callback) return;
  const std::function<void()> call = callback;  // the tween may drop its own copy meanwhile
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// ---- TweenCore

void TweenCore::StartUp() {
  // Runs once per tween, when the delay is over, so start values are read then and not when the
  // tween was made. The flag is set before anything else happens, so a callback that leads back
  // here returns at once.
  if (startedUp) return;
  startedUp = true;
  // Must come before the speed step, because Distance needs the start and end values read here.
  OnStartUp();
  if (speedBased) {
    const double speed = duration;
    if (speed > 0) {
      // Until now `duration` held units per second; from here on it holds seconds. A speed of 50
      // over a distance of 200 becomes 4 seconds.
      duration = Distance() / speed;
    } else {
      Log::Error("A speed-based tween needs a positive speed; it ends at once");
      duration = 0;
    }
  }
  if (onStart) SafeCall(onStart);
}

// An endless loop count is negative and counts as one pass here. A delay of 0.5 with three loops
// of 2 seconds gives 6.5.
double TweenCore::Span() const { return delay + duration * std::max(loops, 1); }

// Starts the tween first, because a speed-based duration is not in seconds before that.
double TweenCore::EndTime() {
  StartUp();
  return delay + duration * std::max(loops, 1);
}

// Loops count from 0. With Yoyo the odd ones run backward and end at the start, so a tween of two
// loops finishes where it began.
double TweenCore::LoopEnd(long long loop) const {
  return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0 : duration;
}

// Without a duration the position means nothing, so the tween goes straight to its end. A curve
// takes precedence over the named ease.
void TweenCore::ApplyAt(double position) {
  const float t = duration > 0 ? static_cast<float>(position / duration) : 1.0f;
  ApplyEased(curve ? curve->Evaluate(t) : engine::Evaluate(ease, t));
}

// Moves to an absolute time, forward or back, and returns true once the end is reached; calling
// Finish is left to the caller. Yoyo loops of 2 seconds without delay at time 3.5 are in loop 1 at
// position 1.5, which is mirrored to 0.5.
bool TweenCore::Goto(double time) {
  elapsed = std::max(0.0, time);
  const double t = elapsed - delay;
  if (t < 0) {
    // Going back into the delay restores the start value, but a tween that has not started has
    // written nothing and leaves its target alone.
    if (startedUp) ApplyAt(0);
    lastLoop_ = 0;
    return false;
  }
  StartUp();
  if (!active) return false;  // its start callback stopped it
  // Ends at once even when set to loop forever, and keeps a zero out of the division below.
  if (duration <= 0) {
    ApplyAt(0);
    return true;
  }
  const double total =
      loops < 0 ? std::numeric_limits<double>::infinity() : duration * static_cast<double>(std::max(loops, 1));
  if (t + kEpsilon >= total) {
    ApplyAt(LoopEnd(std::max(loops, 1) - 1));
    return true;
  }
  const auto loop = static_cast<long long>(std::floor(t / duration));
  // A step across several loops finishes only the one it was in; loops skipped whole are not
  // replayed.
  if (loop > lastLoop_) ApplyAt(LoopEnd(lastLoop_));  // finish the loop it has left
  lastLoop_ = loop;
  double position = t - static_cast<double>(loop) * duration;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) position = duration - position;
  ApplyAt(position);
  return false;
}

// ---- ValueCore

void ValueCore::OnStartUp() {
  // `end` stays as given and `to` is worked out from it. For an angle `to` may lie outside a full
  // turn: from 350 to 10 it becomes 370, so plain interpolation takes the short way round.
  if (TargetGone() || !get) return;
  from = get();
  to = end;
  if (relative)
    for (int i = 0; i < dims; ++i) to[i] = from[i] + end[i];
  if (angle) to[0] = from[0] + DeltaAngle(from[0], to[0]);
}

// Qualified because this member hides the free function of the same name.
double ValueCore::Distance() const { return detail::Distance(from, to, dims); }

// An eased value of exactly 1 writes `to` itself, since from + (to - from) can miss it by
// rounding. Values outside 0 to 1 are let through, which is how the back and elastic eases
// overshoot.
void ValueCore::ApplyEased(float eased) {
  if (TargetGone() || !set) return;
  set(eased == 1.0f ? to : Lerp(from, to, eased, dims));
}

// ---- PathCore

void PathCore::OnStartUp() {
  // Lays out the nodes, the start followed by the given points, and then a table of distance
  // travelled. ApplyEased looks up distances in it, so speed along the path follows the ease and
  // not the spacing of the nodes. Relative points are offsets from the start, not from the point
  // before.
  ValueCore::OnStartUp();
  nodes_.assign(1, from);
  for (TweenValue point : points) {
    if (relative)
      for (int i = 0; i < dims; ++i) point[i] += from[i];
    nodes_.push_back(point);
  }
  // A straight leg needs one sample, as distance grows evenly along it. A curved leg is cut into
  // pieces whose chords are summed to approximate its length.
  const std::size_t pieces = type == PathType::CatmullRom ? static_cast<std::size_t>(std::max(resolution, 1)) : 1;
  samples_.assign(1, Sample{});
  // Entry 0 is the start, so waypoint i lies at entry i + 1.
  nodeAlong_.assign(1, 0.0);
  for (std::size_t leg = 0; leg + 1 < nodes_.size(); ++leg) {
    TweenValue last = nodes_[leg];
    for (std::size_t piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const TweenValue point = PointOn(leg, t);
      samples_.push_back({samples_.back().along + detail::Distance(last, point, dims), leg, t});
      last = point;
    }
    nodeAlong_.push_back(samples_.back().along);
  }
  length_ = samples_.back().along;
  // Replaces the `to` that the base class derived from `end`, which a path does not follow.
  to = nodes_.back();
  nextWaypoint_ = 0;
}

TweenValue PathCore::PointOn(std::size_t leg, float t) const {
  const TweenValue& a = nodes_[leg];
  const TweenValue& b = nodes_[leg + 1];
  if (type == PathType::Linear) return Lerp(a, b, t, dims);
  // The outer points of the first and last legs mirror their inner ends.
  TweenValue before = a, after = b;
  // With a = 0 and b = 10 and no further nodes the outer points become -10 and 20, and the curve
  // reduces to an even straight line.
  for (int i = 0; i < dims; ++i) {
    before[i] = leg > 0 ? nodes_[leg - 1][i] : 2 * a[i] - b[i];
    after[i] = leg + 2 < nodes_.size() ? nodes_[leg + 2][i] : 2 * b[i] - a[i];
  }
  return CatmullRom(before, a, b, after, t, dims);
}

void PathCore::ApplyEased(float eased) {
  if (TargetGone() || !set || nodes_.empty()) return;
  // Clamping keeps an overshooting ease on the path. Take straight legs of 10 and 30: eased 0.5 is
  // distance 20, the next sample is the end of leg 1 at 40 and the one reached lies at 10, so the
  // value is a third of the way along leg 1.
  const double d = std::clamp(static_cast<double>(eased), 0.0, 1.0) * length_;
  TweenValue value = nodes_.back();
  if (eased < 1.0f) {
    const auto next = std::upper_bound(samples_.begin(), samples_.end(), d,
                                       [](double distance, const Sample& s) { return distance < s.along; });
    // When rounding puts the distance at the very end no sample lies beyond it, and the last node
    // chosen above stands.
    if (next != samples_.end()) {
      const Sample& reached = *(next - 1);
      const double span = next->along - reached.along;
      const float f = span > 0 ? static_cast<float>((d - reached.along) / span) : 1.0f;
      const float fromT = reached.leg == next->leg ? reached.t : 0.0f;  // a new leg starts at 0
      value = PointOn(next->leg, fromT + (next->t - fromT) * f);
    }
  }
  set(value);
  while (nextWaypoint_ > 0 && nodeAlong_[nextWaypoint_] > d + kEpsilon) --nextWaypoint_;
  const auto self = shared_from_this();  // a waypoint callback may kill the tween
  // nextWaypoint_ counts the waypoints already reported. Moving back lowers it, so they are
  // reported again on the way forward, and one long step reports each waypoint it passes in order.
  while (active && nextWaypoint_ < points.size() &&
         (eased >= 1.0f || nodeAlong_[nextWaypoint_ + 1] <= d + kEpsilon)) {
    // Counted before the call, so a callback that moves this tween again does not get the same
    // waypoint twice.
    const int index = static_cast<int>(nextWaypoint_++);
    if (const auto callback = onWaypoint) SafeCall([callback, index] { callback(index); });
  }
}

// ---- PunchCore

void PunchCore::OnStartUp() {
  ValueCore::OnStartUp();
  // A punch returns to where it began, so its end is its start.
  to = from;
}

// With vibrato 2, t = 0.25 is the peak of the first swing and adds 0.75 of the punch; t = 0.75 is
// the peak of the return swing and takes off 0.25 of it, times the elasticity.
void PunchCore::ApplyEased(float eased) {
  if (TargetGone() || !set) return;
  const float t = std::clamp(eased, 0.0f, 1.0f);
  if (t >= 1.0f) {
    set(from);
    return;
  }
  // `vibrato` swings, the first toward the punch; swings back past the start
  // are scaled by the elasticity; the whole swing fades out linearly.
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
  if (swing < 0) swing *= elasticity;
  const float k = swing * (1 - t);
  TweenValue v = from;
  for (int i = 0; i < dims; ++i) v[i] = from[i] + punch[i] * k;
  set(v);
}

// ---- ShakeCore

void ShakeCore::OnStartUp() {
  ValueCore::OnStartUp();
  to = from;
  // Vibrato counts jolts per second: 10 over half a second makes 5, and there are never fewer than
  // two. The keys are drawn once at start up, so later loops repeat the same shake.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * static_cast<float>(duration)));
  keys_.clear();
  float degrees = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    // Each jolt heads roughly back across the start, off by up to `randomness`.
    if (i > 0) degrees += 180 + Random::Range(-randomness, randomness);
    // With five jolts the strength falls as 1, 0.8, 0.6, 0.4, 0.2.
    const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
    const float r = degrees * std::numbers::pi_v<float> / 180;
    TweenValue key = from;
    key[0] += std::cos(r) * strength[0] * fade;
    if (dims > 1) key[1] += std::sin(r) * strength[1] * fade;
    keys_.push_back(key);
  }
  // One more key brings the value back to the start after the last jolt.
  keys_.push_back(from);
}

void ShakeCore::ApplyEased(float eased) {
  if (TargetGone() || !set || keys_.empty()) return;
  const float t = std::clamp(eased, 0.0f, 1.0f);
  if (t >= 1.0f) {
    set(from);
    return;
  }
  // The whole part picks the key being approached and the fraction the way to it. With six keys, t
  // = 0.25 gives 1.5, halfway from keys_[0] to keys_[1]. t is below 1 here, so the index stays in
  // range.
  const float position = t * static_cast<float>(keys_.size());
  const auto k = static_cast<std::size_t>(position);
  const TweenValue& a = k == 0 ? from : keys_[k - 1];
  set(Lerp(a, keys_[k], position - static_cast<float>(k), dims));
}

// ---- SequenceCore

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
  // The span is read now, so a delay or loop count given to the part later does not lengthen the
  // sequence.
  const double span = tween ? tween->Span() : 0;
  // upper_bound puts a new item after those with the same start, so equal starts run in the order
  // they were added. Seek relies on the list being sorted.
  const auto place = std::upper_bound(items.begin(), items.end(), at,
                                      [](double t, const Item& item) { return t < item.at; });
  items.insert(place, Item{at, std::move(tween), std::move(callback)});
  // Grows only when the part ends later than the rest: one of 0.5 seconds put at 1 leaves a
  // duration of 2 unchanged.
  duration = std::max(duration, at + span);
}

void SequenceCore::ApplyEased(float eased) {
  Seek(std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration);
}

void SequenceCore::Seek(double position) {
  const double previous = position_;
  position_ = position;
  const auto self = shared_from_this();  // a callback may kill the sequence
  // An unmoved position counts as forward, so the first step at 0 still runs the items that start
  // there.
  if (position >= previous) {
    // Forward in start order, so later parts read what earlier ones left.
    for (std::size_t i = 0; i < items.size() && active; ++i) {
      Item& item = items[i];
      const double local = position - item.at;
      // Items are in start order: from the first one not reached yet, none is.
      if (local < -kEpsilon && item.at > position + kEpsilon) break;
      if (item.callback) {
        if (!item.done && item.at <= position + kEpsilon) {
          item.done = true;
          SafeCall(item.callback);
        }
        continue;
      }
      if (local < -kEpsilon) continue;
      const double clamped = std::clamp(local, 0.0, item.tween->Span());
      // The startedUp test lets a part whose position has not changed still start when its time
      // comes.
      if (item.applied == clamped && item.tween->startedUp) continue;  // ended, or not moved
      const std::shared_ptr<TweenCore> child = item.tween;
      item.applied = clamped;
      const bool ended = child->Goto(clamped);
      if (child->startedUp && child->onUpdate) SafeCall(child->onUpdate);
      // `active` is tested before `item` is touched: a callback may have killed the sequence, and
      // Finish then clears `items`, leaving the reference dangling. The copy in `child` keeps the
      // part itself alive.
      if (ended && active && !item.done) {
        item.done = true;
        child->complete = true;
        SafeCall(child->onComplete);
      }
    }
  } else {
    // Backward in reverse order, so where two parts move the same thing the earlier one writes
    // last and its value stands.
    for (std::size_t i = items.size(); i-- > 0 && active;) {
      Item& item = items[i];
      if (item.callback) {
        // Callbacks do not run on the way back; they are only readied to run again when the
        // position next passes them.
        if (item.at > position + kEpsilon) item.done = false;
        continue;
      }
      const std::shared_ptr<TweenCore> child = item.tween;
      // A part that never started has changed nothing and has nothing to undo.
      if (!child->startedUp) continue;
      const double local = position - item.at;
      const double clamped = std::clamp(local, 0.0, child->Span());
      if (local < child->Span() - kEpsilon) {
        item.done = false;
        child->complete = false;
      }
      if (item.applied == clamped) continue;
      item.applied = clamped;
      child->Goto(clamped);
    }
  }
}

// ---- TweenManager

TweenManager* TweenManager::Current(bool create) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;
  std::shared_ptr<TweenManager> manager = g_manager.lock();
  // Both tests are needed: a manager can still be alive while another engine is current.
  if (manager && g_managerEngine == engine) return manager.get();
  if (!create) return nullptr;
  // The engine's phase list holds the only owning reference, so the manager
  // and every tween in it go when that engine does.
  manager = std::make_shared<TweenManager>();
  engine->AddTweenPhase([manager] { manager->Update(); });
  // The text view (a lower layer) shows the named tweens through this hook.
  UI::SetMovingNames([](const GameObject& object) { return Tweens::PlayingNames(object); });
  g_manager = manager;
  g_managerEngine = engine;
  return manager.get();
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) { playing_.push_back(std::move(core)); }

void TweenManager::Update() {
  const TimeState& time = Time::state();
  // Tweens made during this pass wait for the next frame.
  const std::size_t count = playing_.size();
  // Goes by index because a callback may add a tween, and push_back can then move the list's
  // storage.
  for (std::size_t i = 0; i < count; ++i) {
    if (const TweenCore& listed = *playing_[i]; !listed.active || listed.paused || listed.nested) continue;
    const std::shared_ptr<TweenCore> core = playing_[i];  // the list may grow while it runs
    if (core->TargetGone()) {
      Finish(*core, false);
      continue;
    }
    Advance(*core, core->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Removal waits until the pass is over so the indexes above stay valid. Nested tweens leave the
  // list here, as their sequence holds them from then on.
  std::erase_if(playing_, [](const std::shared_ptr<TweenCore>& core) { return !core->active || core->nested; });
}

void Finish(TweenCore& core, bool completed) {
  if (!core.active) return;
  // Cleared first, so a callback that kills this tween again returns at once and nothing is
  // reported twice.
  core.active = false;
  // Callbacks may drop the last handle on the tween; this keeps it alive to the end of the
  // function.
  const auto self = core.shared_from_this();
  // Callbacks were written for a living target; a gone one gets none.
  const bool gone = core.TargetGone();
  if (!gone) {
    if (completed) {
      core.complete = true;
      SafeCall(core.onComplete);
    }
    SafeCall(core.onKill);
  }
  auto waiters = std::move(core.waiters);
  core.waiters.clear();
  for (const auto& waiter : waiters) {
    waiter->registration.Dispose();
    // A tween killed early still gives its waiters a normal result. They are canceled only if the
    // target is gone or their own token was canceled.
    Settle(waiter, gone);
  }
  // Callbacks may hold handles on this tween; dropping them breaks the cycle.
  core.onStart = nullptr;
  core.onUpdate = nullptr;
  core.onComplete = nullptr;
  core.onKill = nullptr;
  core.onWaypoint = nullptr;
  if (core.IsSequence()) {
    auto& items = static_cast<SequenceCore&>(core).items;
    for (const auto& item : items)
      if (item.tween) item.tween->active = false;  // its parts go with it
    items.clear();
  }
}

void Kill(TweenCore& core, bool complete) {
  if (!core.active) return;
  const auto self = core.shared_from_this();
  if (complete && !core.TargetGone()) {
    // Endless loops have no end to go to, so they are cut down to one.
    if (core.loops < 0) core.loops = 1;
    // Writes the final value, starting the tween first if need be. onUpdate is not called on this
    // route.
    core.Goto(core.EndTime());
    if (!core.active) return;  // a callback on the way killed it
  }
  Finish(core, complete);
}

void Register(const std::shared_ptr<TweenCore>& core) {
  TweenManager* manager = TweenManager::Current(true);
  if (manager == nullptr) {
    Log::Error("A tween was made with no engine running; it will not play");
    // Marked as ended, so callback setters ignore it and awaiting it returns at once.
    core->active = false;
    return;
  }
  manager->Add(core);
}

}  // namespace detail

// ---- Tween

namespace {
bool Controllable(const std::shared_ptr<detail::TweenCore>& core) {
  if (core == nullptr || !core->active) return false;
  if (core->nested) {
    Log::Warning("A tween inside a sequence is driven by its sequence; control the sequence instead");
    return false;
  }
  return true;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // ApplyAt prefers a curve, so one set earlier would hide the named ease.
    core_->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (core_) {
    if (curve.empty()) {
      Log::Warning("An empty easing curve was ignored");
      return *this;
    }
    core_->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Goto subtracts the delay from the elapsed time, so changing it after the start would make the
  // value jump.
  if (core_ && !core_->startedUp) core_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Zero means one pass; a negative count loops forever.
    core_->loops = loops == 0 ? 1 : loops;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (core_) core_->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (core_) {
    core_->target = Handle<Object>(const_cast<Object*>(target));
    core_->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (core_) core_->unscaled = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // After the start `duration` has already been turned into seconds.
  if (core_ && !core_->startedUp) core_->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->startedUp) core_->relative = relative;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  // Finish drops the callbacks to break reference cycles, so an ended tween accepts no new ones.
  if (core_ && core_->active && !core_->startedUp) core_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_ && core_->active) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_ && core_->active) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_ && core_->active) core_->onKill = std::move(callback);
  return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
  if (core_ && core_->active) core_->onWaypoint = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (Controllable(core_)) detail::Kill(*core_, complete);
}

void Tween::Pause() {
  if (Controllable(core_)) core_->paused = true;
}

void Tween::Play() {
  if (Controllable(core_)) core_->paused = false;
}

// Leaves the tween paused at its beginning. Start up is not repeated, so it goes back to the start
// value first read, not to the target's present one. A tween without delay that has not started
// yet starts up here.
void Tween::Rewind() {
  if (!Controllable(core_)) return;
  core_->paused = true;
  core_->complete = false;
  core_->Goto(0);
}

void Tween::Restart() {
  Rewind();
  Play();
}

bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
// The length of one loop, without the delay. For a speed-based tween it is the speed until the
// tween starts.
float Tween::Duration() const { return core_ ? static_cast<float>(core_->duration) : 0.0f; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }
TweenId Tween::id() const { return core_ ? core_->id : TweenId{}; }

Task<void> Tween::AwaitCompletion(CancellationToken token) const {
  if (core_ == nullptr || !core_->active) return CompletedTask();
  if (core_->nested) {
    Log::Warning("A tween inside a sequence cannot be awaited; await the sequence");
    return CompletedTask();
  }
  if (token.IsCancellationRequested()) {
    detail::Kill(*core_, false);
    return FromException(std::make_exception_ptr(OperationCanceledException()));
  }
  auto waiter = std::make_shared<detail::TweenWaiter>();
  core_->waiters.push_back(waiter);
  if (token.CanBeCanceled()) {
    // The tween holds its waiters, so the waiter refers back weakly and the two do not keep each
    // other alive.
    waiter->tween = core_;
    // Disposed when the tween ends, so the token lets go of the waiter then.
    waiter->registration = token.Register([waiter] {
      // Set before Kill, because Settle reads it to choose between cancellation and a normal
      // result. Other waiters on the same tween still get a result.
      waiter->canceled = true;
      if (auto core = waiter->tween.lock()) detail::Kill(*core, false);  // stops where it is
    });
  }
  return waiter->source.task();
}

// ---- Sequence

namespace {
detail::SequenceCore* Editable(const std::shared_ptr<detail::TweenCore>& core) {
  if (core == nullptr) return nullptr;
  auto* sequence = static_cast<detail::SequenceCore*>(core.get());
  if (sequence->locked || !sequence->active) {
    Log::Error("A sequence cannot change once it has started or ended");
    return nullptr;
  }
  return sequence;
}

// Takes `tween` into the sequence; false (logged) when it cannot go in.
bool Adopt(detail::SequenceCore* sequence, const Tween& tween) {
  const auto& core = tween.core();
  if (core == nullptr || core.get() == sequence) {
    Log::Error("Only another valid tween can go into a sequence");
    return false;
  }
  // The elapsed test also catches a tween that is still in its delay and has not started up.
  if (core->nested || !core->active || core->startedUp || core->elapsed > 0) {
    Log::Error("A tween that is nested, ended or already playing cannot go into a sequence");
    return false;
  }
  // The sequence needs a part's span when it is added, but a speed becomes a duration only at
  // start up.
  if (core->speedBased) {
    Log::Warning("A speed-based tween inside a sequence runs its speed as a duration");
    core->speedBased = false;
  }
  if (core->loops < 0) {
    Log::Warning("A tween looping forever inside a sequence plays once");
    core->loops = 1;
  }
  // Set only after the checks pass, so a refused tween goes on playing by itself.
  core->nested = true;
  return true;
}
}  // namespace

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  // Linear keeps the sequence's clock even, so its parts start at the seconds they were given.
  core->ease = Ease::Linear;
  detail::Register(core);
  return Sequence(core);
}

Sequence& Sequence::Append(Tween tween) {
  if (auto* s = Editable(core_); s != nullptr && Adopt(s, tween)) {
    // Taken before Add raises the duration. Appending 2 seconds and then 1 second starts the
    // second part at 2 and ends the sequence at 3.
    s->lastStart = s->duration;
    s->Add(s->duration, tween.core(), nullptr);
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Leaves lastStart alone, so several joined tweens share the same start.
  if (auto* s = Editable(core_); s != nullptr && Adopt(s, tween)) s->Add(s->lastStart, tween.core(), nullptr);
  return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
  if (auto* s = Editable(core_); s != nullptr && Adopt(s, tween)) {
    s->lastStart = std::max(0.0f, seconds);
    s->Add(s->lastStart, tween.core(), nullptr);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = Editable(core_); s != nullptr && callback) {
    s->lastStart = s->duration;
    s->Add(s->duration, nullptr, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (auto* s = Editable(core_); s != nullptr && callback) {
    s->lastStart = std::max(0.0f, seconds);
    s->Add(s->lastStart, nullptr, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = Editable(core_); s != nullptr && seconds > 0) {
    // The gap is no item, only a longer duration, but it moves lastStart: a tween joined next
    // begins together with the gap.
    s->lastStart = s->duration;
    s->duration += seconds;
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = Editable(core_); s != nullptr && seconds > 0) {
    // Shifting all items by the same amount keeps them sorted. lastStart moves too, so a later
    // Join still lines up with the same part.
    for (auto& item : s->items) item.at += seconds;
    s->lastStart += seconds;
    s->duration += seconds;
  }
  return *this;
}

}  // namespace engine
