#pragma once
// IFirstTryStatistics: the player statistics the user data manager keeps up
// to date when a level is won (first-try wins and the win rate). The game's
// profile holds and saves them; the kit knows them only through this
// interface, installed by the game at start-up.

namespace ZIDeroRor::Data {

class IFirstTryStatistics {
 public:
  virtual ~IFirstTryStatistics() = default;
  virtual int FirstTryWins() = 0;
  // Both save the statistics.
  virtual void AddFirstTryWin() = 0;
  virtual void SetWinRate(int rate) = 0;
};

}  // namespace ZIDeroRor::Data
