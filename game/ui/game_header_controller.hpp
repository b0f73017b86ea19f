#pragma once
// GameHeaderController: the header's amount controller. For now it shows the
// stored coin and star amounts on the header's two counters (as their texts);
// the count-ups and the views come with the header itself.

#include <string>

#include "kit/core/singleton_component.hpp"

namespace ZIDeroRor::Data {
class UserDataManager;
}

namespace Velmora::UI::Header {

class GameHeaderController : public SingletonComponent<GameHeaderController> {
 public:
  // Has the player record's owner refresh the header's counters after each
  // spend of coins or stars (whichever header is registered then).
  static void ConnectTo(ZIDeroRor::Data::UserDataManager& users);

  // Shows the stored Coin amount, currency formatted.
  void UpdateCoin();
  // Shows the stored Star amount, currency formatted.
  void UpdateStar();

  const std::string& CoinText() const { return coinText_; }
  const std::string& StarText() const { return starText_; }

 private:
  std::string coinText_;
  std::string starText_;
};

}  // namespace Velmora::UI::Header
