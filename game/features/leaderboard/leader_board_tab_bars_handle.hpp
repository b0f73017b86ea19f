#pragma once
// LeaderBoardTabBarsHandle: the leaderboard screen's two tabs, the weekly
// league (0) and the global board (1). The global tab opens only while the
// board may show ("COMING SOON" otherwise); before the player has chosen a
// nickname it asks for one first, then loads the board whatever was chosen.

#include "engine/tasks/task.hpp"
#include "game/features/leaderboard/global_leader_board_list.hpp"
#include "kit/ui/tab_bars_handle.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

class LeaderBoardTabBarsHandle : public ZIDeroRor::UI::TabBars::TabBarsHandle {
 public:
  GlobalLeaderBoardScrollController* scrollController = nullptr;

  // What tab 1's press does after the bar's own switch.
  engine::Task<void> OnPressGlobalTab();

 protected:
  void OnInit() override;
  bool GetCondition(int index) override;
};

}  // namespace Velmora::Features::GlobalLeaderBoard
