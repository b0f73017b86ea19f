#pragma once
// UIMark: a check mark that pops in (OutBack) when something is done and
// shrinks away (InBack) when it is not, or switches at once. The mark graphic
// is authored and must outlive the component.

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace ZIDeroRor::UI {

class UIMark : public engine::Component {
 public:
  engine::Transform* doneTrans = nullptr;
  float scaleDuration = 0.5f;

  // Animated, it pops from 0 again even when already shown.
  void SetDone(bool isDone, bool isAnimation);
};

}  // namespace ZIDeroRor::UI
