#pragma once
// The daily quests as the app reaches them so far: the remote value that
// overwrites their configuration. Their manager, quests and popup come with
// the daily quest feature.

#include "game/features/feature.hpp"

namespace Velmora::Features::DailyQuest {

Feature& DailyQuestFeature();

}  // namespace Velmora::Features::DailyQuest
