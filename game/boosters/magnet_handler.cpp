#include "game/boosters/magnet_handler.hpp"

#include <algorithm>

#include "engine/tasks/when.hpp"
#include "engine/tween/tweens.hpp"
#include "game/boosters/booster_events.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/car_factory.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/mechanics/mechanic.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "game/ui/vfx_manager.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Gameplay {

namespace {

constexpr float kLiftDuration = 0.3f;
constexpr float kFlyDuration = 0.5f;
constexpr float kGrowScale = 1.1f;
constexpr float kGrowDuration = 0.2f;
const engine::Vector3 kMergeOffset{1.0f, MagnetHandler::INTERMEDIATE_HEIGHT_OFFSET, 0};

}  // namespace

MagnetHandler::MagnetHandler(GridManager* gridManager, ParkingSlotManager* parkingSlotManager)
    : gridManager(gridManager), parkingSlotManager(parkingSlotManager) {}

std::vector<ContentColor> MagnetHandler::GetUniqueColorsInParkingSlot() const {
  std::vector<ContentColor> colors;
  for (const Car* car : parkingSlotManager->GetCarsInParkingSlot())
    if (std::find(colors.begin(), colors.end(), car->Color()) == colors.end()) colors.push_back(car->Color());
  return colors;
}

std::vector<Car*> MagnetHandler::TakeableParkedCars(ContentColor color) const {
  std::vector<Car*> cars;
  for (Car* car : parkingSlotManager->GetCarsInParkingSlot())
    if (car->Color() == color && (car->State == CarState::Settled || car->State == CarState::Shifting))
      cars.push_back(car);
  return cars;
}

bool MagnetHandler::CanApplyMagnetForColor(ContentColor color) const {
  const std::vector<Car*>& parked = parkingSlotManager->GetCarsInParkingSlot();
  const auto parkedOfColor = std::count_if(parked.begin(), parked.end(), [&](const Car* car) { return car->Color() == color; });
  if (parkedOfColor >= MERGE_NUMBER) return false;  // such a triple merges on its own
  const int takeable = static_cast<int>(TakeableParkedCars(color).size());
  if (takeable == 0) return false;
  const int available = CountAvailableGridCars(color);
  return available > 0 && takeable + available >= MERGE_NUMBER;
}

bool MagnetHandler::CanApplyMagnet() const {
  if (isExecuting || !gridManager || !parkingSlotManager) return false;
  if (parkingSlotManager->GetCarsInParkingSlot().empty()) return false;
  const std::vector<ContentColor> colors = GetUniqueColorsInParkingSlot();
  return std::any_of(colors.begin(), colors.end(), [&](ContentColor color) { return CanApplyMagnetForColor(color); });
}

bool MagnetHandler::IsAvailableGridCar(const Car* car, ContentColor color) const {
  if (car == nullptr || car->Color() != color) return false;
  Mechanic* chain = nullptr;
  if (car->TryGetMechanic(MechanicType::Chain, chain)) return false;
  Cell* cell = nullptr;
  if (!gridManager->TryGetCell(car->CellPosition(), cell) || !cell->CanMoveCar()) return false;
  Mechanic* blocking = nullptr;
  if (car->CanMove(blocking)) return true;
  // A box opens when the magnet takes its car; any other hold keeps the car.
  return blocking != nullptr && blocking->MechanicType() == MechanicType::MysteriousBox;
}

int MagnetHandler::CountAvailableGridCars(ContentColor color) const {
  const std::vector<Car*>& cars = gridManager->GetActiveCars();
  return static_cast<int>(std::count_if(cars.begin(), cars.end(), [&](const Car* car) { return IsAvailableGridCar(car, color); }));
}

void MagnetHandler::FindAvailableGridCars(ContentColor color) {
  for (Car* car : gridManager->GetActiveCars())
    if (IsAvailableGridCar(car, color)) cachedCars.push_back(car);
}

void MagnetHandler::SelectCarsToMove(int needed) {
  for (Car* car : cachedCars) {
    if (static_cast<int>(selectedCarsToMove.size()) >= needed) break;
    selectedCarsToMove.push_back(car);
  }
}

engine::Task<bool> MagnetHandler::Execute() {
  if (isExecuting || !gridManager || !parkingSlotManager) co_return false;
  cachedCars.clear();
  selectedCarsToMove.clear();
  allCarsToMerge.clear();
  if (parkingSlotManager->GetCarsInParkingSlot().empty()) co_return false;
  const std::vector<ContentColor> colors = GetUniqueColorsInParkingSlot();
  const auto target =
      std::find_if(colors.begin(), colors.end(), [&](ContentColor color) { return CanApplyMagnetForColor(color); });
  if (target == colors.end()) co_return false;
  allCarsToMerge = TakeableParkedCars(*target);
  Car* anchor = allCarsToMerge.front();
  FindAvailableGridCars(*target);
  SelectCarsToMove(MERGE_NUMBER - static_cast<int>(allCarsToMerge.size()));
  allCarsToMerge.insert(allCarsToMerge.end(), selectedCarsToMove.begin(), selectedCarsToMove.end());
  if (selectedCarsToMove.empty() || static_cast<int>(allCarsToMerge.size()) < MERGE_NUMBER) co_return false;
  co_return co_await ExecuteMagnetMerge(anchor->transform().position() + kMergeOffset);
}

engine::Task<bool> MagnetHandler::ExecuteMagnetMerge(engine::Vector3 mergePosition) {
  isExecuting = true;
  // A level cleared in flight ends the merge where it is; the cars, by then
  // in neither the slots nor the board, go back to the factory from here.
  const engine::CancellationToken token = parkingSlotManager->LevelCancellation();
  RemoveCarsFromCurrentPositions();
  parkingSlotManager->RecalculateMoveTask();
  try {
    co_await AnimateAllCarsToMergePosition(mergePosition, token);
    co_await PerformDirectMerge(token);
  } catch (const engine::OperationCanceledException&) {
    if (GridManager* grid = gridManager.get(); grid != nullptr && grid->carFactory != nullptr)
      for (Car* car : allCarsToMerge) grid->carFactory->Release(car);
    isExecuting = false;
    co_return false;
  }
  isExecuting = false;
  co_return true;
}

void MagnetHandler::RemoveCarsFromCurrentPositions() {
  for (Car* car : allCarsToMerge) parkingSlotManager->CancelTaskForCar(car);
  std::vector<Car*>& parked = parkingSlotManager->GetCarsInParkingSlot();
  for (Car* car : allCarsToMerge) {
    car->SetActiveGlow(true);
    SetCarToTopLayer(car);
    if (const auto at = std::find(parked.begin(), parked.end(), car); at != parked.end())
      BoosterEvents::OnMagnetTookParkedCar.Invoke(car->Color(), static_cast<int>(at - parked.begin()));
    std::erase(parked, car);
  }
  for (Car* car : selectedCarsToMove) {
    BoosterEvents::OnMagnetPulledBoardCar.Invoke(car->Color(), car->CellPosition());
    Cell* cell = nullptr;
    if (!gridManager->TryGetCell(car->CellPosition(), cell)) continue;
    if (auto* holder = dynamic_cast<ICarAssignable*>(cell)) holder->RemoveCar();
    gridManager->OnCarMove(cell, car);
  }
  gridManager->UpdateAllCarCanMoveVisual();
}

engine::Task<void> MagnetHandler::AnimateAllCarsToMergePosition(engine::Vector3 mergePosition,
                                                                engine::CancellationToken token) {
  std::vector<engine::Task<void>> lifts;
  for (Car* car : allCarsToMerge) {
    car->SetState(CarState::Moving);
    engine::Tweens::Kill(engine::TweenId(car));
    engine::Transform& transform = car->transform();
    const engine::Vector3 local = transform.localPosition;
    lifts.push_back(engine::Tweens::LocalMove(transform, {local.x, local.y + INTERMEDIATE_HEIGHT_OFFSET, 0}, kLiftDuration)
                        .SetId(engine::TweenId(car))
                        .AwaitCompletion(token));
  }
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarShuffle);
  co_await engine::WhenAll(std::move(lifts));
  std::vector<engine::Task<void>> flights;
  for (Car* car : allCarsToMerge)
    flights.push_back(engine::Tweens::Move(car->transform(), mergePosition, kFlyDuration)
                          .SetEase(engine::Ease::InQuad)
                          .SetId(engine::TweenId(car))
                          .AwaitCompletion(token));
  co_await engine::WhenAll(std::move(flights));
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarMerge);
}

engine::Task<void> MagnetHandler::PerformDirectMerge(engine::CancellationToken token) {
  std::vector<engine::Task<void>> growths;
  for (Car* car : allCarsToMerge) {
    car->SetState(CarState::Merging);
    growths.push_back(engine::Tweens::Scale(car->transform(), kGrowScale, kGrowDuration)
                          .SetEase(engine::Ease::InBack)
                          .SetId(engine::TweenId(car))
                          .AwaitCompletion(token));
  }
  co_await engine::WhenAll(std::move(growths));
  const Car* first = allCarsToMerge.front();
  if (VFX::VFXManager::HasInstance())
    if (engine::ParticleSystem* effect = VFX::VFXManager::Instance()->GetMergeParticle(first->Color())) {
      effect->transform().SetPosition(first->transform().position());
      effect->Play();
    }
  // The grid hands the cars back to the factory and counts this as a merge
  // for the lane blockers and doors; no stars are collected.
  const std::vector<Car*> merged = allCarsToMerge;
  BoosterEvents::OnMagnetMerged.Invoke(first->Color());
  if (GridManager* grid = gridManager.get()) grid->OnMergeCars(merged);
}

void MagnetHandler::SetCarToTopLayer(Car* car) {
  if (car->sortingGroup == nullptr) return;
  car->sortingGroup->SetEnabled(true);
  car->sortingGroup->SetSortingLayerName(TOP_LAYER);
}

}  // namespace Velmora::Gameplay
