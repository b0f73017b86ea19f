#pragma once
// Mechanic: a small component riding on a car or standing on a wall cell that
// changes what may move and when. Mechanic<T> binds one to its content record.
// Instances come from the MechanicPool and go back to it; the car or wall that
// took one holds a plain pointer until it hands it back.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora::Gameplay {

class Car;

class Mechanic : public engine::Component {
 public:
  Velmora::Gameplay::Car* Car() const { return car_; }
  Velmora::CellPosition CellPosition() const { return cellPosition_; }

  virtual Velmora::MechanicType MechanicType() const = 0;
  virtual void SetMechanicType(Velmora::MechanicType type) = 0;
  virtual void Init(Velmora::Gameplay::Car* car, Velmora::CellPosition position,
                    std::shared_ptr<MechanicContent> mechanicContent) = 0;
  // Its own car has left its cell.
  virtual void OnCarMoved() = 0;
  // A car left one of the four cells beside its car.
  virtual void OnNeighborMoved() = 0;
  virtual bool IsBlockingMovement() const { return false; }
  // Nothing more to do on its car.
  virtual bool IsDone() const = 0;
  // Leaves the propeller-target registry when it is a target.
  virtual void OnReleaseToPool();

 protected:
  virtual void RegisterIfTriggerable();

  Velmora::Gameplay::Car* car_ = nullptr;
  Velmora::CellPosition cellPosition_;
};

template <class T>
class MechanicOf : public Mechanic {
 public:
  Velmora::MechanicType MechanicType() const override { return mechanicType_; }
  void SetMechanicType(Velmora::MechanicType type) override { mechanicType_ = type; }

  void Init(Velmora::Gameplay::Car* car, Velmora::CellPosition position,
            std::shared_ptr<MechanicContent> content) override {
    mechanicContent = std::dynamic_pointer_cast<T>(content);
    mechanicType_ = content ? content->MechanicType() : Velmora::MechanicType::None;
    car_ = car;
    cellPosition_ = position;
    transform().localPosition = {0, 0, 0};
    Init(mechanicContent);
    RegisterIfTriggerable();
  }

 protected:
  virtual void Init(const std::shared_ptr<T>& content) = 0;

  // The level's own record; mechanics change it in place.
  std::shared_ptr<T> mechanicContent;

 private:
  Velmora::MechanicType mechanicType_ = Velmora::MechanicType::None;
};

}  // namespace Velmora::Gameplay
