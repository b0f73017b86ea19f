#pragma once
// LE_CellSettingTunnelModule: the queue editor of the inspected tunnel: one
// row per queued car (row i is queue position i, position 0 leaves first),
// each with its buttons: select, delete (a queue keeps at least one car),
// move up (towards the end of the queue), move down (towards its head), add
// above and add below (a new red car). The selected car is announced, and
// the tunnel view opens the car panel on it. Rows come from a pool that
// keeps at most 20 released rows. All edits change the tunnel's queue list
// in place.
// LE_TunnelCarCellView: one row: its position, its car drawn with its
// colour and mechanics, redrawn on each change of that car; the selected row
// pulses once.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object_pool.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/car_content.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_cell_setting_module.hpp"
#include "tools/editor/le_tunnel_cell.hpp"

namespace Velmora::LevelEditor {

class LE_CellSettingTunnelModule;

class LE_TunnelCarCellView : public engine::Component {
 public:
  int Id = 0;
  engine::Transform* containerTransform = nullptr;  // what pulses while selected
  engine::GameObject* selectedObj = nullptr;
  engine::Text* carId = nullptr;
  LE_Car* carVisual = nullptr;
  LE_CellSettingTunnelModule* tunnelModule = nullptr;
  // The buttons, renamed by the row's position ("Car0", "Car0Delete", ...).
  std::vector<std::pair<engine::GameObject*, std::string>> namedButtons;

  LE_TunnelCarCellView& BindData(const std::shared_ptr<CarContent>& car);
  LE_TunnelCarCellView& WithId(int id);
  void SetSelected(bool selected);
  void UpdateVisual(const CarContent& car);
  void ResetCellView();
  const std::shared_ptr<Velmora::CarContent>& Car() const { return carContent_; }
  bool IsSelected() const { return selectedObj != nullptr && selectedObj->activeSelf(); }

  void OnClickMain();
  void OnClickDelete();
  void OnClickMoveUp();
  void OnClickMoveDown();
  void OnClickAddAbove();
  void OnClickAddBelow();

 protected:
  void OnDestroy() override { ResetCellView(); }

 private:
  std::shared_ptr<Velmora::CarContent> carContent_;
  ContentUpdatedListener<Velmora::CarContent> listener_;
};

class LE_CellSettingTunnelModule : public LE_CellSettingModule {
 public:
  MulticastEvent<const std::shared_ptr<CarContent>&> OnFocusCarContent;
  engine::Template<LE_TunnelCarCellView> cellViewTemplate;
  engine::Text* carCountText = nullptr;
  engine::GameObject* cellViewPoolContainer = nullptr;
  engine::GameObject* cellViewActiveContainer = nullptr;

  void Init() override;
  void OnInspectingCell(LE_TunnelCell* cell);
  void OnClickTunnelCarButton(LE_TunnelCarCellView& row);
  void OnClickDeleteCellView(LE_TunnelCarCellView& row);
  void OnClickMoveUpCellView(LE_TunnelCarCellView& row);
  void OnClickMoveDownCellView(LE_TunnelCarCellView& row);
  void OnClickAddAboveCellView(LE_TunnelCarCellView& row);
  void OnClickAddBelowCellView(LE_TunnelCarCellView& row);
  void OnClickPreviousButton();
  void OnClickNextButton();

  int CurrentCarButtonIndex() const { return currentCarButtonIndex_; }
  const std::vector<LE_TunnelCarCellView*>& ActiveCellViews() const { return activeCellViews_; }
  int PooledCount() const { return pool_ ? pool_->CountInactive() : 0; }

 protected:
  void OnDestroy() override;

 private:
  CarList* Queue() const;
  void SyncRows();
  void RefreshAll();
  void Announce();
  void UpdateCountTexts();
  void Insert(int at);

  std::optional<engine::ObjectPool<LE_TunnelCarCellView>> pool_;
  std::vector<LE_TunnelCarCellView*> activeCellViews_;
  engine::Handle<LE_TunnelCell> tunnelCell_;
  int currentCarButtonIndex_ = 0;
};

}  // namespace Velmora::LevelEditor
