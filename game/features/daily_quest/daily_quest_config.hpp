#pragma once
// DailyQuestConfig: the daily quests' settings, loaded by the asset key
// "DailyQuestConfig" and overwritten from the remote key "daily_quest_config".
// Its fields come with the daily quests.

#include <tuple>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::DailyQuest {

class DailyQuestConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<DailyQuestConfig> {};
inline auto VelmoraFields(::engine::json::Tag<DailyQuestConfig>) { return std::tuple<>{}; }

}  // namespace Velmora::Features::DailyQuest
