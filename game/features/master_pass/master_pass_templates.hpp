#pragma once
// The season pass's object trees: its screen with the reward track and its
// cells, its popups, and its home icon.

#include "engine/core/template.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::MasterPass {

class PanelMiniMasterPass;

engine::Template<Events::BaseEventIcon> MasterPassIconTemplate();
// The mini progress panel under `parent`.
PanelMiniMasterPass* BuildMiniPanel(engine::GameObject* parent);
void RegisterMasterPassTemplates();

}  // namespace Velmora::Features::MasterPass
