#pragma once
// The daily popup's template (its tabs, the seven day cells over the
// progress bar, the quest rows) and the home icon, which the event icons make.

#include "engine/core/template.hpp"
#include "game/features/events/base_event_icon.hpp"

namespace Velmora::Features::DailyReward {

class DailyQuestItemUI;

void RegisterDailyRewardTemplates();
engine::Template<Events::BaseEventIcon> DailyRewardIconTemplate();
// A quest row of the popup's quest tab.
engine::Template<DailyQuestItemUI> QuestRowTemplate();

}  // namespace Velmora::Features::DailyReward
