/*
 * Picks sessions by wrapped index and loads profiles by checked name; a rejected name yields an
 * empty profile rather than null, so callers can still ask it for sessions.
 */
#include "game/features/road_race/local_bot_simulation_profile.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/io/config_resource.hpp"

namespace Velmora::Features::RoadRace {

PlaySession LocalBotSimulationProfile::GetPlaySession(int i) const {
  if (PlaySessions.empty()) return {};
  const int count = static_cast<int>(PlaySessions.size());
  // The second modulo brings negative remainders into range: with 3 sessions, -1 gives -1 + 3 = 2,
  // the last one, and 4 gives 1.
  return PlaySessions[static_cast<std::size_t>((i % count + count) % count)];
}

std::shared_ptr<const LocalBotSimulationProfile> LocalBotSimulationProfile::Load(const std::string& name) {
  // A name from outside names a file: it may not climb out of the folder.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
  if (!plain) {
    engine::Log::Error("[LocalBotSimulationProfile] not a profile name: " + engine::PrintableText(name));
    return std::make_shared<const LocalBotSimulationProfile>();
  }
  return engine::LoadSharedConfig<LocalBotSimulationProfile>(std::string(kResourceFolder) + name, "LocalBotSimulationProfile");
}

}  // namespace Velmora::Features::RoadRace
