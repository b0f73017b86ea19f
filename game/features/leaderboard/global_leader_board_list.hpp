#pragma once
// The global board's list on the leaderboard screen's second tab: the first
// 100 players of the monthly board, in the server's order, the player's own
// row marked and the list scrolled to it (two rows below the top edge; the
// list shows only the rows in its viewport). A load runs at most once per
// 5 s unless forced; a failed load keeps the rows of the last good one on
// screen (and in cellData), so nothing shown is ever looked up in an emptied
// list. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "kit/services/leaderboard_messages.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

class GlobalLeaderBoardManager;

struct UserCellData {
  int rank = 0;  // 0-based place
  std::string userName;
  int score = 0;
  bool isYourScore = false;
  int avatarIndex = 1;
  int backgroundIndex = 1;
  int frameIndex = 2;
};

// One row: place, name, level, the profile picture's ids and its look (the
// top three their own, the player's row below them its own).
class UserCellView : public engine::RecyclingCellView {
 public:
  UserCellData cellData;
  engine::Text* rank = nullptr;
  engine::Text* userName = nullptr;
  engine::Text* score = nullptr;
  engine::Text* look = nullptr;
  engine::Text* picture = nullptr;
  engine::Text* yourMark = nullptr;  // shown on the player's own row

  void SetData(const UserCellData& row);
};

class GlobalLeaderBoardScrollController : public engine::Component, public engine::RecyclingListSource {
 public:
  static constexpr int kMaxRows = 100;
  static constexpr float kRowHeight = 180;

  std::vector<UserCellData> cellData;
  engine::RecyclingList* scroller = nullptr;  // under the controller's object, going with it
  engine::Template<UserCellView> cellViewTemplate;
  engine::CanvasGroup* spinner = nullptr;
  // The game time of the last load (none yet): the reload limit counts game
  // time, which a moved device clock does not move.
  std::optional<double> lastestUpdateData;

  engine::Task<void> LoadData(bool force);
  void JumpToJourRank();

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

  // The rows of an answer as the list shows them.
  static std::vector<UserCellData> RowsOf(const QDAPI::LeaderBoardDataResponse& answer, const std::string& deviceId);

 private:
  int loads_ = 0;
};

}  // namespace Velmora::Features::GlobalLeaderBoard
