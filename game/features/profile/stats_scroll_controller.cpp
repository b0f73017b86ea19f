/*
 * Turns the configured statistics into one flat entry list and serves it to the recycling list in
 * rows. LoadData fills the entries, Reload attaches this object as the source, and the list then
 * asks for the row count, heights and cells.
 */
#include "game/features/profile/stats_scroll_controller.hpp"

#include <algorithm>

namespace Velmora::Features::Profile {

void StatsScrollController::LoadData() {
  // Loading again replaces the entries instead of doubling them.
  _data.clear();
  for (const std::vector<StatsEnum>* stats : {&config.LevelStats, &config.GeneralStats})
    for (StatsEnum type : *stats) {
      auto entry = std::make_unique<StatData>();
      entry->Type = type;
      _data.push_back(std::move(entry));
    }
}

void StatsScrollController::Reload() {
  if (scroller == nullptr) return;
  scroller->dataSource = this;
  scroller->ReloadData(0);
}

void StatsScrollController::OnDestroy() {
  // Detaches only itself; a source set later by someone else stays.
  if (scroller != nullptr && scroller->dataSource == this) scroller->dataSource = nullptr;
}

int StatsScrollController::GetNumberOfCells(engine::RecyclingList&) {
  const int perRow = std::max(1, numberOfCellsPerRow);
  // Rounds up: 7 entries at 3 per row give (7 + 2) / 3 = 3 rows, and none give 0. The floor of 1
  // on perRow avoids a division by zero.
  return (static_cast<int>(_data.size()) + perRow - 1) / perRow;
}

const TitleData* StatsScrollController::TitleOfRow(int row) const {
  const std::size_t at = static_cast<std::size_t>(row * std::max(1, numberOfCellsPerRow));
  return at < _data.size() ? dynamic_cast<const TitleData*>(_data[at].get()) : nullptr;
}

float StatsScrollController::GetCellViewSize(engine::RecyclingList&, int dataIndex) {
  return TitleOfRow(dataIndex) != nullptr ? titleCellViewHeight : cellViewHeight;
}

engine::RecyclingCellView* StatsScrollController::GetCellView(engine::RecyclingList& list, int dataIndex) {
  const int start = dataIndex * std::max(1, numberOfCellsPerRow);
  if (TitleOfRow(dataIndex) != nullptr) {
    TitleView* title = list.GetCellView(titleCellViewTemplate);
    // The cell keeps this raw pointer, while _data goes on owning the entry.
    if (title != nullptr) title->SetData(_data[static_cast<std::size_t>(start)].get());
    return title;
  }
  StatsView* row = list.GetCellView(cellViewTemplate);
  if (row != nullptr) row->SetData(_data, start);
  return row;
}

}  // namespace Velmora::Features::Profile
