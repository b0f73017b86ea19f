/*
 * Looks up win payouts and booster settings in the loaded configuration and writes it out as JSON.
 */
#include "game/level/gameplay_config.hpp"

#include "engine/core/log.hpp"
#include "engine/json/json.hpp"

namespace Velmora::Gameplay {

int GamePlayConfig::CoinsForWin(LevelDifficulty difficulty) const {
  switch (difficulty) {
    case LevelDifficulty::Normal: return coinsRewardsWinLevel_Normal;
    case LevelDifficulty::Hard: return coinsRewardsWinLevel_Hard;
    case LevelDifficulty::SuperHard: return coinsRewardsWinLevel_SuperHard;
  }
  // Reached when the value matches no enumerator, so an unknown difficulty pays nothing.
  return 0;
}

const ToolConfig* GamePlayConfig::GetToolConfig(ZIDeroRor::Data::ItemType itemType) const {
  // Iterates by reference because the address returned must be that of the vector's own element.
  for (const ToolConfig& config : toolConfigs)
    if (config.itemType == itemType) return &config;
  return nullptr;
}

std::string GamePlayConfig::ToJson() const { return engine::json::utility::ToJson(*this); }

void GamePlayConfig::LogToJson() const { engine::Log::Info(ToJson()); }

}  // namespace Velmora::Gameplay
