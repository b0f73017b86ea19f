/*
 * Builds tween cores around getter and setter pairs, registers them as playing, and finds running
 * ones again by id or target. Each value is packed into a four-slot TweenValue, so the same core
 * types can drive floats, vectors and colours. A maker fills in a core through Make, passes it to
 * Start and returns the resulting Tween. Kill, Rewind and the IsTweening calls share Matching,
 * which copies the live top-level tweens out of the manager's list before anything acts on them.
 * The Transform and renderer makers capture raw pointers, so they also set a target, which ties
 * the tween to that object's lifetime.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/tween/tween_core.hpp"

namespace engine::Tweens {
namespace {

using detail::TweenValue;

// Slots a type does not use are zero; the core's dims says how many count: 1 for a float, 3 for a
// vector, 4 for a colour.
TweenValue Pack(float v) { return {v, 0, 0, 0}; }
TweenValue Pack(Vector3 v) { return {v.x, v.y, v.z, 0}; }
TweenValue Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector3 ToVector(const TweenValue& v) { return {v[0], v[1], v[2]}; }
Color ToColor(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }

// Fills in what every kind of core needs; the caller then sets the fields of its own kind and must
// do so before Start. A null target is allowed and means the tween is tied to no object.
template <typename Core>
std::shared_ptr<Core> Make(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set, int dims,
                           float duration, const Object* target) {
  auto core = std::make_shared<Core>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->dims = dims;
  // A negative duration becomes zero.
  core->duration = std::max(0.0f, duration);
  // The handle wants a non-const pointer, hence the cast; nothing here changes the target.
  core->target = Handle<Object>(const_cast<Object*>(target));
  // Kept apart from the handle, because a null handle alone cannot tell a target that has been
  // destroyed from one that was never given.
  core->hasTarget = target != nullptr;
  return core;
}

// Registers first and moves second: after the move the local pointer is empty. The manager's list
// and the returned Tween then refer to the same core.
Tween Start(std::shared_ptr<detail::TweenCore> core) {
  detail::Register(core);
  return Tween(std::move(core));
}

// Adapts a Vector3 getter and setter to the packed form. It returns the core unregistered, so the
// caller still has to pass it to Start.
std::shared_ptr<detail::ValueCore> VectorCore(std::function<Vector3()> get, std::function<void(Vector3)> set,
                                               Vector3 end, float duration, const Object* target) {
  auto core = Make<detail::ValueCore>([get = std::move(get)] { return Pack(get()); },
                                      [set = std::move(set)](const TweenValue& v) { set(ToVector(v)); }, 3, duration,
                                      target);
  core->end = Pack(end);
  return core;
}

// The accessors are plain function pointers, so the lambdas passed in must capture nothing; the
// transform reaches them as an argument. The target is the GameObject, not the transform, and that
// is why the Transform overloads of KillTarget and RewindTarget look up the GameObject too.
Tween TransformVector(Transform& t, Vector3 (*read)(Transform&), void (*write)(Transform&, Vector3), Vector3 end,
                      float duration) {
  Transform* tf = &t;
  return Start(VectorCore([tf, read] { return read(*tf); }, [tf, write](Vector3 v) { write(*tf, v); }, end, duration,
                          &t.gameObject()));
}

Tween TransformFloat(Transform& t, float (*read)(Transform&), void (*write)(Transform&, float), float end,
                     float duration, bool angle) {
  Transform* tf = &t;
  auto core = Make<detail::ValueCore>([tf, read] { return Pack(read(*tf)); },
                                      [tf, write](const TweenValue& v) { write(*tf, v[0]); }, 1, duration,
                                      &t.gameObject());
  core->end = Pack(end);
  // Marks the value as degrees on a circle, so that it turns the short way; only the two rotation
  // makers pass true.
  core->angle = angle;
  return Start(core);
}

// Returns a snapshot that shares ownership of the cores. Killing a tween or running its callbacks
// may change the manager's list, and looping over that list directly could then break the
// iteration. Passing false asks for the current manager without insisting on one; when there is
// none the result is empty.
template <typename Match>
std::vector<std::shared_ptr<detail::TweenCore>> Matching(Match match) {
  std::vector<std::shared_ptr<detail::TweenCore>> found;
  if (detail::TweenManager* manager = detail::TweenManager::Current(false))
    for (const auto& core : manager->Playing())
      if (core->active && !core->nested && match(*core)) found.push_back(core);
  return found;
}

// An empty id matches nothing, so tweens that were never given an id cannot be stopped together by
// accident. The lambda holds a reference to the id and must not outlive the call it is made for.
auto ById(const TweenId& id) {
  return [&id](const detail::TweenCore& core) { return !id.empty() && core.id == id; };
}
// Compares exact pointers: a GameObject does not match tweens that target one of its components,
// such as a sprite fade. The null check matters because a core without a target, or whose target
// is gone, also yields null.
auto ByTarget(const Object* target) {
  return [target](const detail::TweenCore& core) { return target != nullptr && core.target.get() == target; };
}

// The count is the size of the snapshot, taken before the first kill, so it does not change with
// what the completion callbacks do.
template <typename Match>
int KillMatching(Match match, bool complete) {
  const auto found = Matching(match);
  for (const auto& core : found) detail::Kill(*core, complete);
  return static_cast<int>(found.size());
}

template <typename Match>
int RewindMatching(Match match) {
  const auto found = Matching(match);
  for (const auto& core : found) Tween(core).Rewind();
  return static_cast<int>(found.size());
}

// A paused tween does not count as playing, though Kill and Rewind still reach it.
template <typename Match>
bool AnyPlaying(Match match) {
  for (const auto& core : Matching(match))
    if (!core->paused) return true;
  return false;
}

}  // namespace

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  auto core = Make<detail::ValueCore>([get = std::move(get)] { return Pack(get()); },
                                      [set = std::move(set)](const TweenValue& v) { set(v[0]); }, 1, duration,
                                      nullptr);
  core->end = Pack(end);
  return Start(core);
}

Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return Start(VectorCore(std::move(get), std::move(set), end, duration, nullptr));
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  auto core = Make<detail::ValueCore>([get = std::move(get)] { return Pack(get()); },
                                      [set = std::move(set)](const TweenValue& v) { set(ToColor(v)); }, 4, duration,
                                      nullptr);
  core->end = Pack(end);
  return Start(core);
}

// The getter is a constant, so the start value is the same whenever it is read.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Move(Transform& transform, Vector3 end, float duration) {
  return TransformVector(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); }, end,
      duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
  return TransformVector(
      transform, [](Transform& t) { return t.localPosition; }, [](Transform& t, Vector3 v) { t.localPosition = v; },
      end, duration);
}

// Tweens a progress value from 0 to 1 instead of the position itself; the setter turns progress
// into a point on the straight way plus a rise. Fewer than one jump counts as one.
Tween LocalJump(Transform& transform, Vector3 end, float power, float duration, int jumps) {
  Transform* tf = &transform;
  // Shared by the two lambdas: the getter stores the start position here and the setter reads it,
  // so the getter has to run before the first set.
  const auto start = std::make_shared<Vector3>();
  const float bounces = static_cast<float>(std::max(1, jumps));
  auto core = Make<detail::ValueCore>(
      [tf, start] {
        *start = tf->localPosition;
        // The tweened value is the progress, so it starts at 0 whatever the position is.
        return Pack(0.0f);
      },
      [tf, start, end, power, bounces](const TweenValue& v) {
        const float t = v[0];
        // Progress inside the current bounce, from 0 to 1. With 2 jumps, t = 0.25 gives 0.5 - 0 =
        // 0.5, and t = 0.75 gives 1.5 - 1 = 0.5. The min holds the last bounce at t = 1, where 2 -
        // 1 gives 1 instead of opening a third bounce.
        const float within = t * bounces - std::floor(std::min(t * bounces, bounces - 1e-6f));
        // A parabola that is 0 at both ends of a bounce and equals power in the middle: within
        // 0.25 gives power * (1 - 0.25), three quarters of the height.
        const float rise = power * (1 - (2 * within - 1) * (2 * within - 1));
        const Vector3 from = *start;
        tf->localPosition = {from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t + rise,
                             from.z + (end.z - from.z) * t};
      },
      1, duration, &transform.gameObject());
  core->end = Pack(1.0f);
  // Linear replaces the default ease, which would make the bounces take unequal times; the
  // parabola already does the easing of each one.
  return Start(core).SetEase(Ease::Linear);
}

// Only the given points are stored, in order; the starting position is not among them and comes
// from the getter.
Tween MovePath(Transform& transform, std::vector<Vector3> points, float duration, PathType type, int resolution) {
  Transform* tf = &transform;
  auto core = Make<detail::PathCore>([tf] { return Pack(tf->position()); },
                                     [tf](const TweenValue& v) { tf->SetPosition(ToVector(v)); }, 3, duration,
                                     &transform.gameObject());
  for (const Vector3& p : points) core->points.push_back(Pack(p));
  core->type = type;
  core->resolution = resolution;
  return Start(core);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
  return TransformVector(
      transform, [](Transform& t) { return t.localScale; }, [](Transform& t, Vector3 v) { t.localScale = v; }, end,
      duration);
}

Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, {end, end, end}, duration); }

Tween ScaleX(Transform& transform, float end, float duration) {
  return TransformFloat(
      transform, [](Transform& t) { return t.localScale.x; }, [](Transform& t, float v) { t.localScale.x = v; }, end,
      duration, false);
}

Tween ScaleY(Transform& transform, float end, float duration) {
  return TransformFloat(
      transform, [](Transform& t) { return t.localScale.y; }, [](Transform& t, float v) { t.localScale.y = v; }, end,
      duration, false);
}

// Works on the world angle through its accessors, while LocalRotateZ writes the local field
// directly.
Tween RotateZ(Transform& transform, float degrees, float duration) {
  return TransformFloat(
      transform, [](Transform& t) { return t.rotationZ(); }, [](Transform& t, float v) { t.SetRotationZ(v); },
      degrees, duration, true);
}

Tween LocalRotateZ(Transform& transform, float degrees, float duration) {
  return TransformFloat(
      transform, [](Transform& t) { return t.localRotationZ; }, [](Transform& t, float v) { t.localRotationZ = v; },
      degrees, duration, true);
}

namespace {
Tween MakePunch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
                int vibrato, float elasticity, const Object* target) {
  auto core = Make<detail::PunchCore>([get = std::move(get)] { return Pack(get()); },
                                      [set = std::move(set)](const TweenValue& v) { set(ToVector(v)); }, 3, duration,
                                      target);
  core->punch = Pack(punch);
  core->vibrato = std::max(1, vibrato);
  core->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  core->ease = Ease::Linear;
  return Start(core);
}

// Common to all shakes, with at least one jolt per second and randomness held within 0 to 180
// degrees.
Tween MakeShake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
                int vibrato, float randomness, bool fadeOut, const Object* target) {
  auto core = Make<detail::ShakeCore>([get = std::move(get)] { return Pack(get()); },
                                      [set = std::move(set)](const TweenValue& v) { set(ToVector(v)); }, 3, duration,
                                      target);
  core->strength = Pack(strength);
  core->vibrato = std::max(1, vibrato);
  core->randomness = std::clamp(randomness, 0.0f, 180.0f);
  core->fadeOut = fadeOut;
  core->ease = Ease::Linear;
  return Start(core);
}
}  // namespace

Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
            int vibrato, float elasticity) {
  return MakePunch(std::move(get), std::move(set), punch, duration, vibrato, elasticity, nullptr);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* tf = &transform;
  return MakePunch([tf] { return tf->localScale; }, [tf](Vector3 v) { tf->localScale = v; }, punch, duration, vibrato,
                   elasticity, &transform.gameObject());
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* tf = &transform;
  return MakePunch([tf] { return tf->localPosition; }, [tf](Vector3 v) { tf->localPosition = v; }, punch, duration,
                   vibrato, elasticity, &transform.gameObject());
}

Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
  return MakeShake(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut, nullptr);
}

// Shakes the world position, whereas PunchPosition works on the local one.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* tf = &transform;
  return MakeShake([tf] { return tf->position(); }, [tf](Vector3 v) { tf->SetPosition(v); }, duration, strength,
                   vibrato, randomness, fadeOut, &transform.gameObject());
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha, float duration) {
  return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

// The target is the renderer, so stopping this tween by target takes the renderer's pointer, not
// its GameObject's. The same holds for Tint.
Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration) {
  SpriteRenderer* r = &renderer;
  return To([r] { return r->color.a; }, [r](float a) { r->color.a = a; }, endAlpha, duration).SetTarget(&renderer);
}

Tween Tint(SpriteRenderer& renderer, Color end, float duration) {
  SpriteRenderer* r = &renderer;
  return To([r] { return r->color; }, [r](Color c) { r->color = c; }, end, duration).SetTarget(&renderer);
}

int Kill(const TweenId& id, bool complete) { return KillMatching(ById(id), complete); }
int KillTarget(const Object* target, bool complete) { return KillMatching(ByTarget(target), complete); }
int KillTarget(const Transform& transform, bool complete) { return KillTarget(&transform.gameObject(), complete); }
bool IsTweening(const TweenId& id) { return AnyPlaying(ById(id)); }
bool IsTweeningTarget(const Object* target) { return AnyPlaying(ByTarget(target)); }
int Rewind(const TweenId& id) { return RewindMatching(ById(id)); }
int RewindTarget(const Object* target) { return RewindMatching(ByTarget(target)); }
int RewindTarget(const Transform& transform) { return RewindTarget(&transform.gameObject()); }

namespace {
// Wider than ByTarget: a target that is a component of the object counts as well as the object
// itself.
bool Moves(const detail::TweenCore& core, const GameObject& object) {
  const Object* target = core.target.get();
  if (target == nullptr) return false;
  if (target == &object) return true;
  const auto* component = dynamic_cast<const Component*>(target);
  return component != nullptr && &component->gameObject() == &object;
}

// `core` is playing at its own time `local` (delay included).
void CollectNames(const detail::TweenCore& core, double local, const GameObject& object,
                  std::vector<std::string>& names) {
  // Skips a tween still in its delay or past its span. A negative loops count means it has no end,
  // so the span is then ignored.
  if (local < core.delay || (local >= core.Span() && core.loops >= 0)) return;
  // A missing name only leaves this tween out; a sequence without one still has its items searched
  // below.
  if (const std::string* name = core.id.text(); name != nullptr && Moves(core, object)) names.push_back(*name);
  if (!core.IsSequence()) return;
  const auto& sequence = static_cast<const detail::SequenceCore&>(core);
  // Each item's time is counted from where it sits in the sequence: at position 1.5, an item
  // placed at 1.0 is at 0.5, so it is listed with a delay of 0.2 but not with one of 0.8. An item
  // not yet reached gets a negative time.
  for (const detail::SequenceCore::Item& item : sequence.items)
    if (item.tween) CollectNames(*item.tween, sequence.Position() - item.at, object, names);
}
}  // namespace

// Starts from top-level tweens only, since nested ones are reached through their sequence; a
// paused sequence therefore hides everything inside it. Two tweens with the same name give two
// entries.
std::vector<std::string> PlayingNames(const GameObject& object) {
  std::vector<std::string> names;
  if (detail::TweenManager* manager = detail::TweenManager::Current(false))
    for (const auto& core : manager->Playing())
      if (core->active && !core->nested && !core->paused && core->startedUp)
        CollectNames(*core, core->elapsed, object, names);
  return names;
}

// Walks the list without a snapshot, as counting calls nothing that could change it.
int ActiveCount() {
  int count = 0;
  if (detail::TweenManager* manager = detail::TweenManager::Current(false))
    for (const auto& core : manager->Playing())
      if (core->active && !core->nested) ++count;
  return count;
}

}  // namespace engine::Tweens
