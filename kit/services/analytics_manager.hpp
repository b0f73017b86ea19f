#pragma once
// AnalyticsManager: the analytics facade, as far as the gameplay calls it.
// The level-progression milestone is recorded here (what was asked, in
// order) and logged; the analytics service behind it is not part of this yet.

#include <vector>

#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor {

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
 public:
  // "track_play" with level_status "level_progression" and the percentage.
  void KW_Track_Play_Level_Progression(int progression);

  const std::vector<int>& TrackedProgressions() const { return trackedProgressions_; }

 private:
  std::vector<int> trackedProgressions_;
};

}  // namespace ZIDeroRor
