#pragma once
// The leaderboard's scroll screen, at the right end of the strip. The league
// table it shows and its end-of-week handling come with the leagues feature.

#include "kit/ui/base_screen.hpp"

namespace Velmora::Features::Leagues {

class ScrollScreenLeaderBoard : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  ScrollScreenLeaderBoard() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::LeaderBoard; }
};

}  // namespace Velmora::Features::Leagues
