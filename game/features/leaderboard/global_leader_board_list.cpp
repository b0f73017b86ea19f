/*
 * Loads the global board, turns the answer into row data and feeds it to a recycling list.
 * LoadData replaces cellData, reloads the list and then jumps to the player's row; the list
 * afterwards asks back for the count, the height and each visible row. Since the list reads
 * cellData by index, a change to it has to be followed by a reload. Loads can overlap, and only
 * the newest one may publish its rows.
 */
#include "game/features/leaderboard/global_leader_board_list.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/player_profile.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

constexpr const char* kTopLooks[] = {"gold", "silver", "bronze"};

}  // namespace

void UserCellView::SetData(const UserCellData& row) {
  cellData = row;
  // The stored rank starts at 0, the one shown at 1.
  rank->text = std::to_string(row.rank + 1);
  userName->text = row.userName;
  score->text = std::to_string(row.score);
  const bool top = row.rank < 3;
  // Ranks 0 to 2 index the table directly. The player's own row in the top three keeps its metal
  // look, so there only yourMark tells it apart.
  look->text = top ? kTopLooks[row.rank] : (row.isYourScore ? "you" : "normal");
  picture->text = "avatar " + std::to_string(row.avatarIndex) + " background " + std::to_string(row.backgroundIndex) +
                  " frame " + std::to_string(row.frameIndex);
  yourMark->gameObject().SetActive(row.isYourScore);
}

std::vector<UserCellData> GlobalLeaderBoardScrollController::RowsOf(const QDAPI::LeaderBoardDataResponse& answer,
                                                                   const std::string& deviceId) {
  std::vector<UserCellData> rows;
  const std::size_t count = std::min<std::size_t>(answer.data.size(), kMaxRows);
  PlayerProfile* profile = PlayerProfile::Current();
  for (std::size_t i = 0; i < count; ++i) {
    const auto& entry = answer.data[i];
    UserCellData row;
    row.rank = static_cast<int>(i);
    row.userName = entry.name;
    row.score = entry.score;
    // An empty device id matches nothing; without the check, entries that carry no id would all be
    // marked as the player's.
    row.isYourScore = !deviceId.empty() && entry.deviceId == deviceId;
    if (profile != nullptr) {
      // Other players' pictures are picked here, once per load and not per cell, so a row keeps
      // its picture while it is scrolled out and back.
      const ProfileImageIndexData images =
          row.isYourScore ? profile->GetProfileImageIndexData() : profile->GetRandomProfileImageIndexData();
      row.avatarIndex = images.AvatarIdx;
      row.backgroundIndex = images.BackgroundIdx;
      row.frameIndex = images.FrameIdx;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

engine::Task<void> GlobalLeaderBoardScrollController::LoadData(bool force) {
  // With a good load at 100 s, a call at 105 s still returns and one at 105.1 s loads. Failed
  // loads do not set the time, so they can be repeated at once.
  if (!force && lastestUpdateData && engine::Time::realtimeSinceStartup() - *lastestUpdateData <= 5) co_return;
  GlobalLeaderBoardManager* manager =
      GlobalLeaderBoardManager::HasInstance() ? GlobalLeaderBoardManager::Instance() : nullptr;
  if (manager == nullptr) co_return;
  // Numbers this load. If a forced one starts meanwhile, loads_ becomes 2 and the load holding 1
  // drops its answer.
  const int load = ++loads_;
  engine::Handle<GlobalLeaderBoardScrollController> self(this);
  if (spinner != nullptr) {
    spinner->gameObject().SetActive(true);
    co_await engine::Tweens::Fade(*spinner, 1.0f, 1.0f).AwaitCompletion();
  }
  // The component can be destroyed during a wait, so the handle is tested before members are used
  // again.
  if (!self) co_return;
  const auto answer = co_await manager->GetGlobalLeaderBoard();
  // An outdated load also leaves the spinner alone; the newer one still needs it and fades it out
  // itself.
  if (!self || load != loads_) co_return;
  if (answer) {
    cellData = RowsOf(*answer, manager->UserID);
    if (scroller != nullptr) {
      scroller->dataSource = this;
      scroller->ReloadData(0);
    }
    JumpToJourRank();
    lastestUpdateData = engine::Time::realtimeSinceStartup();
  }
  if (spinner != nullptr) {
    co_await engine::Tweens::Fade(*spinner, 0.0f, 0.2f).AwaitCompletion();
    if (self && spinner != nullptr) spinner->gameObject().SetActive(false);
  }
}

int GlobalLeaderBoardScrollController::GetNumberOfCells(engine::RecyclingList&) {
  return static_cast<int>(cellData.size());
}

float GlobalLeaderBoardScrollController::GetCellViewSize(engine::RecyclingList&, int) { return kRowHeight; }

engine::RecyclingCellView* GlobalLeaderBoardScrollController::GetCellView(engine::RecyclingList& list, int dataIndex) {
  UserCellView* view = list.GetCellView(cellViewTemplate);
  if (view == nullptr) return nullptr;
  // The index comes from the list, which was given this vector's size as its count.
  const UserCellData& row = cellData[static_cast<std::size_t>(dataIndex)];
  view->gameObject().SetName("Row" + std::to_string(row.rank + 1));
  view->SetData(row);
  return view;
}

void GlobalLeaderBoardScrollController::JumpToJourRank() {
  const auto own = std::find_if(cellData.begin(), cellData.end(), [](const UserCellData& row) { return row.isYourScore; });
  // A player outside the loaded rows has no row to jump to, and the list stays where it is.
  if (own == cellData.end() || scroller == nullptr) return;
  // At once, the own row two rows below the top edge.
  scroller->JumpToDataIndex(static_cast<int>(own - cellData.begin()), 0, -2, 0,
                            [](float t) { return engine::Evaluate(engine::Ease::OutBack, t); });
}

}  // namespace Velmora::Features::GlobalLeaderBoard
