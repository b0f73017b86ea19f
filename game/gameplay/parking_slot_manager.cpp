/*
 * Turns the ordered list of parked cars into running animations. RecalculateMoveTask() compares a
 * car's index with the slot it stands in or drives to, and starts, redirects or ends tasks to
 * match. When an insert or shift task ends, its handler looks for triples and then for a loss;
 * when the last merge ends, the plan is made again. These handlers can run inside loops over the
 * same lists, so take care with indices and iterators around any Dispose() call.
 */
#include "game/gameplay/parking_slot_manager.hpp"

#include "game/gameplay/level_events.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/car_factory.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/audio_manager.hpp"

namespace Velmora::Gameplay {

namespace {

// Returns a shared copy, which keeps the task alive while its Dispose() has it erased from the
// very list searched here.
template <typename T>
std::shared_ptr<T> FirstTaskOf(const std::vector<std::shared_ptr<T>>& tasks, const Car* car) {
  for (const auto& task : tasks)
    if (task->car == car) return task;
  return nullptr;
}

// Tasks are appended to their lists, so searching from the back finds a car's newest one.
template <typename T>
std::shared_ptr<T> LastTaskOf(const std::vector<std::shared_ptr<T>>& tasks, const Car* car) {
  for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
    if ((*it)->car == car) return *it;
  return nullptr;
}

// Matches by address because the end handlers receive a raw pointer; a task no longer listed is
// ignored. The erase may drop the last reference the manager holds, so callers don't touch the
// task afterwards.
template <typename T>
void EraseTask(std::vector<std::shared_ptr<T>>& tasks, const T* task) {
  const auto found = std::find_if(tasks.begin(), tasks.end(), [task](const auto& t) { return t.get() == task; });
  if (found != tasks.end()) tasks.erase(found);
}

bool Contains(const std::vector<Car*>& list, const Car* car) {
  return std::find(list.begin(), list.end(), car) != list.end();
}

void Erase(std::vector<Car*>& list, const Car* car) {
  const auto found = std::find(list.begin(), list.end(), car);
  if (found != list.end()) list.erase(found);
}

}  // namespace

// May run again: the earlier subscriptions go first, so a tap is not reported twice. They are
// taken from the slots actually subscribed, since parkingSlots may have been edited in between.
engine::Task<void> ParkingSlotManager::InitializeAsync() {
  for (const auto& slot : subscribedSlots_)
    if (slot) slot->OnBonusSlotClicked.Remove(Listener(this, &ParkingSlotManager::OnBonusSlotClicked));
  subscribedSlots_.clear();
  for (std::size_t i = 0; i < parkingSlots.size(); ++i) {
    ParkingSlot* slot = parkingSlots[i];
    if (slot == nullptr) {
      engine::Log::Error("[ParkingSlotManager] Parking slot " + std::to_string(i) + " is missing");
      continue;
    }
    // The id equals the index in parkingSlots, and OnBonusSlotClicked() uses it directly as an
    // index into bonusCars. A missing slot leaves a gap in the ids and does not shift the later
    // ones.
    slot->Init(static_cast<int>(i));
    slot->OnBonusSlotClicked.Add(Listener(this, &ParkingSlotManager::OnBonusSlotClicked));
    subscribedSlots_.emplace_back(slot);
  }
  if (!busRegistered_) {
    ListenerManager::Instance().Register(ListenType::UpdateIngameChapterTheme,
                                         Listener(this, &ParkingSlotManager::UpdateChapterTheme));
    busRegistered_ = true;
  }
  UpdateChapterTheme();
  co_await engine::Yield();
}

void ParkingSlotManager::OnDestroy() {
  for (const auto& slot : subscribedSlots_)
    if (slot) slot->OnBonusSlotClicked.Remove(Listener(this, &ParkingSlotManager::OnBonusSlotClicked));
  subscribedSlots_.clear();
  if (busRegistered_)
    ListenerManager::Instance().Unregister(ListenType::UpdateIngameChapterTheme,
                                           Listener(this, &ParkingSlotManager::UpdateChapterTheme));
  busRegistered_ = false;
  // Running tasks outlive the component; none may call back into it.
  for (const auto& task : insertTasks) task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnInsertTaskDispose));
  for (const auto& task : shiftTasks) task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnShiftTaskDispose));
  for (const auto& task : bonusTasks) task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnBonusTaskDispose));
  for (const auto& task : mergeTasks) {
    task->OnMergeCompleteCallback.Remove(Listener(this, &ParkingSlotManager::OnMergeComplete));
    task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnMergeTaskDispose));
    task->Stop();
  }
  // These loops walk the live lists, which works because the handlers that would erase from them
  // were removed above. Clear() keeps its handlers and therefore walks copies.
  for (const auto& task : insertTasks) task->Dispose();
  for (const auto& task : shiftTasks) task->Dispose();
  for (const auto& task : bonusTasks) task->Dispose();
  insertTasks.clear();
  shiftTasks.clear();
  mergeTasks.clear();
  bonusTasks.clear();
}

std::pair<bool, int> ParkingSlotManager::CanInsertCar(const Car* newCar) {
  if (newCar == nullptr) {
    engine::Log::Error("[ParkingSlotManager] CanInsertCar: no car");
    return {false, INVALID_INSERT_INDEX};
  }
  // The limit applies to the effective count, not to the number of entries: RRRBGYP with the third
  // R still driving has seven entries but counts as four, so an eighth car is admitted.
  const CarAnalysisResult result = colorCounter.AnalyzeSingleCar(cars, newCar->Color(), DEFAULT_MERGE_NUMBER);
  if (result.EffectiveCount >= DEFAULT_MAX_CAPACITY) return {false, INVALID_INSERT_INDEX};
  return {true, result.InsertionIndex};
}

// Changes the list and starts nothing. The cars behind keep their slots until the next
// RecalculateMoveTask(), normally when the new car reaches the exit row.
void ParkingSlotManager::Insert(Car* newCar, int index) {
  if (newCar == nullptr) {
    engine::Log::Error("[ParkingSlotManager] Insert: no car");
    return;
  }
  if (Contains(cars, newCar)) {
    engine::Log::Error("[ParkingSlotManager] Insert: the car is already parked");
    return;
  }
  // An index equal to the size is valid and appends. With four cars parked, -1 or 5 is logged and
  // appends too.
  if (index < 0 || index > static_cast<int>(cars.size())) {
    engine::Log::Error("[ParkingSlotManager] Insert: index " + std::to_string(index) + " outside 0.." +
                       std::to_string(cars.size()) + "; the car goes to the end");
    index = static_cast<int>(cars.size());
  }
  cars.insert(cars.begin() + index, newCar);
}

void ParkingSlotManager::OnCarReachedExit(Car* car) {
  if (car == nullptr) return;
  // The state must change before the replanning, which creates insert tasks for Inserting cars and
  // passes over a car that is still Moving.
  car->SetState(CarState::Inserting);
  RecalculateMoveTask();
}

TryInsertResult ParkingSlotManager::PrecalculatedInsertionData(const std::vector<Car*>& newCars) {
  std::vector<Car*> valid;
  valid.reserve(newCars.size());
  for (Car* car : newCars)
    if (car != nullptr) valid.push_back(car);
  TryInsertResult result;
  result.CarCollectionAnalysisResult = colorCounter.AnalyzeMultipleCar(cars, valid, DEFAULT_MERGE_NUMBER);
  // An effective count of 7 is accepted here, while CanInsertCar() refuses at 7.
  result.CanInsert = result.CarCollectionAnalysisResult.EffectiveCount < DEFAULT_MAX_CAPACITY + 1;
  return result;
}

// Makes the tasks agree with the rule that car i belongs in slot i. Cars in states without a case,
// such as Moving, get no task but still hold their index, so the cars behind them already make
// room. If B stands in slot 2 and a third R was inserted before it, B is now at index 3 and shifts
// there.
void ParkingSlotManager::RecalculateMoveTask() {
  RearmLoseWhenThereIsRoom();
  // Task ends run inside this pass and may shorten the list: re-read its size.
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // An entry without a slot waits at the exit row until an earlier one leaves.
    if (i >= parkingSlots.size()) break;
    ParkingSlot* slot = parkingSlots[i];
    if (slot == nullptr) continue;
    Car* car = cars[i];
    const int target = static_cast<int>(i);
    switch (car->State) {
      case CarState::Shifting:
      case CarState::Settled: {
        // An insert task can still be listed for a car that has left the Inserting state; when it
        // aims at another slot it is ended before the shift is planned.
        if (auto insert = FirstTaskOf(insertTasks, car); insert && insert->TargetIndex != target) insert->Dispose();
        // A running shift is redirected, not replaced, so the car keeps a single task. A car that
        // already stands in its slot gets none.
        if (auto shift = FirstTaskOf(shiftTasks, car)) {
          if (shift->TargetIndex != target) shift->UpdateTask(slot, car);
        } else if (car->ParkingSlotId != slot->Id) {
          CreateShiftTask(car, slot);
        }
        break;
      }
      case CarState::Inserting: {
        if (auto insert = FirstTaskOf(insertTasks, car)) {
          // The path is measured again from where the car is now, because its place in the list
          // may change in the middle of the drive.
          if (insert->TargetIndex != target) insert->UpdateTask(slot, car, GetPathToParkingSlot(car, slot));
        } else {
          CreateInsertTask(car, slot);
        }
        break;
      }
      default:
        break;
    }
  }
}

// Goes straight down or up to the entry's height, sideways to the entry, then into the slot. With
// the layout of CreateParkingArea() under a parent at the origin, a car at (0, 0) bound for slot 5
// gets (0, -2), (2, -2), (2, -3). A slot without anchors stands in for them with its own position.
std::vector<engine::Vector3> ParkingSlotManager::GetPathToParkingSlot(const Car* car, const ParkingSlot* slot) {
  const engine::Vector3 from = car->transform().position();
  const engine::Vector3 entry = slot->entry != nullptr ? slot->entry->transform().position() : slot->transform().position();
  const engine::Vector3 park = slot->main != nullptr ? slot->main->transform().position() : slot->transform().position();
  return {{from.x, entry.y, 0}, entry, park};
}

void ParkingSlotManager::CreateInsertTask(Car* car, ParkingSlot* slot) {
  auto task = InsertTask::Create(slot, car, GetPathToParkingSlot(car, slot));
  // This handler takes the task out of the list again. Without it a later pass would find the
  // finished task and try to redirect it where a new one is needed.
  task->OnDispose.Add(Listener(this, &ParkingSlotManager::OnInsertTaskDispose));
  insertTasks.push_back(std::move(task));
}

void ParkingSlotManager::CreateShiftTask(Car* car, ParkingSlot* slot) {
  auto task = ShiftTask::Create(slot, car);
  task->OnDispose.Add(Listener(this, &ParkingSlotManager::OnShiftTaskDispose));
  shiftTasks.push_back(std::move(task));
}

void ParkingSlotManager::CreateBonusTask(Car* car, ParkingSlot* slot) {
  auto task = BonusTask::Create(slot, car);
  task->OnDispose.Add(Listener(this, &ParkingSlotManager::OnBonusTaskDispose));
  bonusTasks.push_back(std::move(task));
}

// Covers insert and shift tasks; bonus and merge tasks run on. Ending a task runs its end handler,
// so this call can itself start a merge or raise the loss.
void ParkingSlotManager::CancelTaskForCar(const Car* car) {
  if (car == nullptr) return;
  if (auto insert = LastTaskOf(insertTasks, car)) insert->Dispose();
  if (auto shift = LastTaskOf(shiftTasks, car)) shift->Dispose();
}

void ParkingSlotManager::OnInsertTaskDispose(InsertTask* task) {
  task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnInsertTaskDispose));
  EraseTask(insertTasks, task);
  // Merges are looked for before the loss, so that a triple completed by the seventh car leaves
  // first: RRBBGG with a third R becomes BBGG, and no loss is raised.
  CalculateMergeTask();
  CheckLose();
}

void ParkingSlotManager::OnShiftTaskDispose(ShiftTask* task) {
  task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnShiftTaskDispose));
  EraseTask(shiftTasks, task);
  CalculateMergeTask();
  CheckLose();
}

// Bonus cars are not in the parked list, so their arrival calls for neither a merge search nor a
// lose check.
void ParkingSlotManager::OnBonusTaskDispose(BonusTask* task) {
  task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnBonusTaskDispose));
  EraseTask(bonusTasks, task);
}

// Removes the groups from the parked list as it finds them, so a car cannot be picked for a second
// merge and new insertions are planned without it.
std::vector<std::vector<Car*>> ParkingSlotManager::FindMergeableGroups() {
  std::vector<std::vector<Car*>> groups;
  // Per colour, the settled cars seen since its last group. Only settled cars
  // merge: a car still driving into its slot is passed over even when it
  // stands between two settled cars of its colour.
  std::vector<std::pair<ContentColor, std::vector<Car*>>> settled;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    Car* car = cars[i];
    if (car->State != CarState::Settled) continue;
    auto entry = std::find_if(settled.begin(), settled.end(), [car](const auto& e) { return e.first == car->Color(); });
    if (entry == settled.end()) entry = settled.insert(settled.end(), {car->Color(), {}});
    entry->second.push_back(car);
    if (static_cast<int>(entry->second.size()) < DEFAULT_MERGE_NUMBER) continue;
    // The completing car first, then the ones before it.
    std::vector<Car*> group(entry->second.rbegin(), entry->second.rend());
    // With RRRBBB all settled, the third R is found at index 2 and the list shrinks to BBB. The
    // scan goes on at index 3, past the end, so the three B wait for a later search.
    for (const Car* member : group) Erase(cars, member);
    groups.push_back(std::move(group));
    entry->second.clear();
    // The scan goes on at the next index of the shortened list; the entries
    // that moved down into the gap are looked at when the next task ends.
  }
  return groups;
}

void ParkingSlotManager::CalculateMergeTask() {
  for (std::vector<Car*>& group : FindMergeableGroups()) {
    auto task = std::make_shared<MergeTask>(mergeAnimationConfig, gameplayConfig, mainCamera);
    task->OnMergeCompleteCallback.Add(Listener(this, &ParkingSlotManager::OnMergeComplete));
    task->OnDispose.Add(Listener(this, &ParkingSlotManager::OnMergeTaskDispose));
    // The task is listed and its handlers are set before PerformMerge() is called, so that an
    // early end would find both in place.
    mergeTasks.push_back(task);
    task->PerformMerge(std::move(group)).Forget();
  }
}

// Removing the handler first limits a merge to one report. The task stays listed until
// OnMergeTaskDispose(), so the report itself closes no gap.
void ParkingSlotManager::OnMergeComplete(MergeTask* task, const std::vector<Car*>& mergedCars) {
  task->OnMergeCompleteCallback.Remove(Listener(this, &ParkingSlotManager::OnMergeComplete));
  OnMergeCarsCallback.Invoke(mergedCars);
}

void ParkingSlotManager::OnMergeTaskDispose(MergeTask* task) {
  task->OnMergeCompleteCallback.Remove(Listener(this, &ParkingSlotManager::OnMergeComplete));
  task->OnDispose.Remove(Listener(this, &ParkingSlotManager::OnMergeTaskDispose));
  EraseTask(mergeTasks, task);
  // Of two merges running together, the first to end plans nothing here and the second closes the
  // gaps of both. A car reaching the exit row in the meantime replans earlier.
  if (mergeTasks.empty()) RecalculateMoveTask();
}

void ParkingSlotManager::CheckLose() {
  RearmLoseWhenThereIsRoom();
  // One car that is not yet Settled postpones the verdict; the end of its own insert or shift
  // brings the check back.
  for (const Car* car : cars)
    if (car->State != CarState::Settled) return;
  if (loseRaised_) return;
  if (colorCounter.CountAllCars(cars, DEFAULT_MERGE_NUMBER) < DEFAULT_MAX_CAPACITY) return;
  // Set before the listeners run, since one of them may call back into the manager and reach this
  // check again.
  loseRaised_ = true;
  OnLoseCallback.Invoke(LoseReason::NoMoreParkingSlot);
}

// Seven cars that lost stay latched while the count is 7. Moving three of them to the bonus
// positions leaves 4, which allows the next full row to lose again.
void ParkingSlotManager::RearmLoseWhenThereIsRoom() {
  if (loseRaised_ && colorCounter.CountAllCars(cars, DEFAULT_MERGE_NUMBER) < DEFAULT_MAX_CAPACITY) loseRaised_ = false;
}

// Pass a separate list, not the one from GetCarsInParkingSlot(): each moved car is erased from
// that one inside this loop.
void ParkingSlotManager::MoveCarsToBonus(const std::vector<Car*>& carsToMove) {
  if (carsToMove.empty()) return;
  for (Car* car : carsToMove) {
    if (car == nullptr || Contains(bonusCars, car)) continue;
    CancelTaskForCar(car);
    Erase(cars, car);
    car->UpdateCarSprite(CarDirection::Down);
    bonusCars.push_back(car);
    // The new car takes the position behind the last bonus car. One beyond the seventh is listed
    // without a task and gets its move from RecalculateBonusCarPositions() once it has come
    // forward.
    const std::size_t n = bonusCars.size() - 1;
    if (n < static_cast<std::size_t>(DEFAULT_MAX_CAPACITY) && n < parkingSlots.size() && parkingSlots[n] != nullptr)
      CreateBonusTask(car, parkingSlots[n]);
  }
  RecalculateMoveTask();
}

void ParkingSlotManager::OnBonusSlotClicked(int index) {
  // With two bonus cars, taps on positions 0 and 1 count; a tap on an empty position ends here.
  if (index < 0 || index >= static_cast<int>(bonusCars.size())) return;
  ReturnBonusCarToMainSlot(bonusCars[static_cast<std::size_t>(index)]);
}

void ParkingSlotManager::ReturnBonusCarToMainSlot(Car* car) {
  if (car == nullptr || !Contains(bonusCars, car)) return;
  // Counts entries, unlike CanInsertCar(): a triple whose last car is still driving takes up three
  // of the seven here.
  if (static_cast<int>(cars.size()) >= DEFAULT_MAX_CAPACITY) return;
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::CarTap);
  // A car still moving up to its bonus position stops there first: its move
  // would otherwise end the slide into the slots on the way.
  if (auto running = FirstTaskOf(bonusTasks, car)) running->Dispose();
  Erase(bonusCars, car);
  RecalculateBonusCarPositions();
  const auto [admitted, index] = CanInsertCar(car);
  // With at most six entries the rule always admits the car.
  Insert(car, admitted ? index : static_cast<int>(cars.size()));
  // A car that had settled on its bonus position has a ParkingSlotId of -1, which matches no slot,
  // so this pass gives it a shift, not an insert.
  RecalculateMoveTask();
  if (bonusCars.empty() && GridManager::HasInstance() && GridManager::Instance()->GetActiveCars().empty())
    GridManager::Instance()->FireLastCarMovedSignal();
}

void ParkingSlotManager::RecalculateBonusCarPositions() {
  for (std::size_t j = 0; j < bonusCars.size(); ++j) {
    if (j >= static_cast<std::size_t>(DEFAULT_MAX_CAPACITY) || j >= parkingSlots.size()) break;
    ParkingSlot* slot = parkingSlots[j];
    if (slot == nullptr) continue;
    Car* car = bonusCars[j];
    engine::GameObject* anchor = slot->bonus != nullptr ? slot->bonus : &slot->gameObject();
    // A car under its anchor needs no move. When the first of three bonus cars leaves, the other
    // two have the wrong parent and each moves one position to the left.
    if (car->gameObject().parent() == anchor) continue;
    if (auto running = FirstTaskOf(bonusTasks, car)) running->Dispose();
    CreateBonusTask(car, slot);
  }
}

void ParkingSlotManager::ReleaseToFactory(Car* car) {
  CarFactory* factory = carFactory != nullptr ? carFactory : CarFactory::Instance();
  if (factory == nullptr) {
    engine::Log::Error("[ParkingSlotManager] No car factory to take the cars back");
    return;
  }
  factory->Release(car);
}

void ParkingSlotManager::Clear() {
  // The lists are emptied first, so the merge search and the lose check that
  // the task ends run below find nothing to do.
  std::vector<Car*> parked;
  std::vector<Car*> bonus;
  parked.swap(cars);
  bonus.swap(bonusCars);
  loseRaised_ = false;
  // Ends the moves still bound for this level's slots. The fresh source gives tokens taken from
  // now on an uncancelled start.
  level_->Cancel();
  level_ = std::make_unique<engine::CancellationTokenSource>();

  // Each end handler erases its task from the live list, so a copy is walked; it also keeps the
  // tasks alive until the loop is over.
  const auto inserts = insertTasks;
  for (const auto& task : inserts) task->Dispose();
  const auto shifts = shiftTasks;
  for (const auto& task : shifts) task->Dispose();
  // A merge still animating is stopped; its cars have not reached the grid
  // yet, so they go back to the factory with the parked ones.
  const auto merges = mergeTasks;
  for (const auto& task : merges) {
    // Cars already reported were handed to the merge listeners. Releasing them here as well would
    // return them to the factory twice.
    const bool reported = task->HasReportedCars();
    task->Stop();
    if (!reported)
      for (Car* car : task->MergeCars()) parked.push_back(car);
    task->Dispose();
  }
  const auto bonuses = bonusTasks;
  for (const auto& task : bonuses) task->Dispose();

  insertTasks.clear();
  shiftTasks.clear();
  mergeTasks.clear();
  bonusTasks.clear();

  // Released after the task loops, so that no task of this level is still moving a car the factory
  // may hand out again.
  for (Car* car : parked) ReleaseToFactory(car);
  for (Car* car : bonus) ReleaseToFactory(car);
}

// Without a query, or with no theme in use, the sprites keep what they show.
void ParkingSlotManager::UpdateChapterTheme() {
  if (!LevelQueries::ChapterThemeInUse) return;
  const std::optional<ChapterTheme> theme = LevelQueries::ChapterThemeInUse();
  if (!theme) return;
  if (chapterTheme != nullptr) chapterTheme->sprite = theme->inGame;
  if (chapterBgTheme != nullptr) chapterBgTheme->sprite = theme->background;
}

}  // namespace Velmora::Gameplay
