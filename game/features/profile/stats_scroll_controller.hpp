#pragma once
// StatsScrollController: the data source of the stats tab's list. It lists
// the level statistics, then the general ones (ProfileStatsConfig), as rows
// of three; a row whose first entry is a title shows the title template
// instead. Built once, when the controller is made; the values are read as
// the rows show.

#include "engine/core/template.hpp"
#include "engine/ui/recycling_list.hpp"
#include "game/features/profile/stats_cell_views.hpp"

namespace Velmora::Features::Profile {

class StatsScrollController : public engine::Component, public engine::RecyclingListSource {
 public:
  ProfileStatsConfig config = ProfileStatsConfig::Load();
  engine::RecyclingList* scroller = nullptr;
  ScrollDataList _data;
  int numberOfCellsPerRow = 3;
  engine::Template<StatsView> cellViewTemplate;
  engine::Template<TitleView> titleCellViewTemplate;
  float titleCellViewHeight = 60;
  float cellViewHeight = 291;

  void LoadData();
  // The list from its start, each shown row reading its values again.
  void Reload();

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex) override;

 protected:
  void Awake() override { LoadData(); }
  void OnDestroy() override;

 private:
  const TitleData* TitleOfRow(int row) const;
};

}  // namespace Velmora::Features::Profile
