#pragma once
// RoadRaceConfig: the road race's numbers (the resource
// "Config/RoadRaceConfig"), overwritten from the remote key "road_race_config":
// when it opens (its schedule windows, from its unlock level), the field, the
// stones to the finish, the prize pool and the falls per win, and the
// opponents' profiles chosen by the player's level.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/road_race/local_bot_simulation_profile.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::RoadRace {

struct BotSimulationWeightedProfileConfig {
  int MinLevel = 0;
  int MaxLevel = 0;
  int Weight = 1;
};
VELMORA_FIELDS(BotSimulationWeightedProfileConfig, MinLevel, MaxLevel, Weight)
VELMORA_RANGES(BotSimulationWeightedProfileConfig, (MinLevel, 0, 1000000), (MaxLevel, 0, 1000000), (Weight, 0, 1000000))

// One opponent profile and its weight by the player's level; the race keeps
// only the chosen profile's index on each opponent.
struct BotSimulationWeightedProfile {
  std::vector<BotSimulationWeightedProfileConfig> Weights;
  std::string SimulationProfile;  // the LocalBotSimulationProfile's name

  std::shared_ptr<const LocalBotSimulationProfile> GetSimulationProfile() const {
    return LocalBotSimulationProfile::Load(SimulationProfile);
  }
};
VELMORA_FIELDS(BotSimulationWeightedProfile, Weights, SimulationProfile)
VELMORA_RANGES(BotSimulationWeightedProfile, (Weights, 0, 100), (SimulationProfile, 0, 64))

// Draws a profile by weight for the player's level.
class SimulationProfileAccess {
 public:
  // Draws a whole number in [min, max): the race's one generator.
  using Draw = std::function<int(int min, int max)>;

  explicit SimulationProfileAccess(const std::vector<BotSimulationWeightedProfile>& profiles) : profiles_(profiles) {}

  // The Weight of the first range holding `level`; 1 when none does.
  static int GetCorrectWeight(const BotSimulationWeightedProfile& profile, int level);
  // r from 0 to the sum of weights (both ends), the first index whose running
  // total reaches r (the last when none does); -1 without profiles (the draw
  // is still made).
  int GetRandomProfileIndex(int level, const Draw& draw) const;

 private:
  const std::vector<BotSimulationWeightedProfile>& profiles_;
};

class RoadRaceConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<RoadRaceConfig>,
                       public Events::TimeBasedEventConfigSO {
 public:
  static constexpr std::string_view kResourcePath = "Config/RoadRaceConfig";

  RoadRaceConfig() { Type = Events::GameEventType::RoadRace; }

  int MaxParticipants = 100;
  int TotalLevels = 10;
  int TotalPrizeCoins = 2000;
  int MinDropNumberRange = 8;
  int MaxDropNumberRange = 15;  // exclusive
  std::vector<BotSimulationWeightedProfile> SimulationWeightedProfiles;

  SimulationProfileAccess ProfileAccess() const { return SimulationProfileAccess(SimulationWeightedProfiles); }
};
VELMORA_FIELDS_WITH_BASE(RoadRaceConfig, Events::TimeBasedEventConfigSO, MaxParticipants, TotalLevels,
                         TotalPrizeCoins, MinDropNumberRange, MaxDropNumberRange, SimulationWeightedProfiles)
// Ten times the shipped 100 racers at most.
VELMORA_RANGES_WITH_BASE(RoadRaceConfig, Events::TimeBasedEventConfigSO, (MaxParticipants, 1, 1000), (TotalLevels, 1, 1000),
                         (TotalPrizeCoins, 0, 100000000), (MinDropNumberRange, 0, 1000), (MaxDropNumberRange, 0, 1000),
                         (SimulationWeightedProfiles, 0, 100))

}  // namespace Velmora::Features::RoadRace
