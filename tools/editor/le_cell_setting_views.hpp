#pragma once
// The inspector's views of the cell types that have settings of their own:
// the wall view (its lane-blocker buttons), the curtain view (the curtain's
// colour and the car panel on its hidden car) and the tunnel view (its queue
// editor and the car panel on the queued car selected there). A road cell
// has no view: the inspector opens the car panel on it itself. Each view
// initialises once and hides what it holds when it hides.

#include <vector>

#include "engine/core/component.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_car_setting_view.hpp"
#include "tools/editor/le_cell_setting_tunnel_module.hpp"
#include "tools/editor/le_color_module.hpp"
#include "tools/editor/le_curtain_cell.hpp"
#include "tools/editor/le_mechanic_setting_view.hpp"
#include "tools/editor/le_tunnel_cell.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {

class LE_BaseCellSettingView : public engine::Component {
 public:
  virtual CellType Type() const = 0;
  virtual void Init() = 0;
  virtual void Hide() { gameObject().SetActive(false); }
  virtual void Show() { gameObject().SetActive(true); }
  // False when `cell` is not of the view's cell class.
  virtual bool Inspect(LE_Cell* cell) = 0;

 protected:
  bool isInited = false;
};

template <class TCell>
class LE_BaseCellSettingViewOf : public LE_BaseCellSettingView {
 public:
  bool Inspect(LE_Cell* cell) override {
    auto* typed = dynamic_cast<TCell*>(cell);
    if (typed == nullptr) return false;
    OnInspectingCell(typed);
    return true;
  }
  virtual void OnInspectingCell(TCell* cell) = 0;

 protected:
  engine::Handle<TCell> currentCell;
};

class LE_WallCellSettingView : public LE_BaseCellSettingViewOf<LE_WallCell> {
 public:
  LE_WallMechanicSettingView* wallMechanicSettingView = nullptr;

  CellType Type() const override { return CellType::Wall; }
  void Init() override;
  void OnInspectingCell(LE_WallCell* cell) override;
};

class LE_CurtainCellSettingView : public LE_BaseCellSettingViewOf<LE_CurtainCell> {
 public:
  std::shared_ptr<const LE_CurtainCellConfig> Config;  // the curtain colours offered
  LE_ColorModule* curtainColorModule = nullptr;
  LE_CarSettingView* carSettingView = nullptr;

  CellType Type() const override { return CellType::Curtain; }
  void Init() override;
  void Hide() override;
  void Show() override;
  void OnInspectingCell(LE_CurtainCell* cell) override;

 protected:
  void OnDestroy() override { StopFollowing(); }

 private:
  void InspectCurrent();
  void StopFollowing();
};

class LE_TunnelCellSettingView : public LE_BaseCellSettingViewOf<LE_TunnelCell> {
 public:
  LE_CarSettingView* carSettingView = nullptr;
  LE_CellSettingTunnelModule* tunnelModule = nullptr;

  CellType Type() const override { return CellType::Tunnel; }
  void Init() override;
  void Hide() override;
  void Show() override;
  void OnInspectingCell(LE_TunnelCell* cell) override;

 protected:
  void OnDestroy() override { StopListening(); }

 private:
  void StopListening();

  engine::Handle<LE_CellSettingTunnelModule> listened_;
  MulticastEvent<const std::shared_ptr<CarContent>&>::HandlerId focusListener_ = 0;
};

}  // namespace Velmora::LevelEditor
