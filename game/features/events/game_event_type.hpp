/*
 * Gives the live events fixed numbers and turns a number into its name, or into its digits when it
 * has none.
 */
#pragma once
// The kinds of live event, as stored in saved event windows.

#include <cstdint>
#include <string>

namespace Velmora::Features::Events {

// The values are written out because saved windows hold them: renumbering one would tie old saves
// to a different event.
enum class GameEventType : std::int32_t {
  LuckySpin = 0,
  PiggyBank = 1,
  DailyReward = 2,
  LevelRace = 3,
  MasterPass = 4,
  RoadRace = 5,
  GoodDelivery = 6,
  Leagues = 10,
};

inline std::string ToString(GameEventType type) {
  switch (type) {
    case GameEventType::LuckySpin: return "LuckySpin";
    case GameEventType::PiggyBank: return "PiggyBank";
    case GameEventType::DailyReward: return "DailyReward";
    case GameEventType::LevelRace: return "LevelRace";
    case GameEventType::MasterPass: return "MasterPass";
    case GameEventType::RoadRace: return "RoadRace";
    case GameEventType::GoodDelivery: return "GoodDelivery";
    case GameEventType::Leagues: return "Leagues";
  }
  // Reached for a number without an enumerator: 7 gives "7".
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velmora::Features::Events
