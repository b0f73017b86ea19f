#pragma once
// LeaguePlayerProfileConfig: one simulated opponent of the leagues (the
// resources "Config/Leagues/LeaguesBot1" to "…Bot5"), overwritten from the
// remote keys "leagues_bot_1" to "leagues_bot_5". Its fields come with the
// leagues feature.

#include <string>
#include <tuple>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Leagues {

class LeaguePlayerProfileConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LeaguePlayerProfileConfig> {
 public:
  // The resource of opponent `number` (1 to 5).
  static std::string ResourcePath(int number) { return "Config/Leagues/LeaguesBot" + std::to_string(number); }
};
inline auto VelmoraFields(::engine::json::Tag<LeaguePlayerProfileConfig>) { return std::tuple<>{}; }

}  // namespace Velmora::Features::Leagues
