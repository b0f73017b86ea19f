#pragma once
// ScrollScreenLeaderBoard: the leaderboard's scroll screen, at the right end
// of the strip. Its league tab shows the tier's title row, the cups header,
// the cups of the next win and the ranked board. Showing it replays the bots
// (or runs the end-of-week sequence after the week's end); leaving it tops
// the board up with new bots. A change of week or event reloads the list
// behind a spinner and names the new tier in a toast.

#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/leagues/leagues_list.hpp"
#include "game/features/leagues/leagues_screen_parts.hpp"
#include "game/tutorials/feature_tutorial_views.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/tab_bars_handle.hpp"
#include "kit/ui/text_bubble_preview.hpp"

namespace Velmora::Features::Leagues {

class ScrollScreenLeaderBoard : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  ScrollScreenLeaderBoard() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::LeaderBoard; }

  UI::Header::GameHeaderSettings headerSettings;
  LeaguesScrollerController* controller = nullptr;
  engine::Text* currentCupsReward = nullptr;
  engine::CanvasGroup* spinner = nullptr;
  engine::GameObject* infoPanel = nullptr;
  RankTitleCellView* titleCellView = nullptr;
  LeaguesHeader* header = nullptr;
  Tutorials::InfoButton* InfoButton = nullptr;  // also lifted by the leagues' tutorial
  ZIDeroRor::UI::TextBubblePreview* textBubblePreview = nullptr;
  // The leaderboard's tab bar, when the build has one.
  ZIDeroRor::UI::TabBars::TabBarsHandle* tabBarsHandle = nullptr;
  // The league tab's parts, moved onto the bar's league page when there is one.
  engine::GameObject* leagueContent = nullptr;

  void Init() override;
  void OnBeforeShowScreen() override;
  void OnSwitchScreen() override;
  void UpdateUI();
  void OnRequestUpdateLeaguesData();
  void ShowTutorial();
  void HideTutorial();

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> ReloadBehindSpinner();
  bool listening_ = false;
};

}  // namespace Velmora::Features::Leagues
