#pragma once
// The good delivery's popups (the event, its rules, the chest opening) and
// its home icon, as their templates build them.

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "game/features/good_delivery/good_delivery_icon.hpp"

namespace Velmora::Features::GoodDelivery {

class MultiplierStepViewModel;

void RegisterGoodDeliveryTemplates();
// The delivery's event icon, as the icon controller makes it.
engine::Template<GoodDeliveryIcon> HomeIconTemplate();
// The row of multiplier steps under `parent`.
MultiplierStepViewModel* AddMultiplierSteps(engine::GameObject* parent);

}  // namespace Velmora::Features::GoodDelivery
