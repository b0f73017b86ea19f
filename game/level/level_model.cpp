/*
 * Implements the records a level is made of: mechanics, cars, cell contents, locked areas and the
 * level itself. Default builds a fresh record with starting values and Clone builds a second
 * record from the current ones. The update methods change a record in place, so pointers to it
 * stay good, and notify its listeners after the fields are set. How deep a copy goes differs by
 * type: cars share their mechanic list, a tunnel clones its queued cars, and a level shares its
 * cells.
 */
#include <algorithm>

#include "game/level/car_content.hpp"
#include "game/level/cell_content.hpp"
#include "game/level/level_data.hpp"
#include "game/level/map_item.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora {

// Mechanic records.

std::shared_ptr<MysteriousBoxContent> MysteriousBoxContent::Default() const {
  return std::make_shared<MysteriousBoxContent>(1);
}
std::shared_ptr<MysteriousBoxContent> MysteriousBoxContent::Clone() const {
  return std::make_shared<MysteriousBoxContent>(BreakCount);
}
// Listeners run after the assignment and therefore read the new value.
void MysteriousBoxContent::UpdateContent(const MysteriousBoxContent& other) {
  BreakCount = other.BreakCount;
  NotifyContentUpdated();
}

std::shared_ptr<KeyContent> KeyContent::Default() const { return std::make_shared<KeyContent>(ContentColor::Red); }
std::shared_ptr<KeyContent> KeyContent::Clone() const { return std::make_shared<KeyContent>(Color); }
void KeyContent::UpdateContent(const KeyContent& other) {
  Color = other.Color;
  NotifyContentUpdated();
}

std::shared_ptr<RocketContent> RocketContent::Default() const {
  return std::make_shared<RocketContent>(RocketType::Cross);
}

std::shared_ptr<BombContent> BombContent::Default() const { return std::make_shared<BombContent>(3); }
std::shared_ptr<BombContent> BombContent::Clone() const { return std::make_shared<BombContent>(Range); }

std::shared_ptr<PropellerContent> PropellerContent::Default() const { return std::make_shared<PropellerContent>(); }
std::shared_ptr<PropellerContent> PropellerContent::Clone() const { return std::make_shared<PropellerContent>(); }
// There is no value to copy, but listeners are still told.
void PropellerContent::UpdateContent(const PropellerContent&) { NotifyContentUpdated(); }

std::shared_ptr<MagnetContent> MagnetContent::Default() const { return std::make_shared<MagnetContent>(); }
std::shared_ptr<MagnetContent> MagnetContent::Clone() const { return std::make_shared<MagnetContent>(); }

std::shared_ptr<MysteriousSkinContent> MysteriousSkinContent::Default() const {
  return std::make_shared<MysteriousSkinContent>();
}
std::shared_ptr<MysteriousSkinContent> MysteriousSkinContent::Clone() const {
  return std::make_shared<MysteriousSkinContent>();
}

std::shared_ptr<ChainContent> ChainContent::Default() const { return std::make_shared<ChainContent>(-1); }
std::shared_ptr<ChainContent> ChainContent::Clone() const { return std::make_shared<ChainContent>(ChainId); }
void ChainContent::UpdateContent(const ChainContent&) { NotifyContentUpdated(); }

std::shared_ptr<LaneBlockerBasicContent> LaneBlockerBasicContent::Default() const {
  return std::make_shared<LaneBlockerBasicContent>(ContentDirection::Right, 1, LaneBlockerState::Close);
}
// BlockerState is not copied: a closed blocker updated from an open one stays closed.
void LaneBlockerBasicContent::UpdateContent(const LaneBlockerBasicContent& other) {
  ContentDirection = other.ContentDirection;
  BlockRange = other.BlockRange;
  NotifyContentUpdated();
}

std::shared_ptr<LaneBlockerBreakContent> LaneBlockerBreakContent::Default() const {
  return std::make_shared<LaneBlockerBreakContent>(ContentDirection::Right, 1, 0);
}
void LaneBlockerBreakContent::UpdateContent(const LaneBlockerBreakContent& other) {
  ContentDirection = other.ContentDirection;
  BlockRange = other.BlockRange;
  BreakCount = other.BreakCount;
  NotifyContentUpdated();
}

// Adds, replaces or removes the entry whose type matches the record's; its values play no part, so
// a key of one colour replaces or removes a key of another. The list is passed by reference
// because a missing one is created here, even when the record is null or there is nothing to
// remove. Cars that share the list all see the change.
void UpdateMechanicList(std::shared_ptr<MechanicList>& list, const std::shared_ptr<MechanicContent>& record,
                        bool isUpdate) {
  if (!list) list = std::make_shared<MechanicList>();
  if (!record) return;
  const auto type = record->MechanicType();
  // Null entries are stepped over, not removed.
  const auto found = std::find_if(list->begin(), list->end(),
                                  [type](const auto& entry) { return entry && entry->MechanicType() == type; });
  if (found != list->end()) {
    // Replacing at the same index keeps the order: a new key put into key, chain gives key, chain
    // again.
    if (isUpdate) {
      *found = record;
    } else {
      list->erase(found);
    }
  } else if (isUpdate) {
    list->push_back(record);
  }
}

// Cars.

std::shared_ptr<CarContent> CarContent::Default() const {
  return std::make_shared<CarContent>(ContentColor::Red, nullptr);
}
// The clone shares the mechanic list, so a later UpdateMechanic on either car shows in both. With
// a null list nothing is shared, and each car gets its own list on its first update.
std::shared_ptr<CarContent> CarContent::Clone() const { return std::make_shared<CarContent>(Color, Mechanics); }
// Takes over the other car's list pointer, not a copy, so the two cars share one list from here
// on.
void CarContent::UpdateContent(const CarContent& other) {
  Color = other.Color;
  Mechanics = other.Mechanics;
  NotifyContentUpdated();
}
void CarContent::UpdateColor(ContentColor color) {
  Color = color;
  NotifyContentUpdated();
}
// Notifies this car's listeners only, even when other cars share the list, and also when the call
// changed nothing.
void CarContent::UpdateMechanic(const std::shared_ptr<MechanicContent>& record, bool isUpdate) {
  UpdateMechanicList(Mechanics, record, isUpdate);
  NotifyContentUpdated();
}
// The first key in list order wins. The colour is cleared up front, so a false result never leaves
// one from an earlier call.
bool CarContent::TryGetKey(std::optional<ContentColor>& color) const {
  color.reset();
  if (!Mechanics) return false;
  for (const auto& entry : *Mechanics) {
    // A null entry makes the cast give null and is skipped like any other mechanic.
    if (const auto* key = dynamic_cast<const KeyContent*>(entry.get())) {
      color = key->Color;
      return true;
    }
  }
  return false;
}

// Cell contents.

bool ParkingContent::TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const {
  // Inside this class CarContent names the member, which is why the type is written
  // Velmora::CarContent. The caller gets the parked car itself, so changes to it show in the cell.
  car = CarContent;
  return car != nullptr;
}
std::shared_ptr<ParkingContent> ParkingContent::Default() const { return std::make_shared<ParkingContent>(); }
// The car becomes a record of its own, but its mechanic list is still shared with the original's,
// as in CarContent::Clone.
std::shared_ptr<ParkingContent> ParkingContent::Clone() const {
  return std::make_shared<ParkingContent>(CarContent ? CarContent->Clone() : nullptr);
}

// Clears the output, so a caller that reuses its variable does not keep the car of another cell.
bool WallContent::TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const {
  car = nullptr;
  return false;
}
std::shared_ptr<WallContent> WallContent::Default() const { return std::make_shared<WallContent>(); }
// The clone shares the wall's mechanic list.
std::shared_ptr<WallContent> WallContent::Clone() const { return std::make_shared<WallContent>(Mechanics); }
void WallContent::UpdateContent(const WallContent& other) {
  Mechanics = other.Mechanics;
  NotifyContentUpdated();
}
void WallContent::UpdateMechanic(const std::shared_ptr<MechanicContent>& record, bool isUpdate) {
  UpdateMechanicList(Mechanics, record, isUpdate);
  NotifyContentUpdated();
}

bool CurtainContent::TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const {
  car = CarContent;
  return car != nullptr;
}
std::shared_ptr<CurtainContent> CurtainContent::Default() const {
  return std::make_shared<CurtainContent>(ContentColor::Blue, nullptr);
}
// Copies the other car's values into this curtain's own car instead of taking its pointer, so an
// existing car object and its listeners stay. That car's listeners are called before the
// curtain's. When the other curtain has no car, this one lets go of its own.
void CurtainContent::UpdateContent(const CurtainContent& other) {
  CurtainColor = other.CurtainColor;
  if (other.CarContent) {
    if (!CarContent) CarContent = std::make_shared<Velmora::CarContent>();
    CarContent->UpdateContent(*other.CarContent);
  } else {
    CarContent = nullptr;
  }
  NotifyContentUpdated();
}
void CurtainContent::UpdateColor(ContentColor color) {
  CurtainColor = color;
  NotifyContentUpdated();
}

// Cars waiting in the queue are not reported as the cell's current car.
bool TunnelContent::TryGetCurrentCar(std::shared_ptr<Velmora::CarContent>& car) const {
  car = nullptr;
  return false;
}
std::shared_ptr<TunnelContent> TunnelContent::Default() const {
  return std::make_shared<TunnelContent>(ContentDirection::Down,
                                         CarList{std::make_shared<CarContent>(ContentColor::Red, nullptr)});
}
std::shared_ptr<TunnelContent> TunnelContent::Clone() const {
  // A tunnel without a queue stays without one, which is kept apart from an empty queue.
  if (!CarQueue) return std::make_shared<TunnelContent>(Direction, std::nullopt);
  CarList queue;
  queue.reserve(CarQueue->size());
  // Null entries are copied as null so that the positions in the queue stay the same.
  for (const auto& car : *CarQueue) queue.push_back(car ? car->Clone() : nullptr);
  return std::make_shared<TunnelContent>(Direction, std::move(queue));
}

// Map items and the level.

LockedAreaContent::LockedAreaContent(ContentDirection exitDirection, std::optional<std::vector<CellPosition>> area,
                                     std::optional<std::vector<CellPosition>> doors)
    : LockedAreaContent() {
  // The delegated default constructor has already set the other fields, such as BreakCount, and
  // the body fills in the rest.
  ExitDirection = exitDirection;
  // A missing list becomes an empty one, so Area and Doors hold a value after this constructor.
  Area = area ? std::move(area) : std::vector<CellPosition>{};
  Doors = doors ? std::move(doors) : std::vector<CellPosition>{};
}

LevelData::LevelData(std::optional<std::string> name, int level, int width, int height, int time,
                     LevelDifficulty difficulty, CellList cells)
    : Name(std::move(name)),
      Level(level),
      Width(width),
      Height(height),
      Time(time),
      Difficulty(difficulty),
      Cells(std::move(cells)) {}

// The new level has its own cell list, but the entries point to the same cells, so editing a cell
// shows in both levels. LockedAreas is not passed on, and the clone starts without any.
std::shared_ptr<LevelData> LevelData::Clone() const {
  return std::make_shared<LevelData>(Name, Level, Width, Height, Time, Difficulty, Cells);
}

}  // namespace Velmora
