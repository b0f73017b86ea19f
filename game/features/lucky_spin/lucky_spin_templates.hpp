#pragma once
// The wheel's popup template (the eight slots, the three spin buttons and
// their texts) and its home icon, which the event icons make.

#include "engine/core/template.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::LuckySpin {

void RegisterLuckySpinTemplates();
engine::Template<Events::BaseEventIcon> LuckySpinIconTemplate();

}  // namespace Velmora::Features::LuckySpin
