#pragma once
// Eases: the named easing functions (the usual family: sine, power, expo,
// circ, elastic, back, bounce, each In / Out / InOut) and AnimationCurve, an
// authored curve of keyframes used in place of a named ease. Both map a tween's
// progress in [0, 1] to the fraction of the way it has come (which may leave
// [0, 1] in between, e.g. OutBack). Plain values; nothing is owned.
// Leaves out: ease parameters (overshoot, amplitude, period take the usual
// defaults), flash eases.

#include <vector>

namespace engine {

enum class Ease {
  Unset = 0,  // the default ease of tweens: OutQuad
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

// The eased fraction at progress t; t is held within [0, 1]. Every ease gives
// exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

// A curve through keyframes, cubic (Hermite) between neighbours, flat beyond
// the first and last key. Keys are kept sorted by time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // The straight line from (0, 0) to (1, 1), and the usual S-shaped ease.
  static AnimationCurve Linear();
  static AnimationCurve EaseInOut();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
