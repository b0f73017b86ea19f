#pragma once
// ProfileStatsController: the profile popup's stats tab: the player's name
// (following every change), current level, join month and the statistics.

#include "engine/ui/graphics.hpp"
#include "game/features/profile/stats_scroll_controller.hpp"
#include "game/features/profile/tab_profile.hpp"

namespace Velmora::Features::Profile {

class ProfileStatsController : public TabProfile {
 public:
  engine::Text* nameText = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* joinText = nullptr;
  StatsScrollController* scrollController = nullptr;

  void Init() override;
  void Show() override;
  void Deselect() override {}

 protected:
  void OnDestroy() override;

 private:
  void UpdateNameText(const std::string& name);
  bool listening_ = false;
};

}  // namespace Velmora::Features::Profile
