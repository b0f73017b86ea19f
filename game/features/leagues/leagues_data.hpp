#pragma once
// LeaguesData: the saved league, in the kit's `.dat` store (asset key
// "LeaguesData"): the player's league win streak. The weeks, the tier, the
// cups and the opponents come with the leagues feature.

#include <string>

#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Leagues {

class LeaguesData : public ZIDeroRor::Data::QDDataAsset<LeaguesData> {
 public:
  int WinStreak = 0;

  explicit LeaguesData(std::string assetName = "LeaguesData") : QDDataAsset(std::move(assetName)) {}
};
VELMORA_FIELDS_WITH_BASE(LeaguesData, ZIDeroRor::Data::QDDataAsset<LeaguesData>, WinStreak)

}  // namespace Velmora::Features::Leagues
