#include "game/boosters/shuffle_handler.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/boosters/booster_events.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/mechanics/mechanic.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Gameplay {

namespace {

constexpr float kLiftDuration = 0.3f;
constexpr float kGlideDuration = 0.5f;
constexpr float kDropDuration = 0.3f;

}  // namespace

ShuffleHandler::ShuffleHandler(GridManager* gridManager) : gridManager(gridManager) {}

bool ShuffleHandler::IsShuffleable(const Car* car) const {
  Mechanic* blocking = nullptr;
  if (car == nullptr || !car->CanMove(blocking)) return false;
  Cell* cell = nullptr;
  if (!gridManager->TryGetCell(car->CellPosition(), cell) || !cell->CanMoveCar()) return false;
  const auto* holder = dynamic_cast<const ICarAssignable*>(cell);
  if (holder == nullptr || holder->Car() != car) return false;
  Mechanic* chain = nullptr;
  return !car->TryGetMechanic(MechanicType::Chain, chain);
}

bool ShuffleHandler::CanShuffle() const {
  if (isShuffling || !gridManager) return false;
  int found = 0;
  for (const Car* car : gridManager->GetActiveCars())
    if (IsShuffleable(car) && ++found == 2) return true;
  return false;
}

engine::Task<bool> ShuffleHandler::Execute() {
  if (isShuffling || !gridManager) co_return false;
  isShuffling = true;
  const bool played = co_await Deal();
  isShuffling = false;
  co_return played;
}

engine::Task<bool> ShuffleHandler::Deal() {
  shuffleableCars.clear();
  originalPositions.clear();
  for (Car* car : gridManager->GetActiveCars())
    if (IsShuffleable(car)) {
      shuffleableCars.push_back(car);
      originalPositions.push_back(car->CellPosition());
    }
  const int count = static_cast<int>(shuffleableCars.size());
  if (count < 2) co_return false;
  for (int i = count - 1; i > 0; --i) std::swap(originalPositions[i], originalPositions[engine::Random::Range(0, i + 1)]);

  for (Car* car : shuffleableCars) {
    Cell* cell = nullptr;
    if (gridManager->TryGetCell(car->CellPosition(), cell))
      if (auto* holder = dynamic_cast<ICarAssignable*>(cell)) holder->RemoveCar();
  }
  for (int k = 0; k < count; ++k) {
    Cell* cell = nullptr;
    if (!gridManager->TryGetCell(originalPositions[k], cell)) continue;
    if (auto* holder = dynamic_cast<ICarAssignable*>(cell)) {
      Car* car = shuffleableCars[k];
      const CellPosition from = car->CellPosition();
      car->SetCarInitialPosition(originalPositions[k]);
      holder->AssignCar(car, false);
      if (!(from == originalPositions[k])) BoosterEvents::OnCarShuffled.Invoke(car->Color(), from, originalPositions[k]);
    }
  }

  // A level cleared mid-shuffle stops the tweens where they are; the grid
  // already holds every car in its new cell.
  ParkingSlotManager* parking = gridManager->parkingSlotManager;
  const engine::CancellationToken token = parking != nullptr ? parking->LevelCancellation() : engine::CancellationToken{};
  try {
    std::vector<engine::Task<void>> lifts;
    for (Car* car : shuffleableCars) {
      SetCarToTopLayer(car);
      engine::Transform& transform = car->transform();
      const engine::Vector3 local = transform.localPosition;
      lifts.push_back(engine::Tweens::LocalMove(transform, {local.x, local.y + liftupHeight, 0}, kLiftDuration)
                          .SetId(engine::TweenId(car))
                          .AwaitCompletion(token));
    }
    co_await engine::WhenAll(std::move(lifts));
    ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarShuffle);
    std::vector<engine::Task<void>> drops;
    for (Car* car : shuffleableCars) {
      engine::Sequence sequence = engine::Sequence::Create();
      sequence.Append(engine::Tweens::LocalMove(car->transform(), {0, liftupHeight, 0}, kGlideDuration));
      sequence.Append(engine::Tweens::LocalMove(car->transform(), {0, 0, 0}, kDropDuration).SetEase(engine::Ease::OutSine));
      sequence.SetId(engine::TweenId(car));
      sequence.OnComplete([car] { ResetCarLayer(car); });
      drops.push_back(sequence.AwaitCompletion(token));
    }
    gridManager->UpdateAllCarCanMoveVisual();
    co_await engine::WhenAll(std::move(drops));
  } catch (const engine::OperationCanceledException&) {
    co_return false;
  }
  co_return true;
}

void ShuffleHandler::SetCarToTopLayer(Car* car) {
  if (car->sortingGroup == nullptr) return;
  car->sortingGroup->SetEnabled(true);
  car->sortingGroup->SetSortingLayerName(TOP_LAYER);
}

void ShuffleHandler::ResetCarLayer(Car* car) {
  if (car->sortingGroup != nullptr) car->sortingGroup->SetEnabled(false);
}

}  // namespace Velmora::Gameplay
