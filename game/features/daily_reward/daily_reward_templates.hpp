#pragma once
// The daily popup's template (its tabs, the seven day cells over the
// progress bar, the quest rows) and the home icon, which the event icons make.

#include "engine/core/template.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::DailyReward {

void RegisterDailyRewardTemplates();
engine::Template<Events::BaseEventIcon> DailyRewardIconTemplate();

}  // namespace Velmora::Features::DailyReward
