#pragma once
// LE_Cell: the view of one position of the editor grid. It holds that
// position's content record (LE_CellOf<T>, T the record's class), draws it,
// redraws when the record announces a change, and writes it back as a
// CellData. Its clickable surface is a UI button whose tap raises
// OnClickCellCallback. The grid creates and destroys the views; a view is
// built once, by InitDefault (a new or changed cell) or by Init (a loaded
// cell, which builds the default first), and never rebuilt.
// ICarParkable: a cell that can hold one car (road and curtain cells).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::LevelEditor {

class LE_LockedAreaVisual;

class ICarParkable {
 public:
  virtual ~ICarParkable() = default;
  std::function<void()> OnAssignCarCallback;
  virtual std::shared_ptr<CarContent> GetCarContent() const = 0;
};

class LE_Cell : public engine::Component {
 public:
  MulticastEvent<LE_Cell*> OnClickCellCallback;
  CellPosition Pos;
  int X = 0;
  int Y = 0;

  // Set by the template.
  engine::Button* button = nullptr;
  engine::Image* highlightImage = nullptr;
  engine::GameObject* selectedGo = nullptr;
  engine::Text* idText = nullptr;
  LE_LockedAreaVisual* LockedAreaVisual = nullptr;

  virtual CellType GetCellType() const = 0;
  virtual void InitDefault(int x, int y, bool focus);
  virtual void Init(const CellData& cellData);
  // None when the cell has nothing to write.
  virtual std::shared_ptr<CellData> GetCellData() const = 0;
  virtual void Select(bool value);
  // The board text's tokens of the mechanic widgets the cell draws ("" for none).
  virtual std::string WidgetToken() const { return {}; }
  bool IsSelected() const { return isSelected_; }
  // The highlight a locked area's editing puts on its cells.
  void SetActiveHighlightImage(bool active);
  void SetHighlightColor(engine::Color color);

  // The surface's tap.
  void OnClickCell() { OnClickCellCallback.Invoke(this); }

 protected:
  void OnDestroy() override;

 private:
  void OnToggleVisible(bool isVisible);

  bool isSelected_ = false;
  MulticastEvent<bool>::HandlerId toggleListener_ = 0;
};

template <class T>
class LE_CellOf : public LE_Cell {
  // Records that announce their changes (walls and curtains) are heard.
  static constexpr bool kHeard = std::is_base_of_v<ContentNotifier<T>, T>;

 public:
  const std::shared_ptr<T>& CellContent() const { return cellContent; }

  void InitDefault(int x, int y, bool focus) override {
    LE_Cell::InitDefault(x, y, false);
    cellContent = T().Default();
    OnContentUpdate(cellContent.get());
    Select(focus);
    Follow();
  }

  void Init(const CellData& cellData) override {
    LE_Cell::Init(cellData);
    cellContent = std::dynamic_pointer_cast<T>(cellData.Content);
    OnContentUpdate(cellContent.get());
    Follow();
  }

 protected:
  virtual void OnContentUpdate(T* /*content*/) {}

  void OnDestroy() override {
    LE_Cell::OnDestroy();
    StopHearing();
  }

  std::shared_ptr<T> cellContent;

 private:
  // The record shown now is heard; the one it replaced is dropped.
  void Follow() {
    if constexpr (kHeard) {
      StopHearing();
      heard_ = cellContent;
      if (!heard_) return;
      listener_ = MakeContentUpdatedListener<T>([this](T& content) { OnContentUpdate(&content); });
      heard_->AddContentUpdatedListener(listener_);
    }
  }
  void StopHearing() {
    if constexpr (kHeard)
      if (heard_ && listener_) heard_->RemoveContentUpdatedListener(listener_);
    heard_.reset();
  }

  std::shared_ptr<T> heard_;
  ContentUpdatedListener<T> listener_;
};

}  // namespace Velmora::LevelEditor
