#pragma once
// The season pass as the app reaches it: its entries in the event flows (its
// final rewards at app open, its start after a win with its tutorial, and on
// the way home) and its panel in the lose and quit-warning popups' rows.

#include <memory>

#include "engine/core/game_object.hpp"
#include "game/features/feature.hpp"

namespace Velmora::Features::MasterPass {

class EventMasterPass;

Feature& MasterPassFeature();
// The season's event, making its manager under `managers`.
std::unique_ptr<EventMasterPass> CreateMasterPassEvent(engine::GameObject* managers);

}  // namespace Velmora::Features::MasterPass
