/*
 * Defines the fixed sets of words that analytics events use for level outcomes, tools, features,
 * spending, earning, funnel steps and end reasons. Each enum is followed by a macro that lists its
 * members again, and that list is what lets ToString or AnalyticsParameters::Add turn a value into
 * text. Because the text is the member's own spelling, renaming a member changes what is sent.
 */
#pragma once
// The enumerations analytics events carry, each sent by its member's name.

#include <cstdint>
#include <string>

#include "engine/json/enum_names.hpp"

namespace ZIDeroRor {

enum class LevelStatus : std::int32_t { level_start = 0, level_win = 1, level_lose = 2, level_retry = 3, level_progression = 4 };
// The list repeats the enum by hand: a member added above but not here would have no name and
// would go out as its number.
VELMORA_ENUM_BY_NAME(LevelStatus, level_start, level_win, level_lose, level_retry, level_progression)

enum class ToolName : std::int32_t {
  sort_cup = 0, undo = 1, add_slot = 2, continue_game = 3, extra_slot = 4, shuffle = 5, magnet = 6, lucky_spin = 7,
};
VELMORA_ENUM_BY_NAME(ToolName, sort_cup, undo, add_slot, continue_game, extra_slot, shuffle, magnet, lucky_spin)

enum class FeatureName : std::int32_t { daily_reward = 0, lucky_spin = 1, level_race = 2, master_pass = 3, daily_quest = 4 };
VELMORA_ENUM_BY_NAME(FeatureName, daily_reward, lucky_spin, level_race, master_pass, daily_quest)

enum class SpendName : std::int32_t {
  undefined = 0, watch_ads = 1, sort_cup = 2, undo = 3, add_slot = 4, coin = 5, lucky_spin = 6, daily_reward = 7,
  quest_completed = 8,
};
// Numbers are local to each enum: coin is 5 here and 1 in EarnName, so go from one enum to another
// by name, not by cast.
VELMORA_ENUM_BY_NAME(SpendName, undefined, watch_ads, sort_cup, undo, add_slot, coin, lucky_spin, daily_reward,
                     quest_completed)

enum class EarnName : std::int32_t {
  undefined = 0, coin = 1, sort_cup = 2, undo = 3, add_slot = 4, continue_game = 5, lucky_spin = 6, remove_ads = 7,
  infinite_heart = 8, heart = 9, extra_slot = 10, magnet = 11, shuffle = 12, star = 13, gift_box = 14,
};
VELMORA_ENUM_BY_NAME(EarnName, undefined, coin, sort_cup, undo, add_slot, continue_game, lucky_spin, remove_ads,
                     infinite_heart, heart, extra_slot, magnet, shuffle, star, gift_box)

enum class FunnelName : std::int32_t { fn_loading_start = 0, fn_loading_end = 1, fn_tut_start = 2, fn_tut_end = 3, fn_level = 4 };
VELMORA_ENUM_BY_NAME(FunnelName, fn_loading_start, fn_loading_end, fn_tut_start, fn_tut_end, fn_level)

enum class CC_LevelEnd_Reason : std::int32_t { none = 0, win = 1, lose = 2, replay = 3 };
VELMORA_ENUM_BY_NAME(CC_LevelEnd_Reason, none, win, lose, replay)

// The member's name ("level_win"), or its number when it has none.
template <class E>
  requires engine::json::HasEnumNames<E>
std::string ToString(E value) {
  return engine::json::EnumText(value);
}

}  // namespace ZIDeroRor
