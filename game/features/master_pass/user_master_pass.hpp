#pragma once
// UserMasterPass: the season's saved record (a `.dat` record, asset key
// "UserMasterPass"): its state, the points and rank being filled, one claim
// entry per completed rank, the premium tier, the final bonus and the
// first-time flags. Refresh starts a new season (it does not save).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/enum_names.hpp"
#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::MasterPass {

enum class Status : std::int32_t { None = 0, Ongoing = 1, Ended = 2 };
VELMORA_ENUM_BY_NUMBER(Status, None, Ongoing, Ended)

struct MasterPassItemStatus {
  bool IsFreeClaimed = false;
  bool IsPremiumClaimed = false;
};
VELMORA_FIELDS(MasterPassItemStatus, IsFreeClaimed, IsPremiumClaimed)

class UserMasterPass : public ZIDeroRor::Data::QDDataAsset<UserMasterPass> {
 public:
  Status State = Status::None;
  int CurrentPoints = 0;
  int CurrentRank = 0;
  bool IsFirstTimeEvent = true;
  bool IsPremium = false;
  bool IsClaimedFinalReward = false;
  // One entry per completed rank; none while no rank is complete.
  std::optional<std::vector<MasterPassItemStatus>> Progress;
  bool IsFirstTimeClickPremiumItem = true;
  bool ShouldShowFinalRewards = false;
  int TotalLevelPassed = 0;

  explicit UserMasterPass(std::string assetName = "UserMasterPass") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    Refresh();
    State = Status::None;
    IsFirstTimeClickPremiumItem = true;
  }
  // A new season: the last one's progress, tier and bonus are gone.
  void Refresh() {
    Progress.reset();
    State = Status::Ongoing;
    CurrentPoints = 0;
    CurrentRank = 0;
    IsFirstTimeEvent = true;
    IsPremium = false;
    IsClaimedFinalReward = false;
    ShouldShowFinalRewards = false;
    TotalLevelPassed = 0;
  }
  void SetPremiumPass() {
    IsPremium = true;
    IsFirstTimeClickPremiumItem = false;
  }
  bool HasPremiumPass() const { return IsPremium; }
  int CompletedRanks() const { return Progress ? static_cast<int>(Progress->size()) : 0; }
};
VELMORA_FIELDS_WITH_BASE(UserMasterPass, ZIDeroRor::Data::QDDataAsset<UserMasterPass>, State, CurrentPoints,
                         CurrentRank, IsFirstTimeEvent, IsPremium, IsClaimedFinalReward, Progress,
                         IsFirstTimeClickPremiumItem, ShouldShowFinalRewards, TotalLevelPassed)
// A rank and its entries within the configuration's hundred ranks at most.
VELMORA_RANGES(UserMasterPass, (CurrentPoints, 0, engine::json::kAnyAmount), (CurrentRank, 0, 99), (Progress, 0, 100),
               (TotalLevelPassed, 0, engine::json::kAnyAmount))

}  // namespace Velmora::Features::MasterPass
