#pragma once
// CheatActiveButton: the hidden hot spot. Held for TIME_TO_ACTIVE seconds of
// game time, it brings the cheat button back (CheatTool::ShowCheatButton);
// let go sooner, nothing happens.

#include "engine/core/component.hpp"
#include "engine/input/pointer_events.hpp"

class CheatActiveButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float TIME_TO_ACTIVE = 5.0f;
  bool isHoldDown = false;
  float cacheTime = 0;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;
};
