/*
 * Turns the manager's ranked board into list cells and paints the ranked rows. LoadData takes the
 * rows and zone sizes from the manager, Rows weaves in the separators, and the scroller then asks
 * the controller for a height and a view by index. Those indexes go straight into cellData, so
 * cellData has to be in its final state before ReloadData runs. The kind of view is chosen from
 * the runtime type of the cell data.
 */
#include "game/features/leagues/leagues_list.hpp"

#include "game/features/leagues/leagues_manager.hpp"

namespace Velmora::Features::Leagues {
namespace {

constexpr float kRankedRowHeight = 180;
constexpr float kSeparatorHeight = 120;
constexpr int kPodium = 3;

// Clamps the index to the last sprite, so a short list repeats its last entry: with two sprites,
// index 3 gives the second. The index must not be negative. The static empty string gives an empty
// list something that outlives the call to refer to.
const std::string& Pick(const std::vector<std::string>& sprites, int index) {
  static const std::string none;
  if (sprites.empty()) return none;
  return sprites[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(sprites.size()) - 1))];
}

}  // namespace

void LeaguesUserCellView::SetData(const LeaguesCellData& row) {
  // Data of another kind leaves the cell exactly as it was.
  const auto* ranked = dynamic_cast<const LeaguesUserCellData*>(&row);
  if (ranked == nullptr) return;
  cellData = *ranked;
  if (userName != nullptr) userName->text = cellData.userName;
  // Ranks count from 0 in the data and from 1 on screen.
  if (rank != nullptr) rank->text = std::to_string(cellData.rank + 1);
  if (score != nullptr) score->text = std::to_string(cellData.score);
  const bool podium = cellData.rank < kPodium;
  // Both colours are set each time, because a reused cell may have shown a podium row before.
  for (engine::Text* text : {userName, score})
    if (text != nullptr) text->color = podium ? engine::Color{1, 1, 1, 1} : normalColor;
  if (chestImage != nullptr) {
    chestImage->SetEnabled(cellData.rewardType != ChestReward::None);
    chestImage->sprite = "chest_" + ChestRewardName(cellData.rewardType);
  }
  // The podium size doubles as the index of the sprite for the remaining places: 0 to 2 are the
  // podium, 3 is the rest.
  const int last = kPodium;
  // The podium look wins over the player's own: the player at rank 1 gets "row_2", at rank 5
  // "row_you", while a bot at rank 5 gets "row_other".
  if (background != nullptr)
    background->sprite = podium ? Pick(sprites, cellData.rank) : cellData.isYourScore ? yourBackgroundSprite : Pick(sprites, last);
  if (cupPanelImage != nullptr)
    cupPanelImage->sprite = podium ? Pick(cupPanelSprites, cellData.rank)
                                   : cellData.isYourScore ? yourCupPanelSprite : Pick(cupPanelSprites, last);
  if (rankingImage != nullptr) rankingImage->sprite = Pick(rankingSprites, podium ? cellData.rank : last);
  if (chestPreview != nullptr) {
    // Builds text such as "1x50 3x2": item type number, "x", amount, with a space between items.
    std::string items;
    if (cellData.rewardType != ChestReward::None && LeaguesManager::HasInstance())
      for (const ZIDeroRor::Data::Item& item : LeaguesManager::Instance()->rewardConfig->GetItemsRewards(cellData.rewardType))
        items += (items.empty() ? "" : " ") + std::to_string(static_cast<int>(item.Type)) + "x" + std::to_string(item.Amount);
    chestPreview->text = items;
    chestPreview->gameObject().SetActive(cellData.rewardType != ChestReward::None);
  }
  if (avatar != nullptr) avatar->sprite = "avatar_" + std::to_string(cellData.avatarIndex);
  if (backgroundAvatar != nullptr) backgroundAvatar->sprite = "background_" + std::to_string(cellData.backgroundIndex);
  if (frameAvatar != nullptr) frameAvatar->sprite = "frame_" + std::to_string(cellData.frameIndex);
}

// On a full board of 30 with 5 promoted and 5 demoted, the promotion separator goes in at index 5,
// which makes 31 rows. The demotion separator then goes in at 31 - 5 = 26, leaving exactly five
// rows below it. A count of zero, or one larger than the list, adds no separator.
std::vector<std::shared_ptr<LeaguesCellData>> LeaguesScrollerController::Rows(
    const std::vector<LeaguesUserCellData>& ranked, bool full, int promotionCount, int demotionCount) {
  std::vector<std::shared_ptr<LeaguesCellData>> rows;
  for (const LeaguesUserCellData& row : ranked) rows.push_back(std::make_shared<LeaguesUserCellData>(row));
  if (!full) return rows;
  if (promotionCount > 0 && promotionCount <= static_cast<int>(rows.size()))
    rows.insert(rows.begin() + promotionCount, std::make_shared<PromotionCellData>());
  // Measured from the end after the first insertion, so the promotion separator needs no
  // correction here.
  const int demotionAt = static_cast<int>(rows.size()) - demotionCount;
  if (demotionCount > 0 && demotionAt >= 0) rows.insert(rows.begin() + demotionAt, std::make_shared<DemotionCellData>());
  return rows;
}

void LeaguesScrollerController::LoadData() {
  cellData.clear();
  if (LeaguesManager::HasInstance()) {
    const LeaguesManager& leagues = *LeaguesManager::Instance();
    cellData = Rows(leagues.GetLeaguesUserCellData(), leagues.IsFullDummiesUser(), leagues.PromotionCount(),
                    leagues.DemotionCount());
  }
  if (scroller == nullptr) return;
  scroller->dataSource = this;
  scroller->ReloadData();
  // Comes after the reload because the index refers to the new cells.
  JumpToYourRank();
}

void LeaguesScrollerController::RemoveData() {
  cellData.clear();
  if (scroller != nullptr) scroller->ReloadData();
}

// The index found counts separators too, as the scroller's own indexes do. Without a row for the
// player the list stays where it is.
void LeaguesScrollerController::JumpToYourRank() {
  if (scroller == nullptr) return;
  for (std::size_t i = 0; i < cellData.size(); ++i) {
    const auto* row = dynamic_cast<const LeaguesUserCellData*>(cellData[i].get());
    if (row != nullptr && row->isYourScore) {
      scroller->JumpToDataIndex(static_cast<int>(i), 0, -2);
      return;
    }
  }
}

// Uses the same type test as GetCellView, so a row's height fits the view it gets.
float LeaguesScrollerController::GetCellViewSize(engine::RecyclingList&, int dataIndex) {
  return dynamic_cast<const LeaguesUserCellData*>(cellData[static_cast<std::size_t>(dataIndex)].get()) != nullptr
             ? kRankedRowHeight
             : kSeparatorHeight;
}

// Whatever is neither a ranked row nor a promotion separator gets the demotion view. SetData does
// nothing for the separators, whose base version is empty.
engine::RecyclingCellView* LeaguesScrollerController::GetCellView(engine::RecyclingList& list, int dataIndex) {
  const LeaguesCellData& row = *cellData[static_cast<std::size_t>(dataIndex)];
  LeaguesCellView* view = nullptr;
  if (dynamic_cast<const LeaguesUserCellData*>(&row) != nullptr)
    view = list.GetCellView(cellViewTemplate);
  else if (dynamic_cast<const PromotionCellData*>(&row) != nullptr)
    view = list.GetCellView(promotionHeaderTemplate);
  else
    view = list.GetCellView(demotionHeaderTemplate);
  if (view != nullptr) view->SetData(row);
  return view;
}

}  // namespace Velmora::Features::Leagues
