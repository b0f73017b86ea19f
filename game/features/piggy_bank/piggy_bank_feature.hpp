#pragma once
// The piggy bank as the app reaches it: its live event (which makes the
// bank's manager under the features' object), its remote target, its popup
// and icon templates, its home icon, its entries in the event flows and its
// widget in the win popup; a won level fills it through the level run's win
// progress event.

#include <memory>

#include "engine/core/game_object.hpp"
#include "game/features/feature.hpp"

namespace Velmora::Features::PiggyBank {

class EventPiggyBank;

// The event whose manager is made under `managers`.
std::unique_ptr<EventPiggyBank> CreatePiggyBankEvent(engine::GameObject* managers);

Feature& PiggyBankFeature();

}  // namespace Velmora::Features::PiggyBank
