#pragma once
// AnalyticsManager: the analytics facade, as far as the gameplay calls it.
// The level-progression milestone is recorded here (what was asked, in
// order) and logged; the analytics service behind it is not part of this yet.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor {

enum class LevelStatus : std::int32_t { level_start = 0, level_win = 1, level_lose = 2, level_retry = 3, level_progression = 4 };
enum class FunnelName : std::int32_t { fn_level = 0, fn_tut_end = 1 };
enum class ToolName : std::int32_t { continue_game = 3, extra_slot = 4, shuffle = 5, magnet = 6 };
enum class SpendName : std::int32_t { watch_ads = 1, coin = 5 };

std::string ToString(LevelStatus status);
std::string ToString(FunnelName funnel);
std::string ToString(ToolName tool);
std::string ToString(SpendName spend);

// One event as it was sent: its name and its parameters in order.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;

  // The parameter's value, or "" when it has none.
  std::string Get(const std::string& key) const;
};

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
 public:
  // "track_play" with level_status "level_progression" and the percentage.
  void KW_Track_Play_Level_Progression(int progression);

  const std::vector<int>& TrackedProgressions() const { return trackedProgressions_; }

  // "track_play" of the in-game screen with the status, the player's current
  // level and one parameter per held item.
  void KW_Track_Play(LevelStatus levelStatus);
  // "fn_level_<n>", once per level number above 1 and above the last one so
  // tracked (kept in the preferences).
  void Try_KW_Track_Funnel_Level(int level);
  // The funnel event, once per install (a preference flag of its name).
  void Try_KW_Track_Funnel(FunnelName funnelName);
  // Release builds only.
  void KW_Track_Use_Item(ToolName toolName);
  void KW_Track_Soft_Currency(std::string screenName, SpendName spendName, int spendValue, std::string earnName,
                              int earnValue);
  // A failure to report (for example "ads_not_initialized").
  void TrackError(std::string errorName);

  // Every event sent, oldest first.
  const std::vector<AnalyticsEvent>& Events() const { return events_; }

 private:
  void Send(AnalyticsEvent event);

  std::vector<int> trackedProgressions_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace ZIDeroRor
