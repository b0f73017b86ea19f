#include "kit/services/analytics_manager.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace ZIDeroRor {

void AnalyticsManager::KW_Track_Play_Level_Progression(int progression) {
  trackedProgressions_.push_back(progression);
  engine::Log::Verbose("track_play level_progression " + std::to_string(progression));
}

}  // namespace ZIDeroRor
