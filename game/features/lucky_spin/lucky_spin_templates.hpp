#pragma once
// The wheel's popup template (the eight slots, the three spin buttons and
// their texts) and its home icon under a home panel.

#include "engine/core/game_object.hpp"

namespace Velmora::Features::LuckySpin {

void RegisterLuckySpinTemplates();
void AddLuckySpinIcon(engine::GameObject* panel);

}  // namespace Velmora::Features::LuckySpin
