#pragma once
// The league screen's title row (the tier's cup and the week's countdown)
// and its cups header (the five tiers, those above the player's dimmed).

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::Features::Leagues {

// One cup sprite per tier; a tier beyond them shows the first.
struct LeaguesSpritesConfig {
  std::vector<std::string> iconCups{"cup_bronze", "cup_silver", "cup_gold", "cup_platinum", "cup_emerald"};
  std::string GetCupSprite(int index) const {
    if (iconCups.empty()) return {};
    return index >= 0 && index < static_cast<int>(iconCups.size()) ? iconCups[static_cast<std::size_t>(index)]
                                                                    : iconCups.front();
  }
};

class RankTitleCellView : public engine::Component {
 public:
  engine::Text* timeCountdown = nullptr;
  engine::Image* cupImage = nullptr;
  engine::Image* panelImage = nullptr;
  engine::GameObject* vfx = nullptr;
  LeaguesSpritesConfig spritesConfig;
  std::vector<std::string> panelSprites{"panel_bronze", "panel_silver", "panel_gold", "panel_platinum", "panel_emerald"};
  bool isActive = false;

  void SetData();
  void Hide();

 protected:
  void Update() override;

 private:
  void RefreshCountdown();
};

class LeaguesHeader : public engine::Component {
 public:
  LeaguesSpritesConfig config;
  std::vector<engine::Image*> rankImages;  // in tier order
  std::vector<std::string> deacticeCupsSprites{"cup_bronze_off", "cup_silver_off", "cup_gold_off", "cup_platinum_off",
                                               "cup_emerald_off"};
  engine::GameObject* particle = nullptr;

  void Show();
  void Hide();

 protected:
  // Shows again after every change of week or event, for its whole life.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Velmora::Features::Leagues
