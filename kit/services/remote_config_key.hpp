#pragma once
// The remote-configuration keys, in the order the loader applies them, and
// the order in which it loads the configs it holds by key.

#include <array>
#include <string_view>

namespace RemoteConfigKey {

inline constexpr std::string_view ad_config = "ad_config";
inline constexpr std::string_view game_config = "game_config";
inline constexpr std::string_view gameplay_config = "gameplay_config";
inline constexpr std::string_view package_config = "package_config";
inline constexpr std::string_view shop_free_pack_config = "shop_free_pack_config";
inline constexpr std::string_view offer_config = "offer_config";
inline constexpr std::string_view lives_config = "lives_config";
inline constexpr std::string_view piggy_bank_config = "piggy_bank_config";
inline constexpr std::string_view daily_reward_config = "daily_reward_config";
inline constexpr std::string_view daily_quest_config = "daily_quest_config";
inline constexpr std::string_view lucky_spin_config = "lucky_spin_config";
inline constexpr std::string_view cloud_level_config = "cloud_level_config";
inline constexpr std::string_view level_config = "level_config";
inline constexpr std::string_view road_race = "road_race_config";
inline constexpr std::string_view good_delivery = "good_delivery_config";
inline constexpr std::string_view master_pass = "master_pass";
inline constexpr std::string_view chapter_config = "chapter_config";
inline constexpr std::string_view leagues = "leagues";
inline constexpr std::string_view leagues_bot_1 = "leagues_bot_1";
inline constexpr std::string_view leagues_bot_2 = "leagues_bot_2";
inline constexpr std::string_view leagues_bot_3 = "leagues_bot_3";
inline constexpr std::string_view leagues_bot_4 = "leagues_bot_4";
inline constexpr std::string_view leagues_bot_5 = "leagues_bot_5";
inline constexpr std::string_view global_leader_board_config = "global_leader_board_config";
// Declared for the console; no config reads them.
inline constexpr std::string_view level_path_config = "level_path_config";
inline constexpr std::string_view level_race = "level_race";

inline constexpr std::array kApplyOrder{
    ad_config,         game_config,         gameplay_config,    package_config, shop_free_pack_config,
    offer_config,      lives_config,        piggy_bank_config,  daily_reward_config, daily_quest_config,
    lucky_spin_config, cloud_level_config,  level_config,       road_race,      good_delivery,
    master_pass,       chapter_config,      leagues,            leagues_bot_1,  leagues_bot_2,
    leagues_bot_3,     leagues_bot_4,       leagues_bot_5,      global_leader_board_config,
};

// The configs held by key, in the order the loader awaits their loads when
// it starts.
inline constexpr std::array kLoadByKeyOrder{lives_config,      piggy_bank_config, daily_reward_config, daily_quest_config,
                                            lucky_spin_config, chapter_config,    master_pass};

}  // namespace RemoteConfigKey

namespace RemoteConfigConst {
// Read by the version check through RemoteConfigManager::Get, not by the loader.
inline constexpr std::string_view VERSION_CONTROL_CONFIG = "version_control_config";
}  // namespace RemoteConfigConst
