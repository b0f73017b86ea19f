/*
 * Edits a tunnel's car queue through a column of pooled rows, where a row knows its car only by
 * position. Inspecting a tunnel selects position 0, matches the number of rows to the number of
 * cars, binds row i to car i and announces the first car. An edit changes the list, sets the
 * selected index, rebinds the rows and then announces the selected car. Clicks come back from a
 * row as a reference to itself, and the module reads its Id. Init must run before a tunnel is
 * inspected, as it creates the pool that supplies the rows.
 */
#include "tools/editor/le_cell_setting_tunnel_module.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "tools/editor/le_pulse.hpp"

namespace Velmora::LevelEditor {

namespace {

constexpr int kPoolCapacity = 10;
constexpr int kPoolMaxKept = 20;

}  // namespace

LE_TunnelCarCellView& LE_TunnelCarCellView::BindData(const std::shared_ptr<Velmora::CarContent>& car) {
  // The listener moves only when the car differs, so repeated refreshes do not add a second one.
  // The reset comes before the assignment because it must remove the listener from the old car.
  if (carContent_ != car) {
    ResetCellView();
    carContent_ = car;
    if (carContent_) {
      listener_ = MakeContentUpdatedListener<Velmora::CarContent>([this](Velmora::CarContent& changed) { UpdateVisual(changed); });
      carContent_->AddContentUpdatedListener(listener_);
    }
  }
  // Runs for an unchanged car too, so each refresh redraws the row; a null car leaves the row
  // unbound and undrawn.
  if (carContent_) UpdateVisual(*carContent_);
  return *this;
}

LE_TunnelCarCellView& LE_TunnelCarCellView::WithId(int id) {
  Id = id;
  if (carId != nullptr) carId->text = std::to_string(id);
  // The names follow the position: the button with suffix "Delete" in row 3 becomes "Car3Delete".
  // The tests find the buttons by these names.
  for (auto& [object, suffix] : namedButtons) object->SetName("Car" + std::to_string(id) + suffix);
  return *this;
}

void LE_TunnelCarCellView::SetSelected(bool selected) {
  if (selectedObj != nullptr) selectedObj->SetActive(selected);
  if (containerTransform == nullptr) return;
  // Each refresh that marks this row starts the pulse again, and rows that are not selected have
  // theirs stopped.
  if (selected) Pulse(*containerTransform, 1.1f, 0.15f, 0.15f);
  else StopPulse(*containerTransform);
}

void LE_TunnelCarCellView::UpdateVisual(const Velmora::CarContent& car) {
  if (carVisual != nullptr) carVisual->UpdateCar(car);
}

// Undoes BindData. It is reached from the pool's release and destroy actions and from both
// OnDestroy methods, so it may run more than once on a row; later calls find no car and no
// listener.
void LE_TunnelCarCellView::ResetCellView() {
  if (containerTransform != nullptr) engine::Tweens::KillTarget(*containerTransform);
  if (carContent_ && listener_) carContent_->RemoveContentUpdatedListener(listener_);
  carContent_.reset();
  listener_.reset();
}

void LE_TunnelCarCellView::OnClickMain() {
  if (tunnelModule != nullptr) tunnelModule->OnClickTunnelCarButton(*this);
}
void LE_TunnelCarCellView::OnClickDelete() {
  if (tunnelModule != nullptr) tunnelModule->OnClickDeleteCellView(*this);
}
void LE_TunnelCarCellView::OnClickMoveUp() {
  if (tunnelModule != nullptr) tunnelModule->OnClickMoveUpCellView(*this);
}
void LE_TunnelCarCellView::OnClickMoveDown() {
  if (tunnelModule != nullptr) tunnelModule->OnClickMoveDownCellView(*this);
}
void LE_TunnelCarCellView::OnClickAddAbove() {
  if (tunnelModule != nullptr) tunnelModule->OnClickAddAboveCellView(*this);
}
void LE_TunnelCarCellView::OnClickAddBelow() {
  if (tunnelModule != nullptr) tunnelModule->OnClickAddBelowCellView(*this);
}

void LE_CellSettingTunnelModule::Init() {
  engine::ObjectPool<LE_TunnelCarCellView>::Actions actions;
  actions.create = [this]() -> LE_TunnelCarCellView* {
    LE_TunnelCarCellView* row = engine::Instantiate(cellViewTemplate, cellViewPoolContainer);
    // The row needs this pointer to pass on its clicks; without it they do nothing.
    if (row != nullptr) row->tunnelModule = this;
    return row;
  };
  actions.onGet = [this](LE_TunnelCarCellView* row) {
    row->gameObject().SetParent(cellViewActiveContainer);
    row->gameObject().transform().localScale = {1, 1, 1};
    row->gameObject().SetActive(true);
    if (row->carVisual != nullptr) row->carVisual->Init();
    // Rows join at the end, so the place in activeCellViews_ is the queue position that RefreshAll
    // binds.
    activeCellViews_.push_back(row);
  };
  actions.onRelease = [this](LE_TunnelCarCellView* row) {
    // Unbinds first, so that a row waiting in the pool is not redrawn when its former car changes.
    row->ResetCellView();
    row->gameObject().SetParent(cellViewPoolContainer);
    row->gameObject().SetActive(false);
    std::erase(activeCellViews_, row);
  };
  actions.onDestroy = [](LE_TunnelCarCellView* row) {
    row->ResetCellView();
    engine::Destroy(&row->gameObject());
  };
  pool_.emplace(std::move(actions), true, kPoolCapacity, kPoolMaxKept);
}

void LE_CellSettingTunnelModule::OnDestroy() {
  // The cars are shared with the tunnel's content and can outlive this module, so the rows take
  // their listeners off them here.
  for (LE_TunnelCarCellView* row : activeCellViews_) row->ResetCellView();
}

// Looks the list up afresh on each call instead of storing a pointer. Null means that the tunnel
// is gone, has no content or has no queue; callers treat that as zero cars or do nothing.
CarList* LE_CellSettingTunnelModule::Queue() const {
  LE_TunnelCell* cell = tunnelCell_.get();
  if (cell == nullptr || !cell->CellContent()) return nullptr;
  std::optional<CarList>& queue = cell->CellContent()->CarQueue;
  return queue ? &*queue : nullptr;
}

void LE_CellSettingTunnelModule::OnInspectingCell(LE_TunnelCell* cell) {
  if (cell == nullptr) return;
  tunnelCell_ = cell;
  // Set before SyncRows, whose refresh marks the row at this index.
  currentCarButtonIndex_ = 0;
  SyncRows();
  if (const CarList* queue = Queue(); queue != nullptr && !queue->empty()) OnFocusCarContent.Invoke((*queue)[0]);
  UpdateCountTexts();
}

// Adds or releases rows at the end until there is one per car, then rebinds them all. Going from
// 25 cars to 2 releases 23 rows, last first, and rows 0 and 1 stay in place.
void LE_CellSettingTunnelModule::SyncRows() {
  const CarList* queue = Queue();
  const std::size_t cars = queue != nullptr ? queue->size() : 0;
  while (pool_ && activeCellViews_.size() < cars) {
    const std::size_t before = activeCellViews_.size();
    pool_->Get();
    if (activeCellViews_.size() == before) break;  // no row could be made
  }
  while (pool_ && activeCellViews_.size() > cars) pool_->Release(activeCellViews_.back());
  RefreshAll();
}

void LE_CellSettingTunnelModule::RefreshAll() {
  const CarList* queue = Queue();
  const std::size_t cars = queue != nullptr ? queue->size() : 0;
  // Binding by index is valid only with one row per car. With fewer rows activeCellViews_[i] would
  // run past its end, so a mismatch is logged and nothing is rebound.
  if (activeCellViews_.size() != cars) {
    engine::Log::Error("Mismatch between active cell views (visual) and car queue count (data)");
    return;
  }
  for (std::size_t i = 0; i < cars; ++i)
    activeCellViews_[i]->BindData((*queue)[i]).WithId(static_cast<int>(i)).SetSelected(static_cast<int>(i) == currentCarButtonIndex_);
}

void LE_CellSettingTunnelModule::Announce() {
  const CarList* queue = Queue();
  if (queue == nullptr || currentCarButtonIndex_ < 0 || currentCarButtonIndex_ >= static_cast<int>(queue->size())) return;
  OnFocusCarContent.Invoke((*queue)[static_cast<std::size_t>(currentCarButtonIndex_)]);
}

void LE_CellSettingTunnelModule::UpdateCountTexts() {
  const CarList* queue = Queue();
  if (carCountText != nullptr) carCountText->text = std::to_string(queue != nullptr ? queue->size() : 0) + " cars";
  if (LE_TunnelCell* cell = tunnelCell_.get()) cell->UpdateCarCountText();
}

void LE_CellSettingTunnelModule::OnClickTunnelCarButton(LE_TunnelCarCellView& row) {
  currentCarButtonIndex_ = row.Id;
  Announce();
  RefreshAll();
}

void LE_CellSettingTunnelModule::OnClickDeleteCellView(LE_TunnelCarCellView& row) {
  CarList* queue = Queue();
  // The position is copied now because the clicked row may itself be the one released below.
  const int p = row.Id;
  const int n = queue != nullptr ? static_cast<int>(queue->size()) : 0;
  if (p < 0 || p >= n || n <= 1) return;
  queue->erase(queue->begin() + p);
  // The last row goes, whichever was clicked, since the refresh rebinds by position: deleting
  // position 1 of (R, G, B) releases row 2, and row 1 then shows B. It must happen before
  // RefreshAll, which wants equal counts.
  if (pool_ && !activeCellViews_.empty()) pool_->Release(activeCellViews_.back());
  // The car before the deleted one is selected: deleting 3 selects 2, deleting 0 selects the new
  // head.
  currentCarButtonIndex_ = p == 0 ? 0 : p - 1;
  RefreshAll();
  Announce();
  UpdateCountTexts();
}

void LE_CellSettingTunnelModule::OnClickMoveUpCellView(LE_TunnelCarCellView& row) {
  CarList* queue = Queue();
  const int p = row.Id;
  // The size is made an int before 1 is subtracted, so an empty queue gives -1 and returns, where
  // an unsigned size would wrap. With 3 cars, position 2 has nothing after it and is refused.
  if (queue == nullptr || p < 0 || p >= static_cast<int>(queue->size()) - 1) return;
  std::swap((*queue)[static_cast<std::size_t>(p)], (*queue)[static_cast<std::size_t>(p + 1)]);
  // The selection follows the moved car, not the position.
  currentCarButtonIndex_ = p + 1;
  RefreshAll();
  Announce();
}

void LE_CellSettingTunnelModule::OnClickMoveDownCellView(LE_TunnelCarCellView& row) {
  CarList* queue = Queue();
  const int p = row.Id;
  if (queue == nullptr || p <= 0 || p >= static_cast<int>(queue->size())) return;
  std::swap((*queue)[static_cast<std::size_t>(p)], (*queue)[static_cast<std::size_t>(p - 1)]);
  currentCarButtonIndex_ = p - 1;
  RefreshAll();
  Announce();
}

void LE_CellSettingTunnelModule::Insert(int at) {
  LE_TunnelCell* cell = tunnelCell_.get();
  if (cell == nullptr || !cell->CellContent()) return;
  std::optional<CarList>& queue = cell->CellContent()->CarQueue;
  // Reads the content directly, not through Queue(), because a tunnel without a queue gets one
  // here.
  if (!queue) queue.emplace();
  // Position size() is allowed and appends: adding above row 2 of 3 gives 3, the end, while adding
  // below row 0 gives 0, a new head.
  at = std::clamp(at, 0, static_cast<int>(queue->size()));
  queue->insert(queue->begin() + at, CarContent().Default());
  currentCarButtonIndex_ = at;
  // SyncRows and not just RefreshAll, because the list is now one longer than the rows.
  SyncRows();
  Announce();
  UpdateCountTexts();
}

void LE_CellSettingTunnelModule::OnClickAddAboveCellView(LE_TunnelCarCellView& row) { Insert(row.Id + 1); }
void LE_CellSettingTunnelModule::OnClickAddBelowCellView(LE_TunnelCarCellView& row) { Insert(row.Id); }

void LE_CellSettingTunnelModule::OnClickPreviousButton() {
  const CarList* queue = Queue();
  if (queue == nullptr || queue->empty()) return;
  const int n = static_cast<int>(queue->size());
  // Goes towards the end of the queue and wraps: with 5 cars, 4 becomes 0. A single car stays at 0
  // but is announced again.
  currentCarButtonIndex_ = (currentCarButtonIndex_ + 1) % n;
  RefreshAll();
  Announce();
}

void LE_CellSettingTunnelModule::OnClickNextButton() {
  const CarList* queue = Queue();
  if (queue == nullptr || queue->empty()) return;
  const int n = static_cast<int>(queue->size());
  // Goes towards the head; n is added so that index 0 of 5 gives (5 + 0 - 1) % 5 = 4 and not a
  // negative remainder.
  currentCarButtonIndex_ = (n + currentCarButtonIndex_ - 1) % n;
  RefreshAll();
  Announce();
}

}  // namespace Velmora::LevelEditor
