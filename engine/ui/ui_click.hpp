#pragma once
// UI::Click: a player's tap on a button (or toggle), through the gate a real
// touch passes. The tap is taken only when
//   - the widget's object is active in the hierarchy and the widget enabled,
//   - the widget is interactable,
//   - its target graphic (when it has one) is enabled and takes raycasts,
//   - every enabled canvas group above it is interactable and blocks raycasts,
//   - its canvas carries an enabled GraphicRaycaster,
//   - no input blocker is up (an InputBlocker whose object is active and whose
//     canvas group, when it has one, blocks raycasts), unless the widget lies
//     under that blocker;
//   - no other panel's graphic that takes touches draws over the middle of
//     its target graphic (of the widget itself without one), of the part of
//     it on the screen where it reaches past an edge: a finger there
//     would land on that graphic of an active, enabled raycaster (a popup's
//     full-screen background over the screens beneath). A panel is the
//     nearest object with a canvas group or canvas at or above a graphic; the
//     refusal names the covering one;
// then the click listeners run (a toggle flips first). A refused tap runs no
// listener and says why in one line.
// InputBlocker marks the full-screen object that takes every touch while up.
// Leaves out: where in its rect a finger lands (only its middle is tried),
// and widgets of one panel overlapping (their layout is the template's).

#include <string>

#include "engine/ui/button.hpp"

namespace engine {

class InputBlocker : public Component {
 public:
  // Whether it is up: active, enabled, and its canvas group blocks raycasts.
  bool IsUp() const;
};

namespace UI {

struct ClickResult {
  bool taken = false;
  std::string reason;  // "<name> refused: <why>"; empty when taken
  explicit operator bool() const { return taken; }
};

// Why a tap on `widget` would be refused ("not interactable", "blocked by
// UIBlocker"), or empty when it would be taken.
std::string WhyRefused(const Selectable& widget);
// Why a finger on the middle of `object`'s rect would not reach it (the
// gate's checks past the widget's own: active, canvas groups, the canvas's
// raycaster, blockers, covering panels); empty when it would. What a swipe
// over a list asks.
std::string WhyUntouchable(const GameObject& object);
ClickResult Click(Selectable& widget);

}  // namespace UI
}  // namespace engine
