/*
 * Turns what happens on a running board into printed lines. Merges, taps, doors and the end of the
 * level arrive through events, whereas parked cars are found by comparing the slots after each
 * frame with those of the frame before. The owner therefore has to call AfterStep once per engine
 * step, or cars that settle in between are missed or named late.
 */
#include "cli/level_run_lines.hpp"

#include <algorithm>

#include "game/gameplay/board_text.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/cell.hpp"

using namespace Velmora::Gameplay;

const char* LevelRunLines::ReasonName(LoseReason reason) {
  switch (reason) {
    case LoseReason::NoMoreParkingSlot: return "NoMoreParkingSlot";
    case LoseReason::LaneBlockerDeadEnd: return "LaneBlockerDeadEnd";
    case LoseReason::None: return "None";
  }
  return "None";
}

std::string LevelRunLines::ColorName(Velmora::ContentColor color) {
  return std::string(1, BoardText::ColorLetter(color));
}

LevelRunLines::LevelRunLines(const GameplayScene& scene, Print print) : scene_(scene), print_(std::move(print)) {
  // One colour is printed for the whole merge, that of its first car; an empty list prints
  // nothing.
  mergeListener_ = scene_.parking->OnMergeCarsCallback.Add(
      std::function<void(const std::vector<Car*>&)>([this](const std::vector<Car*>& cars) {
        if (!cars.empty()) print_("merged " + ColorName(cars.front()->Color()));
      }));
  tapListener_ = scene_.gameplay->OnTapHandled.Add(std::function<void(Cell*, TapResult)>([this](Cell* cell, TapResult result) {
    tapHandled_ = true;
    print_("tap " + cell->Position().ToString() + " " + ToString(result));
  }));
  winListener_ = scene_.gameplay->OnWinLevel.Add(std::function<void()>([this] {
    result_ = "won";
    print_("won");
  }));
  loseListener_ = scene_.gameplay->OnLoseLevel.Add(std::function<void(LoseReason)>([this](LoseReason reason) {
    AfterStep();  // the car whose settling lost the level comes first
    result_ = std::string("lost ") + ReasonName(reason);
    print_(result_);
  }));
  mechanicLines_.emplace(print_);
  boosterLines_.emplace(print_);
  // This event is static and reports every locked area, so the door is named by its first cell. A
  // count that falls to 0 gives two lines, the number and then open.
  doorListener_ = LockedArea::OnDoorCountDown.Add(std::function<void(const LockedArea&)>([this](const LockedArea& area) {
    const std::string door = "door " + LockedArea::DoorCells(*area.Content()).front().ToString();
    print_(door + " " + std::to_string(area.BreakCount()));
    if (area.BreakCount() == 0) print_(door + " open");
  }));
}

LevelRunLines::~LevelRunLines() {
  LockedArea::OnDoorCountDown.Remove(doorListener_);
  scene_.parking->OnMergeCarsCallback.Remove(mergeListener_);
  scene_.gameplay->OnTapHandled.Remove(tapListener_);
  scene_.gameplay->OnWinLevel.Remove(winListener_);
  scene_.gameplay->OnLoseLevel.Remove(loseListener_);
}

// The flag is cleared before the tap and set by the tap listener. If it is still false after one
// step, nothing handled the tap, and that is said here.
void LevelRunLines::Tap(int x, int y, const std::function<void()>& step) {
  tapHandled_ = false;
  TapCell(scene_, {x, y});
  step();
  if (!tapHandled_) print_("tap " + Velmora::CellPosition{x, y}.ToString() + " ignored");
}

void LevelRunLines::Show() const {
  for (const auto& row : BoardText::Rows(*scene_.board.grid)) print_(row);
  for (const auto& line : BoardText::BorderLines(*scene_.board.grid)) print_(line);
  std::string slots = "slots:";
  for (const Car* car : scene_.parking->GetCarsInParkingSlot()) slots += " " + ColorName(car->Color());
  print_(slots);
  std::string bonus = "bonus:";
  for (const Car* car : scene_.parking->GetBonusCars()) bonus += " " + ColorName(car->Color());
  print_(bonus);
}

// Forgets the cars seen so far, so a car at rest afterwards is announced as newly parked.
void LevelRunLines::Reset() {
  resting_.clear();
  inSlots_.clear();
}

// A car that has come to rest in a slot, named with that slot: once per
// settle (a car that slides along settles again in its new slot). A car that
// settles and starts merging within one frame has left the slot list by the
// end of it: it is found in its merge.
void LevelRunLines::AfterStep() {
  const auto printParked = [this](const Car* car) {
    print_("parked " + ColorName(car->Color()) + " " + std::to_string(car->ParkingSlotId));
  };
  std::set<const Car*> merging;
  for (const auto& merge : scene_.parking->GetCurrentMergeTasks())
    for (const Car* car : merge->MergeCars()) {
      merging.insert(car);
      // Here inSlots_ still holds the previous frame. A car that was rolling into its slot in
      // frame 1 and is merging in frame 2 is in inSlots_ but not in resting_, so it is printed
      // now.
      if (!resting_.contains(car) && inSlots_.contains(car)) printParked(car);
    }
  std::set<const Car*> resting = merging;
  inSlots_.clear();
  for (const Car* car : scene_.parking->GetCarsInParkingSlot()) {
    inSlots_.insert(car);
    // A car on the move is left out of the new set, so it is printed again when it settles in
    // another slot.
    if (car->State != CarState::Settled) continue;
    resting.insert(car);
    if (!resting_.contains(car)) printParked(car);
  }
  // Replacing the whole set drops cars that have left the board. A second call within the same
  // frame finds the settled cars here and prints nothing twice.
  resting_ = std::move(resting);
}
