#pragma once
// The show of a preview bubble: its container pops to scale 1 (0.5 s,
// OutBack), holds for the display time and shrinks to 0 (0.5 s, InBack),
// then the bubble's object goes inactive and `onEnd` runs. One sequence with
// the container as its id: a show started during another puts the container
// back where that one began and starts over; killing the id with completion
// ends the show at once.

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"

namespace ZIDeroRor::UI {

engine::Sequence PlayBubbleShow(engine::GameObject& bubble, engine::Transform& container, float displayDuration,
                                std::function<void()> onEnd);
// Ends the container's running show at once, as if it had run out.
void EndBubbleShow(engine::Transform& container);

}  // namespace ZIDeroRor::UI
