#pragma once
// Car: one car on the board, on its way to the parking slots, parked or
// merging. It carries its level record, its parking state, its mechanics
// (pooled, handed back on release) and its look, and drives along waypoints.
// Cars are pooled by the CarFactory; the scene parts below are children the
// car template builds and the car owns through its object.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "game/gameplay/car_config.hpp"
#include "game/gameplay/car_direction.hpp"
#include "game/level/car_content.hpp"
#include "game/mechanics/have_mechanics.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

// The eyes: an idle animation shown while the car faces the player. The
// animator is a stand-in: its object, an enabled flag, the first layer's
// normalised time and how often the idle animation was started.
class CarVisualEye : public engine::Component {
 public:
  engine::GameObject* animator = nullptr;
  bool animatorEnabled = false;
  float normalizedTime = 0;
  int idleStarts = 0;

  void Init() { Hide(); }
  void Hide() {
    if (animator == nullptr) return;
    animatorEnabled = false;
    animator->SetActive(false);
  }
  // Starts the idle animation over unless it is already playing.
  void PlayIdle() {
    if (animator == nullptr) return;
    if (animator->activeSelf() && animatorEnabled && normalizedTime < 1) return;
    animator->SetActive(true);
    animatorEnabled = true;
    normalizedTime = 0;
    ++idleStarts;
  }
};

struct CarSmokeParent {
  CarDirection Direction = CarDirection::None;
  engine::GameObject* Parent = nullptr;
};

class Car : public engine::Component, public IHaveMechanics {
 public:
  // Raised by a mechanic of the car when it fires; the grid listens while the
  // car is on the board.
  MulticastEvent<Mechanic*> OnTriggerMechanicCallback;
  int ParkingSlotId = -1;
  std::shared_ptr<Velmora::CarContent> CarContent;  // shared with the level data
  CarState State = CarState::Standby;

  // Scene parts, set by the template.
  engine::GameObject* carVisualContainer = nullptr;
  engine::GameObject* mechanicHolder = nullptr;
  engine::SpriteRenderer* carSprite = nullptr;
  engine::SpriteRenderer* carGlow = nullptr;
  engine::GameObject* smokeParticle = nullptr;
  engine::SortingGroup* sortingGroup = nullptr;
  engine::GameObject* mysteriousBoxContainer = nullptr;
  std::vector<CarSmokeParent> carSmokeParents;
  float moveSpeed = 11;
  float moveSpeedInParking = 12;

  Velmora::ContentColor Color() const { return CarContent ? CarContent->Color : Velmora::ContentColor::None; }
  const Velmora::Gameplay::CarConfigData& CarConfigData() const { return carConfigData_; }
  Velmora::CellPosition CellPosition() const { return cellPosition_; }
  CarDirection Direction() const { return carDirection_; }
  bool CanMoveCarNow() const { return canMoveCarNow_; }
  CarVisualEye* VisualEye() const { return carVisualEye_.get(); }
  // The smoke's Euler X for its facing (the engine turns objects about Z only).
  float SmokeRotationX() const { return smokeRotationX_; }

  // Map order; empty when the car has no map.
  std::vector<Mechanic*> Mechanics() const override;
  void SetMechanics(std::vector<Mechanic*>) override {}  // a car's mechanics come from its content
  bool HasMechanicMap() const { return mechanicDictionary_.has_value(); }

  void Init(std::shared_ptr<Velmora::CarContent> carContent, const Velmora::Gameplay::CarConfigData& configData);
  // False while the movable flag is clear, or with the mechanic that blocks.
  bool CanMove(Mechanic*& blocking) const;
  bool CheckIfAnyMechanicBlockMove(Mechanic*& blocking) const;
  void AllowMoveCar(bool allow) { canMoveCarNow_ = allow; }
  void SetState(CarState state) { State = state; }
  void SetParkingSlotId(int id) { ParkingSlotId = id; }
  void SetCarInitialPosition(Velmora::CellPosition position) { cellPosition_ = position; }
  // Takes the mechanic's type out of the map; the mechanic itself is left alone.
  void RemoveMechanic(Mechanic* mechanic);
  void OnNeighborMoved();
  void OnCarMoved();

  // The look of a car that can or cannot reach the exit; a repeated answer
  // changes nothing.
  void SetCarCanMoveVisual(bool canMove);
  // Counts each time a car on the board (Standby) took or lost a can-move
  // look: the grid's pass looks at every car again only after it moved.
  static std::uint64_t LookEdits() { return lookEdits_; }
  void SetActiveGlow(bool active);
  engine::Tween PlayGlow(float endValue, float duration);
  void PlayMoveStuckAnimation();
  void SetActiveCarEye(bool active);
  void SetCarSpriteSortingOrder(int order);
  void SetMaskInteraction(engine::SpriteMaskInteraction mode);
  void SetActiveVisual(bool active);
  std::shared_ptr<Velmora::CarContent> GetCarContent() const { return CarContent; }

  // Drives over grid cells at moveSpeed; ends normally when cancelled before
  // a step and as cancelled (OperationCanceledException) during one.
  engine::Task<void> MoveAlongPath(std::vector<Velmora::CellPosition> cellPath,
                                   std::function<void(int)> onWaypointChanged, engine::CancellationToken cancellation);
  // Drives over world points at moveSpeedInParking.
  engine::Task<void> MoveAlongPath(std::vector<engine::Vector3> points, engine::CancellationToken cancellation);

  void UpdateCarDirection(engine::Vector3 current, std::optional<engine::Vector3> next);
  void UpdateCarSprite(CarDirection direction);
  void UpdateCarSmokePosition(CarDirection direction);
  void OnReleaseToPool();

 private:
  engine::Task<void> Drive(std::vector<engine::Vector3> points, float speed, std::function<void(int)> onWaypoint,
                           engine::CancellationToken cancellation);
  void InitMechanics(const std::shared_ptr<MechanicList>& contents);
  void InitCarVisualEye(const engine::Template<CarVisualEye>& eyeTemplate);
  void ResetMechanics();
  void RemoveDoneMechanics();
  void ForgetLook();

  Velmora::Gameplay::CarConfigData carConfigData_;
  Velmora::CellPosition cellPosition_;
  engine::Handle<CarVisualEye> carVisualEye_;
  std::string eyeTemplateName_;  // the template the eyes were made from
  // What SetCarCanMoveVisual last showed, while no other call of the car has
  // changed the sprite or the eyes since.
  std::optional<bool> canMoveLook_;
  static inline std::uint64_t lookEdits_ = 0;
  std::optional<std::vector<std::pair<Velmora::MechanicType, Mechanic*>>> mechanicDictionary_;
  CarDirection carDirection_ = CarDirection::Down;
  bool canMoveCarNow_ = true;
  float smokeRotationX_ = 0;
};

}  // namespace Velmora::Gameplay
