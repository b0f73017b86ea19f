#pragma once
// The cell family of the board. Cell keeps the level's own CellData record
// (shared, not copied) and answers the path finder with a fresh snapshot;
// CellOf<T> types the content; CellCarAssignable<T> holds at most one car,
// which stays a pooled object of the car factory (the cell only points at it).
// Cells are pooled by the CellFactory and parented by the grid.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/pathfinding_grid.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class Cell;
class ICarAssignable;
class IHaveMechanics;

// Hears a cell on the board whenever what its GetCellData answers may have
// changed (a car came or went, a curtain opened).
class CellWatcher {
 public:
  virtual ~CellWatcher() = default;
  virtual void OnCellChanged(Cell& cell) = 0;
};

class Cell : public engine::Component {
 public:
  const std::shared_ptr<Velmora::CellData>& CellData() const { return cellData; }
  Velmora::CellPosition Position() const { return cellData ? cellData->Pos : Velmora::CellPosition{}; }

  // Keeps the record and stands the cell at (X, Y, 0), one unit per cell.
  virtual void Init(std::shared_ptr<Velmora::CellData> data) {
    cellData = std::move(data);
    const auto pos = Position();
    transform().SetPosition({static_cast<float>(pos.X), static_cast<float>(pos.Y), 0});
  }
  // What the path finder sees now: a new record.
  virtual std::shared_ptr<Velmora::CellData> GetCellData() const = 0;
  // What the path finder makes of that record, without making one.
  virtual PathFinding::PathCell PathKind() const { return PathFinding::PathfindingGrid::KindOf(GetCellData().get()); }
  // Whether a tap may release this cell's car.
  virtual bool CanMoveCar() const = 0;
  virtual void OnNeighborMoved() {}
  virtual void OnReleaseToPool() {}
  virtual void OnCarMoved() {}
  // Set by the grid while the cell is on its board; null otherwise.
  void SetWatcher(CellWatcher* watcher) { watcher_ = watcher; }
  // The cell as a car holder or as a holder of mechanics, or null: the
  // board asks this of every cell, where a cross-cast would cost far more.
  virtual ICarAssignable* AsCarHolder() { return nullptr; }
  virtual const IHaveMechanics* AsMechanicHolder() const { return nullptr; }

 protected:
  void NotifyChanged() {
    if (watcher_ != nullptr) watcher_->OnCellChanged(*this);
  }

  std::shared_ptr<Velmora::CellData> cellData;

 private:
  CellWatcher* watcher_ = nullptr;
};

template <class T>
class CellOf : public Cell {
 public:
  using Cell::Init;
  void Init(std::shared_ptr<Velmora::CellData> data) override {
    Cell::Init(std::move(data));
    // T is final, so its exact type is the cast's whole test.
    static_assert(std::is_final_v<T>);
    const Velmora::CellContent* content = cellData ? cellData->Content.get() : nullptr;
    cellContent = content != nullptr && typeid(*content) == typeid(T) ? std::static_pointer_cast<T>(cellData->Content)
                                                                     : nullptr;
    Init(cellContent);
  }

 protected:
  virtual void Init(const std::shared_ptr<T>& content) = 0;
  std::shared_ptr<T> cellContent;
};

// A cell that holds at most one car.
class ICarAssignable {
 public:
  virtual ~ICarAssignable() = default;
  // Raised when the cell's car has left it (after the car was removed).
  virtual MulticastEvent<>& OnCarMovedCallback() = 0;
  virtual Velmora::Gameplay::Car* Car() const = 0;
  virtual void AssignCar(Velmora::Gameplay::Car* car, bool snapToPosition) = 0;
  virtual void RemoveCar() = 0;
  virtual bool CanAssignCar() const = 0;
};

template <class T>
class CellCarAssignable : public CellOf<T>, public ICarAssignable {
 public:
  // Where a held car stands; set by the template (the cell itself when unset).
  engine::GameObject* carHolder = nullptr;

  MulticastEvent<>& OnCarMovedCallback() override { return onCarMoved_; }
  Velmora::Gameplay::Car* Car() const override { return car_; }
  ICarAssignable* AsCarHolder() override { return this; }

  void AssignCar(Velmora::Gameplay::Car* car, bool snapToPosition) override {
    if (car_ != nullptr) {
      engine::Log::Warning("Attempting to assign a car to a cell that already has one!");
      return;
    }
    car_ = car;
    if (car == nullptr) return;
    this->NotifyChanged();
    car->gameObject().SetParent(carHolder != nullptr ? carHolder : &this->gameObject(), true);
    car->SetCarInitialPosition(this->Position());
    if (snapToPosition) car->transform().localPosition = {0, 0, 0};
  }
  // Forgets the car; its object stays where it is.
  void RemoveCar() override {
    if (car_ == nullptr) return;
    car_ = nullptr;
    this->NotifyChanged();
  }
  bool CanAssignCar() const override { return true; }
  bool CanMoveCar() const override { return true; }
  void OnCarMoved() override {
    if (onCarMoved_.HasHandlers()) onCarMoved_.Invoke();
  }
  void OnReleaseToPool() override {
    CellOf<T>::OnReleaseToPool();
    RemoveCar();
    onCarMoved_.Clear();
  }

 protected:
  std::shared_ptr<Velmora::CarContent> HeldCarContent() const {
    return car_ != nullptr ? car_->CarContent : nullptr;
  }

 private:
  Velmora::Gameplay::Car* car_ = nullptr;
  MulticastEvent<> onCarMoved_;
};

class ParkingCell : public CellCarAssignable<ParkingContent> {
 public:
  using Cell::Init;
  bool CanMoveCar() const override { return CellCarAssignable::CanMoveCar() && Car() != nullptr; }
  void OnNeighborMoved() override {
    if (Car() != nullptr) Car()->OnNeighborMoved();
  }
  // A road record with the held car's content; walkable only when empty.
  std::shared_ptr<Velmora::CellData> GetCellData() const override {
    return std::make_shared<Velmora::CellData>(Position(), std::make_shared<ParkingContent>(HeldCarContent()));
  }
  PathFinding::PathCell PathKind() const override {
    return HeldCarContent() != nullptr ? PathFinding::PathCell::ParkedCar : PathFinding::PathCell::Road;
  }

 protected:
  void Init(const std::shared_ptr<ParkingContent>&) override {}
};

}  // namespace Velmora::Gameplay
