/*
 * Drives the leaderboard screen from the leagues manager's current state. Init registers for data
 * updates and puts the parts into their resting state; entering the screen switches the header,
 * runs the bots and then refreshes the texts and the list. An update request instead clears the
 * list, refreshes it while the spinner covers it, and ends with a toast. The manager is looked up
 * again at each use and may be absent, in which case the streak and cups show as zero.
 */
#include "game/features/leagues/scroll_screen_leader_board.hpp"

#include <string>

#include "engine/tween/ui_tweens.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"

namespace Velmora::Features::Leagues {
namespace {

using UI::Header::GameHeaderView;

LeaguesManager* Leagues() { return LeaguesManager::HasInstance() ? LeaguesManager::Instance() : nullptr; }

// Resets alpha and scale as well as the active flag, so the next reload has to restore the scale
// before its fade can be seen.
void HideSpinner(engine::CanvasGroup* spinner) {
  if (spinner == nullptr) return;
  spinner->alpha = 0;
  spinner->gameObject().transform().localScale = engine::Vector3{0, 0, 0};
  spinner->gameObject().SetActive(false);
}

}  // namespace

void ScrollScreenLeaderBoard::Init() {
  BaseScrollScreen::Init();
  ListenerManager::Instance().Register(ListenType::RequestUpdateLeaguesData,
                                       Listener(this, &ScrollScreenLeaderBoard::OnRequestUpdateLeaguesData));
  listening_ = true;
  if (tabBarsHandle == nullptr) tabBarsHandle = gameObject().GetComponentInChildren<ZIDeroRor::UI::TabBars::TabBarsHandle>(true);
  // The content moves only when the bar has a first page; otherwise it stays under its authored
  // parent.
  if (tabBarsHandle != nullptr && !tabBarsHandle->contents.empty() && tabBarsHandle->contents.front() != nullptr &&
      leagueContent != nullptr)
    leagueContent->SetParent(&tabBarsHandle->contents.front()->gameObject(), false);
  headerSettings = UI::Header::GameHeaderBuilder::Instance().Interact(false).Build();
  HideSpinner(spinner);
  if (infoPanel != nullptr) infoPanel->SetActive(false);
  if (titleCellView != nullptr) titleCellView->SetData();
}

void ScrollScreenLeaderBoard::OnDestroy() {
  // The flag limits removal to a listener that Init did register. One left behind would stay bound
  // to a destroyed screen.
  if (listening_)
    ListenerManager::Instance().Unregister(ListenType::RequestUpdateLeaguesData,
                                           Listener(this, &ScrollScreenLeaderBoard::OnRequestUpdateLeaguesData));
  listening_ = false;
  BaseScrollScreen::OnDestroy();
}

void ScrollScreenLeaderBoard::OnBeforeShowScreen() {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings);
  // The bots run before UpdateUI so that the list loads after their scores have moved.
  if (LeaguesManager* leagues = Leagues()) leagues->RunBots(true);
  UpdateUI();
  if (header != nullptr) header->Show();
  if (tabBarsHandle != nullptr) tabBarsHandle->Show();
  BaseScrollScreen::OnBeforeShowScreen();
}

void ScrollScreenLeaderBoard::OnSwitchScreen() {
  BaseScrollScreen::OnSwitchScreen();
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeader();
  if (LeaguesManager* leagues = Leagues()) leagues->CreateMoreDummies();
  if (header != nullptr) header->Hide();
  if (titleCellView != nullptr) titleCellView->Hide();
}

void ScrollScreenLeaderBoard::UpdateUI() {
  if (controller != nullptr) controller->LoadData();
  const LeaguesManager* leagues = Leagues();
  // A streak of 2 worth 5 cups gives "x5" here and "Streak 2 unlocked" in the bubble below.
  const int streak = leagues != nullptr ? leagues->CurrentWinStreak() : 0;
  const int cups = leagues != nullptr ? leagues->GetScore(streak) : 0;
  if (currentCupsReward != nullptr) currentCupsReward->text = "x" + std::to_string(cups);
  if (titleCellView != nullptr) titleCellView->SetData();
  if (textBubblePreview != nullptr)
    textBubblePreview->Setup("Streak " + std::to_string(streak) + " unlocked\nYou’ve earned " + std::to_string(cups) +
                             " cup!\nKeep it going to collect more!");
}

void ScrollScreenLeaderBoard::OnRequestUpdateLeaguesData() { ReloadBehindSpinner().Forget(); }

engine::Task<void> ScrollScreenLeaderBoard::ReloadBehindSpinner() {
  // The screen can be destroyed while a fade is awaited. The handle is tested after each wait,
  // before any member is touched, and a dead screen ends the task there.
  engine::Handle<ScrollScreenLeaderBoard> self(this);
  if (controller != nullptr) controller->RemoveData();
  if (spinner != nullptr) {
    spinner->gameObject().SetActive(true);
    spinner->gameObject().transform().localScale = engine::Vector3{1, 1, 1};
    co_await engine::Tweens::Fade(*spinner, 1.0f, 1.0f).AwaitCompletion();
    if (!self) co_return;
  }
  // The refresh waits until the spinner has faded in, so the new rows appear behind it. With no
  // spinner it follows the removal at once.
  UpdateUI();
  if (spinner != nullptr) {
    co_await engine::Tweens::Fade(*spinner, 0.0f, 0.2f).AwaitCompletion();
    if (!self) co_return;
    HideSpinner(spinner);
  }
  const LeaguesManager* leagues = Leagues();
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing(); ui != nullptr && leagues != nullptr)
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>("You're now " + LeagueTypeName(leagues->CurrentRank())).Forget();
}

void ScrollScreenLeaderBoard::ShowTutorial() {
  if (infoPanel != nullptr) infoPanel->SetActive(true);
}

void ScrollScreenLeaderBoard::HideTutorial() {
  if (infoPanel != nullptr) infoPanel->SetActive(false);
}

}  // namespace Velmora::Features::Leagues
