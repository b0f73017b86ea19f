#pragma once
// Tweens: making the common tweens, and stopping or asking about tweens by id
// or by target. Every maker returns a playing Tween (see tween.hpp) owned by
// the running engine's tween list; the Transform makers target the
// transform's GameObject, the SpriteRenderer makers the renderer, so either
// stops its tweens once destroyed. Default ease: OutQuad (punches and shakes:
// Linear, their swing fades by itself). Kill, IsTweening and Rewind look at
// playing top-level tweens only; tweens inside a sequence go with it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class GameObject;
class Transform;
class SpriteRenderer;

namespace Tweens {

// Any value through a getter/setter pair (the getter is read at the start).
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// A plain value from `from` to `to`, handed to `onValue` each frame.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

Tween Move(Transform& transform, Vector3 end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
// To `end` in local space in `jumps` bounces of height `power` (UI or world
// units up, on top of the straight way from the start read when it starts):
// each bounce rises easing out and falls easing in, as a thrown thing does.
Tween LocalJump(Transform& transform, Vector3 end, float power, float duration, int jumps = 1);
// Through `points` in world space, starting from where the transform is;
// evenly along the whole path (with SetSpeedBased, `duration` is the speed).
// A Catmull-Rom path is measured in `resolution` pieces per leg.
Tween MovePath(Transform& transform, std::vector<Vector3> points, float duration,
               PathType type = PathType::Linear, int resolution = 10);
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);
// To an angle about Z in degrees, turning the short way.
Tween RotateZ(Transform& transform, float degrees, float duration);
Tween LocalRotateZ(Transform& transform, float degrees, float duration);

// A swing toward start + punch and back, `vibrato` swings fading to the start
// value exactly; elasticity 0 never swings back past the start, 1 swings as
// far back as forth.
Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
            int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Random jolts in X and Y within `strength` (vibrato per second, each turning
// back across the start by 180 degrees give or take `randomness`), fading
// out when asked, ending on the start value. Drawn from the engine's Random.
Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Alpha of anything that has one.
Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha, float duration);
Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration);
// The renderer's whole colour, alpha included.
Tween Tint(SpriteRenderer& renderer, Color end, float duration);

// Stops every playing tween with this id, or on this target; with `complete`
// each first jumps to its end and calls OnComplete. Returns how many.
int Kill(const TweenId& id, bool complete = false);
int KillTarget(const Object* target, bool complete = false);
int KillTarget(const Transform& transform, bool complete = false);
// Whether a tween with this id, or on this target, is playing (not paused).
bool IsTweening(const TweenId& id);
bool IsTweeningTarget(const Object* target);
// Rewinds them to their start values, delays included, and pauses them.
int Rewind(const TweenId& id);
int RewindTarget(const Object* target);
int RewindTarget(const Transform& transform);
// Live top-level tweens (playing or paused).
int ActiveCount();
// The text ids of the tweens moving `object` now: on it or one of its
// components, not paused, playing alone or inside a playing sequence while
// the sequence is within the tween's own time; in start order. What the text
// view shows of a running animation.
std::vector<std::string> PlayingNames(const GameObject& object);

}  // namespace Tweens
}  // namespace engine
