/*
 * The pointer handlers only set the flag and clear the timer; Update does the counting, one
 * frame's delta at a time.
 */
#include "tools/cheat/cheat_active_button.hpp"

#include "engine/time/time.hpp"
#include "tools/cheat/cheat_tool.hpp"

void CheatActiveButton::Awake() {
  isHoldDown = false;
  cacheTime = 0;
}

void CheatActiveButton::OnPointerDown(const engine::PointerEventData&) { isHoldDown = true; }

void CheatActiveButton::OnPointerUp(const engine::PointerEventData&) {
  isHoldDown = false;
  cacheTime = 0;
}

void CheatActiveButton::Update() {
  if (!isHoldDown) return;
  cacheTime += engine::Time::deltaTime();
  if (cacheTime < TIME_TO_ACTIVE) return;
  if (CheatTool* tool = CheatTool::Instance()) tool->ShowCheatButton();
  // Clearing the flag makes one long press fire once; counting again takes a new press.
  isHoldDown = false;
  cacheTime = 0;
}
