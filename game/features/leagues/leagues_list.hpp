#pragma once
// The league's ranking list: its data source (the ranked rows with a
// separator below the promotion zone and one above the demotion zone on a
// full board) and its row views.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/leagues/league_types.hpp"

namespace Velmora::Features::Leagues {

class LeaguesManager;

class LeaguesCellView : public engine::RecyclingCellView {
 public:
  virtual void SetData(const LeaguesCellData&) {}
};
class PromotionCellView : public LeaguesCellView {};
class DemotionCellView : public LeaguesCellView {};

class LeaguesUserCellView : public LeaguesCellView {
 public:
  engine::Text* rank = nullptr;
  engine::Text* userName = nullptr;
  engine::Text* score = nullptr;
  engine::Image* rankingImage = nullptr;
  engine::Image* chestImage = nullptr;
  engine::Image* background = nullptr;
  engine::Image* cupPanelImage = nullptr;
  engine::Image* avatar = nullptr;
  engine::Image* backgroundAvatar = nullptr;
  engine::Image* frameAvatar = nullptr;
  engine::Text* chestPreview = nullptr;  // the chest's items, hidden without a chest
  // Authored: places 1 to 3 first, the rest last.
  std::vector<std::string> rankingSprites{"rank_1", "rank_2", "rank_3", "rank_other"};
  std::vector<std::string> sprites{"row_1", "row_2", "row_3", "row_other"};
  std::vector<std::string> cupPanelSprites{"cup_panel_1", "cup_panel_2", "cup_panel_3", "cup_panel_other"};
  std::string yourBackgroundSprite = "row_you";
  std::string yourCupPanelSprite = "cup_panel_you";
  engine::Color normalColor{0.35f, 0.25f, 0.2f, 1};
  LeaguesUserCellData cellData;

  void SetData(const LeaguesCellData& row) override;
};

class LeaguesScrollerController : public engine::Component, public engine::RecyclingListSource {
 public:
  std::vector<std::shared_ptr<LeaguesCellData>> cellData;
  engine::RecyclingList* scroller = nullptr;
  engine::Template<LeaguesUserCellView> cellViewTemplate;
  engine::Template<PromotionCellView> promotionHeaderTemplate;
  engine::Template<DemotionCellView> demotionHeaderTemplate;

  void LoadData();
  void RemoveData();
  void JumpToYourRank();

  int GetNumberOfCells(engine::RecyclingList&) override { return static_cast<int>(cellData.size()); }
  float GetCellViewSize(engine::RecyclingList&, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

  // The rows of a ranked board as the list shows them.
  static std::vector<std::shared_ptr<LeaguesCellData>> Rows(const std::vector<LeaguesUserCellData>& ranked, bool full,
                                                           int promotionCount, int demotionCount);
};

}  // namespace Velmora::Features::Leagues
