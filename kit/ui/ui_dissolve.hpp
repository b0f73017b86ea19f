#pragma once
// UIDissolve: a picture's dissolve effect. Its transition rate runs from 0
// (the picture whole) to 1 (dissolved away); headless, the rate thins the
// picture's alpha from its own down to none, so a dissolved picture leaves
// the text view. It works on the image of its own object.

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Image;
}

namespace ZIDeroRor::UI {

class UIDissolve : public engine::Component {
 public:
  static constexpr const char* kTweenName = "Dissolve";

  float transitionRate() const { return rate_; }
  void SetTransitionRate(float rate);
  // The rate to `end` over `seconds`, a tween named kTweenName on this effect.
  engine::Tween TweenRate(float end, float seconds);

 private:
  engine::Image* image_ = nullptr;
  float wholeAlpha_ = 1;
  float rate_ = 0;
};

}  // namespace ZIDeroRor::UI
