#pragma once
// UITransition: the two-door curtain the UI manager can close over the whole
// screen. Close shuts both doors (the curtain catching touches), runs the
// caller's step behind them, holds them shut for waitTime and opens them
// again; at rest the doors stand open at -/+ halfHorizontalWidth and the
// curtain is off. A close always ends open after closeDuration + waitTime +
// openDuration. The doors and the group are authored parts of the curtain.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas.hpp"

namespace ZIDeroRor::UI {

class UITransition : public engine::Component {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::RectTransform* leftDoorRect = nullptr;
  engine::RectTransform* rightDoorRect = nullptr;
  float waitTime = 1.5f;
  float openDuration = 0;
  engine::Ease openEase = engine::Ease::Unset;
  float closeDuration = 0;
  engine::Ease closeEase = engine::Ease::Unset;
  float halfHorizontalWidth = 0;  // anchored X of an open door, left negative

  void Close(std::function<void()> callback);
  void Play(std::function<void()> callback) { Close(std::move(callback)); }
  void Open();
  void Idle();
};

}  // namespace ZIDeroRor::UI
