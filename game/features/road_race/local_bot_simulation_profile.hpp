#pragma once
// LocalBotSimulationProfile: how one kind of opponent plays, as sessions of
// play each with a length and a share of levels won (the resource
// "Config/BotSimulation/<name>", the name a weighted profile of the race's
// configuration gives). The race keeps only the chosen profile's index on an
// opponent; its moves depend on no session.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/core/qd_time_span.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::RoadRace {

struct PlaySession {
  QDTimeSpan Duration;
  int WinPercentage = 0;
};
VELMORA_FIELDS(PlaySession, Duration, WinPercentage)
VELMORA_RANGES(PlaySession, (WinPercentage, 0, 100))

class LocalBotSimulationProfile : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LocalBotSimulationProfile> {
 public:
  static constexpr std::string_view kResourceFolder = "Config/BotSimulation/";

  std::vector<PlaySession> PlaySessions;

  // Entry i modulo the number of sessions (negative i counts from the end);
  // an empty session without any.
  PlaySession GetPlaySession(int i) const;
  // The shared profile of that name (letters, digits, '_' and '-'); one
  // without sessions, logged, when the name or its resource does not read.
  static std::shared_ptr<const LocalBotSimulationProfile> Load(const std::string& name);
};
VELMORA_FIELDS(LocalBotSimulationProfile, PlaySessions)
VELMORA_RANGES(LocalBotSimulationProfile, (PlaySessions, 0, 1000))

}  // namespace Velmora::Features::RoadRace
