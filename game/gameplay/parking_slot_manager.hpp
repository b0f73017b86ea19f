#pragma once
// ParkingSlotManager: the parking area. It owns the ordered list of parked
// cars (list index = the slot a car stands in or is heading for), the cars on
// the seven bonus positions, and the running insert, shift, merge and bonus
// tasks, re-planned from the list whenever it changes. A car gets its place
// when it is tapped, drives into its slot when it reaches the exit row; three
// settled cars of a colour merge and the cars behind them slide left once
// every merge has ended; seven settled cars with no triple lose the level.
// Cars belong to the car factory and are only referenced here; the manager
// owns its tasks (shared, since a running animation keeps its task alive).

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "engine/input/camera.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/car_color_counter.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/gameplay/merge_animation_config.hpp"
#include "game/gameplay/merge_task.hpp"
#include "game/gameplay/parking_slot.hpp"
#include "game/gameplay/parking_tasks.hpp"
#include "game/level/gameplay_config.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class Car;
class CarFactory;

// The parking plan of cars that must park together (a chain).
struct TryInsertResult {
  bool CanInsert = false;
  Velmora::Gameplay::CarCollectionAnalysisResult CarCollectionAnalysisResult;

  // The car's planned index, -1 when it is not in the plan.
  int GetInsertIndex(const Car* car) const { return CarCollectionAnalysisResult.GetInsertionIndex(car, -1); }
};

class ParkingSlotManager : public engine::Component {
 public:
  static constexpr int DEFAULT_MAX_CAPACITY = 7;
  static constexpr int DEFAULT_MERGE_NUMBER = 3;
  static constexpr int INVALID_INSERT_INDEX = -1;

  // Set in the scene.
  engine::Handle<engine::Camera> mainCamera;  // turns a merge point into a screen point
  std::shared_ptr<const GamePlayConfig> gameplayConfig;
  CarFactory* carFactory = nullptr;  // parked and bonus cars go back to it on Clear
  std::shared_ptr<const MergeAnimationConfig> mergeAnimationConfig;
  engine::SpriteRenderer* spriteRenderer = nullptr;  // the parking area's picture
  std::vector<ParkingSlot*> parkingSlots;            // slot i is entry i
  // The chapter's theme over the parking area and the board's background.
  engine::SpriteRenderer* chapterTheme = nullptr;
  engine::SpriteRenderer* chapterBgTheme = nullptr;

  MulticastEvent<LoseReason> OnLoseCallback;
  // The three cars of a merge, once its animation has finished.
  MulticastEvent<const std::vector<Car*>&> OnMergeCarsCallback;

  engine::SpriteRenderer* ParkingSlotSpriteView() const { return spriteRenderer; }

  engine::Task<void> InitializeAsync();

  // Whether the car may park now, and its place in the slot order.
  std::pair<bool, int> CanInsertCar(const Car* newCar);
  void Insert(Car* newCar, int index);
  void OnCarReachedExit(Car* car);
  TryInsertResult PrecalculatedInsertionData(const std::vector<Car*>& newCars);
  int GetRemainingSlotCount() const { return DEFAULT_MAX_CAPACITY - static_cast<int>(cars.size()); }
  int GetRemainingBonusSlotCount() const { return DEFAULT_MAX_CAPACITY - static_cast<int>(bonusCars.size()); }

  void RecalculateMoveTask();
  void CancelTaskForCar(const Car* car);
  void MoveCarsToBonus(const std::vector<Car*>& carsToMove);
  void ReturnBonusCarToMainSlot(Car* car);
  // Ends the level's parking state: cars back to the factory, every task
  // ended; running merges are stopped so that nothing of them reaches the
  // next level.
  void Clear();
  void UpdateChapterTheme();
  // Cancelled by the next Clear: moves toward the slots of this level (the
  // drive from the board to the exit row) take it so that none of them ends
  // in the next level.
  engine::CancellationToken LevelCancellation() const { return level_->Token(); }

  // The live lists (the boosters edit the parked list in place).
  std::vector<Car*>& GetCarsInParkingSlot() { return cars; }
  std::vector<Car*>& GetBonusCars() { return bonusCars; }
  const std::vector<std::shared_ptr<MergeTask>>& GetCurrentMergeTasks() const { return mergeTasks; }
  const std::vector<std::shared_ptr<InsertTask>>& GetCurrentInsertTasks() const { return insertTasks; }
  const std::vector<std::shared_ptr<ShiftTask>>& GetCurrentShiftTasks() const { return shiftTasks; }
  const std::vector<std::shared_ptr<BonusTask>>& GetCurrentBonusTasks() const { return bonusTasks; }

 protected:
  void OnDestroy() override;

 private:
  void OnBonusSlotClicked(int index);
  void RecalculateBonusCarPositions();
  void CreateInsertTask(Car* car, ParkingSlot* slot);
  void CreateShiftTask(Car* car, ParkingSlot* slot);
  void CreateBonusTask(Car* car, ParkingSlot* slot);
  static std::vector<engine::Vector3> GetPathToParkingSlot(const Car* car, const ParkingSlot* slot);
  void OnInsertTaskDispose(InsertTask* task);
  void OnShiftTaskDispose(ShiftTask* task);
  void OnBonusTaskDispose(BonusTask* task);
  void OnMergeComplete(MergeTask* task, const std::vector<Car*>& mergedCars);
  void OnMergeTaskDispose(MergeTask* task);
  void CalculateMergeTask();
  std::vector<std::vector<Car*>> FindMergeableGroups();
  void CheckLose();
  // The full-slots loss is raised once; it may be raised again only after
  // the parked cars have had room again (a continue freed slots).
  void RearmLoseWhenThereIsRoom();
  void ReleaseToFactory(Car* car);

  std::vector<Car*> cars;
  std::vector<Car*> bonusCars;
  std::vector<std::shared_ptr<InsertTask>> insertTasks;
  std::vector<std::shared_ptr<ShiftTask>> shiftTasks;
  std::vector<std::shared_ptr<MergeTask>> mergeTasks;
  std::vector<std::shared_ptr<BonusTask>> bonusTasks;
  CarColorCounter colorCounter;
  std::vector<engine::Handle<ParkingSlot>> subscribedSlots_;
  std::unique_ptr<engine::CancellationTokenSource> level_ = std::make_unique<engine::CancellationTokenSource>();
  bool busRegistered_ = false;
  bool loseRaised_ = false;
};

}  // namespace Velmora::Gameplay
