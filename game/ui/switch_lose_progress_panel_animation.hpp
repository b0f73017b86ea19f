#pragma once
// SwitchLoseProgressPanelAnimation: the row of lose-progress panels in the
// popups that give a level up. It slides the row so that one panel stands
// where the first one stood, and snaps it back. The row is the object it is
// on; its place is stored when the component is created.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace Velmora::UI {

class SwitchLoseProgressPanelAnimation : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  // Authored: how far one panel moves the row (whole units count).
  float perPanelWidth = 0;

  // True: slide to panel idx; false: back to the stored place at once, the
  // slide (if any) stopped first so it cannot carry the row off again.
  void ActivateLoseProgress(bool activate, int idx);
  engine::Vector2 OriginalAnchoredPosition() const { return _originalAnchoredPosition; }

 protected:
  void Awake() override;

 private:
  engine::Vector2 _originalAnchoredPosition{};
  engine::Tween slide_;
};

}  // namespace Velmora::UI
