#pragma once
// The result of the last finished level and the published game states.

#include <cstdint>

namespace Velmora::Gameplay {

enum class GameResult : std::int32_t { None = 0, Win = 1, Lose = 2 };

enum class GameState : std::int32_t {
  Initial = 1,
  GameStart = 2,
  GameLost = 3,
  GameWon = 4,
  GamePlayAgain = 5,
  GameContinueAfterLose = 6,  // no operation enters it
};

const char* ToString(GameState state);
const char* ToString(GameResult result);

}  // namespace Velmora::Gameplay
