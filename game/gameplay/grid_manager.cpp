/*
 * Holds the level's board as a map from positions to cells, and follows its cars from placement
 * through leaving and merging to the win or lose callback. InitializeAsync prepares the factories
 * and helpers that GenerateLevel builds with. GenerateLevel first releases the old board, setting
 * aside cells and cars the new level can reuse in place, then fills the map and rebuilds the path
 * view. After that, cells report changes through their watcher; the changes queue up until the
 * next path grid is asked for. OnCarMove and OnMergeCars keep the active cars and the car count in
 * step with play.
 */
#include "game/gameplay/grid_manager.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/resources.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/pathfinding.hpp"
#include "game/gameplay/pathfinding_exit_routes.hpp"
#include "game/gameplay/wall_cell.hpp"
#include "game/mechanics/lane_blocker_basic.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"
#include "kit/services/analytics_manager.hpp"

namespace Velmora::Gameplay {
namespace {

std::string Describe(const Cell* cell) { return cell != nullptr ? cell->gameObject().name() : std::string("null"); }

// The whole text must be one int: "12" and "-3" are read, while "", "+3", "12a" and a number too
// large for an int give none.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The floor of `value` as an index; none when no int holds it (NaN included),
// since that conversion is undefined.
std::optional<int> CellIndex(float value) {
  const float floored = std::floor(value);
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
  // upper bound is exclusive because 2147483648 is exact as a float, while the largest int is not.
  if (!(floored >= -2147483648.0f && floored < 2147483648.0f)) return std::nullopt;
  return static_cast<int>(floored);
}

// A cell without a record or content reads as -1 instead of being dereferenced.
CellType KindOf(const Cell& cell) {
  const auto& data = cell.CellData();
  return data && data->Content ? data->Content->Type() : static_cast<CellType>(-1);
}

// A cell's class follows its content's type, so the cast runs only where the
// type says it can succeed.
template <class T>
T* CellAs(Cell* cell, CellType kind) {
  return cell != nullptr && KindOf(*cell) == kind ? dynamic_cast<T*>(cell) : nullptr;
}

}  // namespace

engine::Task<void> GridManager::InitializeAsync() {
  cells_.Clear();
  wallSprites_.clear();
  frontCurtains_.clear();
  activeCars_.clear();
  mechanicHandlerController_ = std::make_unique<MechanicHandlerController>(this);
  chainManager_ = std::make_unique<ChainManager>(&chainConfig);
  triggerableManager_.Clear();
  if (carFactory != nullptr) co_await carFactory->OnInited();
  if (cellFactory != nullptr) co_await cellFactory->OnInited();
  if (mechanicPool != nullptr) co_await mechanicPool->Init();
  // OnClickPosition is shared by the whole program rather than owned by this grid. The flag keeps
  // a second initialization from listening twice, which would deliver each click twice, and tells
  // OnDestroy whether there is a listener to remove.
  if (!listensToInput_) {
    InputManager::OnClickPosition.Add(Listener(this, &GridManager::OnClickPosition));
    listensToInput_ = true;
  }
  // The index of a direction here is also its bit in the wall mask that SetUpWallCell builds, so
  // the order must stay that of CellDirection.
  for (int d = 0; d < 8; ++d)
    cellAdjacentDirection_[d] = VelmoraExtensions::GetDirectionVector(static_cast<CellDirection>(d));
  LoadWallSprites();
  co_await engine::Yield();
}

// The resource is a JSON list of slice names of the form x_y: "3_-2" is the picture for the wall
// at (3, -2). Names with no underscore, with two, or with parts that are not ints are skipped, and
// the rest still load.
void GridManager::LoadWallSprites() {
  if (sidewalkTexture.empty()) {
    engine::Log::Error("Sidewalk texture is null! Please assign the sidewalk texture to the grid manager.");
    return;
  }
  const std::optional<std::string> text = engine::Resources::LoadText(sidewalkTexture);
  if (!text) return;
  // Parsing runs with exceptions off: malformed text gives a discarded value, which is not an
  // array and so ends in the error below.
  const nlohmann::json slices = nlohmann::json::parse(*text, nullptr, false);
  if (!slices.is_array()) {
    engine::Log::Error("Sidewalk texture " + sidewalkTexture + " is not a list of slice names");
    return;
  }
  for (const auto& slice : slices) {
    if (!slice.is_string()) continue;
    const std::string name = slice.get<std::string>();
    const auto split = name.find('_');
    if (split == std::string::npos || name.find('_', split + 1) != std::string::npos) continue;
    const auto x = ReadInt(std::string_view(name).substr(0, split));
    const auto y = ReadInt(std::string_view(name).substr(split + 1));
    if (x && y) AddWallSprite({*x, *y}, name);
  }
}

// The last cell set at a position wins. The one it displaces stops reporting to this grid, so its
// later changes do not reach the path view.
void GridManager::AddCell(CellPosition position, Cell* cell) {
  cell->SetWatcher(this);
  if (Cell* previous = cells_.Set(position, cell); previous != nullptr) {
    previous->SetWatcher(nullptr);
    engine::Log::Info("key: " + position.ToString() + " has found value " + Describe(previous) + ", now override by " +
                      Describe(cell));
  }
}

// A repeated position is overwritten where it stands, so the list keeps its loading order.
// SetUpWallCell relies on that when it falls back to the first picture.
void GridManager::AddWallSprite(CellPosition position, std::string sprite) {
  for (auto& [key, value] : wallSprites_) {
    if (key == position) {
      engine::Log::Info("key: " + position.ToString() + " has found value " + value + ", now override by " + sprite);
      value = std::move(sprite);
      return;
    }
  }
  wallSprites_.emplace_back(position, std::move(sprite));
}

void GridManager::GenerateLevel(std::shared_ptr<LevelData> levelData) {
  carCount_ = 0;
  // Must run before levelData is moved from on the next line. Without a cell factory no next level
  // is named, since nothing could be rebuilt in the kept places.
  ReleaseBoard(cellFactory != nullptr ? levelData.get() : nullptr);
  currentLevelData_ = std::move(levelData);
  winRaised_ = false;
  mergeMilestones_ = {{20, false}, {40, false}, {60, false}, {80, false}};
  if (!currentLevelData_ || cellFactory == nullptr) {
    initialCarCount_ = 0;
    return;
  }
  const LevelData& level = *currentLevelData_;

  // Tunnels are gathered now and wired after the loop, because a tunnel may be listed before the
  // cell at its exit.
  std::vector<TunnelCell*> tunnels;
  for (const auto& cellData : level.Cells) {
    // A kept cell comes back already initialised with its new record and still under levelHolder,
    // so only a cell from the factory needs a parent. A kept car is looked for only when its cell
    // was kept.
    Cell* cell = TakeKept(keptLevelCells_, cellData);
    Car* keptCar = cell != nullptr ? TakeKeptCar(cell->Position()) : nullptr;
    if (cell == nullptr) {
      cell = cellFactory->GetCell(cellData);
      if (cell == nullptr) continue;  // logged by the factory; the rest of the board still builds
      cell->gameObject().SetParent(levelHolder);
    }
    const CellPosition pos = cell->Position();
    AddCell(pos, cell);

    if (auto* tunnel = CellAs<TunnelCell>(cell, CellType::Tunnel)) {
      tunnels.push_back(tunnel);
      // Queued cars count from the start, which is why OnTunnelSpawnCar does not raise the count.
      // A tunnel with 3 cars in its queue adds 3 here, and the level cannot be won before those
      // have merged.
      carCount_ += tunnel->QueueLength();
    }
    std::shared_ptr<CarContent> carContent;
    if (cellData->Content->TryGetCurrentCar(carContent) && carContent) {
      if (ICarAssignable* holder = cell->AsCarHolder()) {
        // The exchange hands the kept car over and leaves null behind, so the release after this
        // block cannot give the same car back a second time.
        Car* car = keptCar != nullptr ? RetakeKeptCar(std::exchange(keptCar, nullptr), carContent) : NewCar(carContent);
        if (car != nullptr) {
          activeCars_.push_back(car);
          holder->AssignCar(car, true);
          ++carCount_;
          std::shared_ptr<ChainContent> chain;
          if (chainManager_ && carContent->TryGetMechanic(MechanicType::Chain, chain) && chain)
            chainManager_->RegisterCar(chain->ChainId, car);
        }
      } else {
        engine::Log::Error("Cell (" + std::to_string(pos.X) + "," + std::to_string(pos.Y) +
                           ") : Car Content available but the cell cannot assign the car!");
      }
    }
    // Reached with a car still in hand when the new content has no car or the cell cannot hold
    // one.
    if (keptCar != nullptr) ReleaseKeptCar(keptCar);
    JoinCurtains(cell);
  }

  for (TunnelCell* tunnel : tunnels) {
    Cell* entry = cells_.Find(tunnel->EntryCellPosition());
    if (entry == nullptr) {
      engine::Log::Error("Tunnel cell " + tunnel->Position().ToString() + " not found entry position of " +
                         tunnel->EntryCellPosition().ToString());
      continue;
    }
    tunnel->OnSpawnCar.Add(Listener(this, &GridManager::OnTunnelSpawnCar));
    tunnel->SnapshotEntryCell(entry);
  }
  // Chains are made once all their cars are registered, since the cars of a chain can be anywhere
  // in the cell list.
  if (chainManager_) chainManager_->CreateChain();

  if (const auto analysis = LevelEditor::LevelAnalyser::Analyse(level.Cells))
    for (const auto& key : analysis->KeyInfo) frontCurtains_[key.Color] = key.FrontCurtainPosition;

  // The total that merge progress is measured against. It includes the queued cars but not those a
  // later step may bring.
  initialCarCount_ = carCount_;
  SetUpWallCell(level);
  // The detector is made again on first use, so nothing it found out about the last board carries
  // over.
  deadlockDetector_.reset();
  if (level.LockedAreas) SetUpLockedArea(*level.LockedAreas);
  // Waits until both the level cells and the border walls have had their pick of the kept ones;
  // any sooner and walls still wanted would go back to the factory.
  ReleaseUnusedKept();
  // Runs after cells, cars and walls are in place, because it caches what each cell holds at this
  // moment.
  BuildPathCells();
  if (parkingSlotManager != nullptr) {
    engine::Vector3& local = parkingSlotManager->transform().localPosition;
    // Centres the parking area under the columns: with a width of 8 it stands at x = 3.5, midway
    // between columns 3 and 4. Its own height is kept.
    local = {(level.Width - 1) * 0.5f, local.y, 0};
  }
}

// Looks both up and down, so that the order of the cell list does not matter. If the curtain at
// (2, 3) comes first, it finds nothing above it yet; when (2, 4) arrives, the second lookup joins
// the two.
void GridManager::JoinCurtains(Cell* cell) {
  const CellPosition pos = cell->Position();
  if (auto* curtain = CellAs<CurtainCell>(cell, CellType::Curtain))
    curtain->SetConjunction(cells_.Find({pos.X, pos.Y + 1}));
  if (auto* below = CellAs<CurtainCell>(cells_.Find({pos.X, pos.Y - 1}), CellType::Curtain))
    below->SetConjunction(cell);
}

// Adds wall strips left, right and above the field, and none below row 0. With a 6 by 8 level,
// side padding 2 and top padding 3, the sides are columns -2 to -1 and 6 to 7 in rows 0 to 7, and
// the top is rows 8 to 10 across columns -2 to 7.
void GridManager::SetUpWallCell(const LevelData& levelData) {
  const int S = gridConfig.ExtraSidePadding;
  const int T = gridConfig.ExtraTopPadding;
  const int W = levelData.Width;
  const int H = levelData.Height;
  auto addWall = [this](int x, int y) {
    auto record = std::make_shared<CellData>(x, y, std::make_shared<WallContent>());
    Cell* wall = TakeKept(keptBorderWalls_, record);
    if (wall == nullptr) wall = cellFactory->GetCell(std::move(record));
    if (wall != nullptr) AddCell({x, y}, wall);
  };
  for (int x = -S; x <= -1; ++x)
    for (int y = 0; y < H; ++y) addWall(x, y);
  for (int x = W; x < W + S; ++x)
    for (int y = 0; y < H; ++y) addWall(x, y);
  for (int x = -S; x < W + S; ++x)
    for (int y = H; y < H + T; ++y) addWall(x, y);

  // H + T - 1 is the top wall row and the added half reaches its upper edge: for H = 8 and T = 3
  // the theme stands at 10.5 plus its padding.
  if (themeGo != nullptr) themeGo->transform().localPosition.y = H + T - 1 + 0.5f + gridConfig.ThemePaddingFromTop;

  auto isWall = [this](CellPosition position) {
    const Cell* cell = cells_.Find(position);
    return cell != nullptr && cell->CellData() && cell->CellData()->Content &&
           cell->CellData()->Content->Type() == CellType::Wall;
  };
  // A second pass, because a wall's mask needs all its neighbours in the map. The level's own
  // walls and the border walls are treated alike, so they join without a seam; bit d is set when
  // the neighbour in direction d is a wall.
  for (const auto& [position, cell] : cells_) {
    if (!isWall(position)) continue;
    std::uint8_t mask = 0;
    for (int d = 0; d < 8; ++d)
      if (isWall(position + cellAdjacentDirection_[d])) mask |= static_cast<std::uint8_t>(1u << d);
    auto* wall = CellAs<WallCell>(cell, CellType::Wall);
    if (wall == nullptr) continue;
    // With no wall pictures loaded the wall keeps the picture it has.
    const auto own = std::find_if(wallSprites_.begin(), wallSprites_.end(),
                                  [&](const auto& entry) { return entry.first == position; });
    // The picture named for this very position wins; any other wall takes the first picture
    // loaded.
    if (own != wallSprites_.end())
      wall->SetSprite(own->second);
    else if (!wallSprites_.empty())
      wall->SetSprite(wallSprites_.front().second);
    // The topmost row has a look of its own and needs no mask. The row just under it is told so by
    // the flag: with H = 8 and T = 3 these are rows 10 and 9.
    if (position.Y == H + T - 1)
      wall->SetTopLastWall();
    else
      wall->SetAdjacentInfo(mask, position.Y == H + T - 2);
  }
}

// The manager is made once and serves later levels too. Its bounds check asks this grid at the
// time of the call, so it follows the current level and not the one it was made for.
void GridManager::SetUpLockedArea(const LockedAreaList& lockedAreas) {
  if (lockedAreas.empty()) return;
  if (!lockedAreaManager_)
    lockedAreaManager_ = std::make_unique<LockedAreaManager>(LockedAreaContext{
        &gameObject(), lockedAreaConfig, [this](CellPosition cell) { return IsWithinGridBounds(cell); }});
  lockedAreaManager_->SetupLockedAreas(lockedAreas);
}

void GridManager::Clear() { ReleaseBoard(nullptr); }

// A cell the next level wants at its place, of its kind and under the same
// holder, is reset as the pool would reset it and kept there: a rebuild then
// skips hiding it, moving it to the pool and back, and showing it again.
void GridManager::ReleaseBoard(const LevelData* next) {
  if (chainManager_) chainManager_->Clear();
  if (lockedAreaManager_) lockedAreaManager_->CleanupAll();
  // The plan comes first, since both loops below ask it what to keep. Cars go before cells because
  // KeptCarSlot still needs to find a car's cell in the map.
  PlanKeptCells(next);
  for (Car* car : activeCars_) {
    if (const auto slot = carFactory != nullptr ? KeptCarSlot(*car) : std::nullopt) {
      car->OnReleaseToPool();  // still listening to its mechanics for the next board
      keptCars_[*slot] = car;
      continue;
    }
    // Stop listening before the car goes back, or its next user's triggers would reach this grid
    // through the old listener.
    car->OnTriggerMechanicCallback.Remove(Listener(this, &GridManager::OnMechanicTrigger));
    if (carFactory != nullptr) carFactory->Release(car);
  }
  activeCars_.clear();
  for (const auto& [position, cell] : cells_) {
    const CellType kind = KindOf(*cell);
    if (auto* tunnel = CellAs<TunnelCell>(cell, CellType::Tunnel))
      tunnel->OnSpawnCar.Remove(Listener(this, &GridManager::OnTunnelSpawnCar));
    // Unhooked before the cell is reset, so that the reset is not reported as a change on the
    // board.
    cell->SetWatcher(nullptr);
    if (cellFactory == nullptr) continue;
    // The parent tells the two sorts apart: GenerateLevel puts level cells under levelHolder, and
    // border walls are not moved there. A wall is thus kept for the same role it had.
    const bool levelCell = cell->gameObject().parent() == levelHolder;
    const std::optional<std::size_t> slot = KeptSlot(position);
    // A level cell stays if the next level wants its kind at that place. A border wall stays if
    // the place is in the next level's border too; after a change from width 6 to 8, the old walls
    // in columns 6 and 7 are in the field and go back.
    const bool keep = slot && (levelCell ? wantedKinds_[*slot] == static_cast<int>(kind)
                                         : kind == CellType::Wall && IsBorderWall(position));
    if (!keep) {
      cellFactory->ReleaseCell(cell);
      continue;
    }
    cell->OnReleaseToPool();
    (levelCell ? keptLevelCells_ : keptBorderWalls_)[*slot] = cell;
  }
  cells_.Clear();
  // With the map empty this drops the cached cell and holder pointers, which would otherwise
  // outlast the board they came from.
  BuildPathCells();
  frontCurtains_.clear();
  triggerableManager_.Clear();
}

// The places a rebuild can keep cells at: the next board's field and its
// border walls, with the kind of the first record at each field place.
void GridManager::PlanKeptCells(const LevelData* next) {
  keptLevelCells_.clear();
  keptBorderWalls_.clear();
  keptCars_.clear();
  wantedKinds_.clear();
  wantedCars_.clear();
  // The sizes are checked before they are multiplied, which keeps the slot count within reason
  // whatever the level says. If the check fails the tables stay empty and the whole board goes
  // through the factories.
  const bool sane = next != nullptr && next->Width >= 1 && next->Width <= MaxLevelSide && next->Height >= 1 &&
                    next->Height <= MaxLevelSide && gridConfig.ExtraSidePadding >= 0 &&
                    gridConfig.ExtraSidePadding <= MaxLevelSide && gridConfig.ExtraTopPadding >= 0 &&
                    gridConfig.ExtraTopPadding <= MaxLevelSide;
  if (!sane) return;
  // The box covers the field and its border. A 6 by 8 level with side padding 2 and top padding 3
  // gives a box from x = -2, 10 wide and 11 high: 110 slots.
  keptBox_ = {-gridConfig.ExtraSidePadding, next->Width + 2 * gridConfig.ExtraSidePadding,
              next->Height + gridConfig.ExtraTopPadding, next->Width, next->Height};
  const std::size_t size = static_cast<std::size_t>(keptBox_.width) * keptBox_.height;
  keptLevelCells_.assign(size, nullptr);
  keptBorderWalls_.assign(size, nullptr);
  keptCars_.assign(size, nullptr);
  wantedKinds_.assign(size, -1);
  wantedCars_.assign(size, false);
  for (const auto& record : next->Cells) {
    if (!record || !record->Content) continue;
    const auto slot = KeptSlot(record->Pos);
    // The first record at a place decides, matching GenerateLevel, where the first record to ask
    // takes the kept cell. Slots outside the box are ignored.
    if (!slot || wantedKinds_[*slot] >= 0) continue;
    wantedKinds_[*slot] = static_cast<std::int8_t>(record->Content->Type());
    std::shared_ptr<CarContent> car;
    wantedCars_[*slot] = record->Content->TryGetCurrentCar(car) && car;
  }
}

// A car stays where it stands when its cell is kept and the next level puts
// a car there.
std::optional<std::size_t> GridManager::KeptCarSlot(const Car& car) const {
  // This test must agree with the one ReleaseBoard makes for the cell: a car kept while its cell
  // went to the pool would be left without a place.
  const auto slot = KeptSlot(car.CellPosition());
  if (!slot || !wantedCars_[*slot]) return std::nullopt;
  Cell* cell = cells_.Find(car.CellPosition());
  if (cell == nullptr || cell->gameObject().parent() != levelHolder ||
      wantedKinds_[*slot] != static_cast<int>(KindOf(*cell)))
    return std::nullopt;
  const ICarAssignable* holder = cell->AsCarHolder();
  // A car's position alone is not enough: its cell must still hold this very car, so one that has
  // left the cell is released as usual.
  if (holder == nullptr || holder->Car() != &car) return std::nullopt;
  return slot;
}

// Every car on the board, and every car kept for the next one, listens to
// its mechanics' triggers once.
Car* GridManager::NewCar(const std::shared_ptr<CarContent>& content) {
  Car* car = carFactory != nullptr ? carFactory->GetCar(content) : nullptr;
  if (car != nullptr) car->OnTriggerMechanicCallback.Add(Listener(this, &GridManager::OnMechanicTrigger));
  return car;
}

Car* GridManager::RetakeKeptCar(Car* car, const std::shared_ptr<CarContent>& content) {
  Car* retaken = carFactory->RetakeCar(car, content);
  // When the factory cannot give the car its new content it does not return to the board, so the
  // listener it kept through the rebuild is removed.
  if (retaken == nullptr) car->OnTriggerMechanicCallback.Remove(Listener(this, &GridManager::OnMechanicTrigger));
  return retaken;
}

void GridManager::ReleaseKeptCar(Car* car) {
  car->OnTriggerMechanicCallback.Remove(Listener(this, &GridManager::OnMechanicTrigger));
  carFactory->Release(car);
}

Car* GridManager::TakeKeptCar(CellPosition position) {
  const auto slot = KeptSlot(position);
  // Taking empties the slot, so a second record at the same place gets no car from here and
  // ReleaseUnusedKept does not see this one.
  return slot && !keptCars_.empty() ? std::exchange(keptCars_[*slot], nullptr) : nullptr;
}

// Numbers the box row by row from its left edge. With minX = -2 and width 10, (-2, 0) is slot 0
// and (3, 2) is 2 * 10 + 5 = 25. An empty plan, as after ReleaseUnusedKept, answers none for any
// position.
std::optional<std::size_t> GridManager::KeptSlot(CellPosition position) const {
  const int x = position.X - keptBox_.minX;
  if (wantedKinds_.empty() || x < 0 || x >= keptBox_.width || position.Y < 0 || position.Y >= keptBox_.height)
    return std::nullopt;
  return static_cast<std::size_t>(position.Y) * keptBox_.width + x;
}

// Expects a position inside the box, which the caller has checked with KeptSlot; that is why rows
// below 0 need no test here.
bool GridManager::IsBorderWall(CellPosition position) const {
  return position.X < 0 || position.X >= keptBox_.fieldWidth || position.Y >= keptBox_.fieldHeight;
}

Cell* GridManager::TakeKept(std::vector<Cell*>& kept, const std::shared_ptr<CellData>& record) {
  if (kept.empty() || !record || !record->Content) return nullptr;
  const auto slot = KeptSlot(record->Pos);
  // The kind is compared again because a cell's class depends on it: a record of another kind
  // cannot be put into this cell.
  if (!slot || kept[*slot] == nullptr || KindOf(*kept[*slot]) != record->Content->Type()) return nullptr;
  Cell* cell = std::exchange(kept[*slot], nullptr);
  cell->gameObject().SetActive(true);
  cell->Init(record);
  return cell;
}

// Only a level that names one place twice leaves kept cells unused.
void GridManager::ReleaseUnusedKept() {
  // Cars and cells left over are given back here, so none stays hidden in the tables until the
  // next level.
  for (Car* car : keptCars_)
    if (car != nullptr) ReleaseKeptCar(car);
  keptCars_.clear();
  for (auto* kept : {&keptLevelCells_, &keptBorderWalls_}) {
    for (Cell* cell : *kept)
      if (cell != nullptr) cellFactory->ReleaseCell(cell);
    kept->clear();
  }
  // Clearing the plan also switches KeptSlot off until the next PlanKeptCells.
  wantedKinds_.clear();
  wantedCars_.clear();
}

ChainInfo* GridManager::TryGetChainInfo(int chainId) {
  return chainManager_ ? chainManager_->TryGetInfoChainId(chainId) : nullptr;
}

bool GridManager::BreakChain(int chainId) { return chainManager_ && chainManager_->BreakChain(chainId); }

bool GridManager::TryGetCell(CellPosition position, Cell*& cell) const {
  cell = cells_.Find(position);
  return cell != nullptr;
}

// Lists the field's records in map order; the border walls lie outside the bounds and are left
// out.
CellList GridManager::GetCellData() const {
  CellList list;
  list.reserve(cells_.size());
  for (const auto& [position, cell] : cells_)
    if (IsWithinGridBounds(position)) list.push_back(cell->GetCellData());
  return list;
}

bool GridManager::IsWithinGridBounds(CellPosition position) const {
  if (!currentLevelData_) return false;
  return position.X >= 0 && position.X < currentLevelData_->Width && position.Y >= 0 &&
         position.Y < currentLevelData_->Height;
}

// Cells are centred on whole coordinates, so half a cell is added before rounding down. With a
// half of 0.5, x = 2.6 becomes 3.1 and falls in column 3, while x = -0.6 becomes -0.1 and falls in
// column -1. A coordinate no int can hold gives none.
std::optional<CellPosition> GridManager::ConvertToCellPosition(float x, float y) {
  const std::optional<int> column = CellIndex(x + HALF_CELL_SIZE);
  const std::optional<int> row = CellIndex(y + HALF_CELL_SIZE);
  if (!column || !row) return std::nullopt;
  return CellPosition(*column, *row);
}

void GridManager::OnCellChanged(Cell& cell) {
  // Catches only repeats in a row; a cell may still be queued twice, which costs a second look but
  // changes nothing. The position goes to a separate list, because the path refresh and the look
  // refresh empty theirs at different times.
  if (changedCells_.empty() || changedCells_.back() != &cell) changedCells_.push_back(&cell);
  carsCameOrWent_.push_back(cell.Position());
}

// Rebuilds the cached path view from the map and drops pending changes, which the fresh view
// already includes. Call it whenever the set of cells has changed; changes inside a cell go
// through OnCellChanged instead.
void GridManager::BuildPathCells() {
  changedCells_.clear();
  edgeSources_.clear();
  carHolders_.clear();
  pathMaxX_ = 0;
  pathMaxY_ = 0;
  for (const auto& [position, cell] : cells_) {
    if (!IsWithinGridBounds(position)) continue;
    pathMaxX_ = std::max(pathMaxX_, position.X);
    pathMaxY_ = std::max(pathMaxY_, position.Y);
  }
  // Stored column by column, unlike the kept slots: with pathMaxY_ = 7, (3, 2) is at 3 * 8 + 2 =
  // 26. The extents are the highest occupied coordinates, and a place without a cell stays 0.
  pathCells_.assign(static_cast<std::size_t>(pathMaxX_ + 1) * (pathMaxY_ + 1), 0);
  holderAt_.assign(pathCells_.size(), nullptr);
  holdersOffField_ = false;
  // Forces the next UpdateAllCarCanMoveVisual to go over all holders, as nothing is known yet
  // about how the new cars look.
  looksKnown_ = false;
  carsCameOrWent_.clear();
  for (const auto& [position, cell] : cells_) {
    ICarAssignable* holder = cell->AsCarHolder();
    NotePathCell(*cell, holder);
    if (holder == nullptr) continue;
    carHolders_.emplace_back(position, holder);
    if (IsWithinGridBounds(position))
      holderAt_[static_cast<std::size_t>(position.X) * (pathMaxY_ + 1) + position.Y] = holder;
    else
      holdersOffField_ = true;
  }
}

void GridManager::RefreshPathCells() const {
  // A queued cell counts only if the map still has it at its position; one that was replaced there
  // must not overwrite its successor's entry.
  for (Cell* cell : changedCells_)
    if (cells_.Find(cell->Position()) == cell) NotePathCell(*cell, cell->AsCarHolder());
  changedCells_.clear();
}

void GridManager::NotePathCell(Cell& cell, const ICarAssignable* holder) const {
  const CellPosition position = cell.Position();
  if (IsWithinGridBounds(position))
    pathCells_[static_cast<std::size_t>(position.X) * (pathMaxY_ + 1) + position.Y] =
        static_cast<std::uint8_t>(cell.PathKind());
  const IHaveMechanics* container = cell.AsMechanicHolder();
  const bool closesEdges = (container != nullptr && !container->Mechanics().empty()) ||
                           (holder != nullptr && holder->Car() != nullptr && holder->Car()->HasMechanicMap());
  // Sources are added here but not removed before the next BuildPathCells. A cell whose blocker is
  // gone may stay listed, since its blocked edges are collected anew for each grid.
  if (closesEdges && std::find(edgeSources_.begin(), edgeSources_.end(), &cell) == edgeSources_.end())
    edgeSources_.push_back(&cell);
}

// The same grid as one built from GetCellData() and the whole cell map: the
// cached view is what those records would say, and only the edge sources
// can close edges.
PathFinding::PathfindingGrid GridManager::CreatePathfindingGrid() const {
  // Pending changes are written in before the cached kinds are handed to the grid; otherwise a car
  // that just left would still stand in the way.
  RefreshPathCells();
  PathFinding::PathfindingGrid grid(pathMaxX_, pathMaxY_, pathCells_);
  for (const Cell* cell : edgeSources_) grid.CollectBlockedMovementsFromCell(*cell);
  grid.CollectBlockedMovementsFromLockedArea(lockedAreaManager_.get());
  return grid;
}

bool GridManager::TryGetPathToExit(CellPosition start, std::vector<CellPosition>& path) const {
  return exitRoutes_.TryGetPath(CreatePathfindingGrid(), start, path);
}

void GridManager::UpdateAllCarCanMoveVisual() {
  const bool afresh = exitRoutes_.Update(CreatePathfindingGrid());
  // Between passes a car's answer changes only where the routes say, and a
  // look strays from its answer only where a car came or went, or when some
  // car's look was set or lost elsewhere: the other cars keep theirs.
  if (afresh || !looksKnown_ || Car::LookEdits() != lookEditsSeen_) {
    for (const auto& [position, holder] : carHolders_)
      if (Car* car = holder->Car()) car->SetCarCanMoveVisual(exitRoutes_.HasPath(position));
  } else {
    for (const CellPosition position : carsCameOrWent_) ShowCanMove(position);
    for (const CellPosition position : exitRoutes_.Touched()) ShowCanMove(position);
  }
  carsCameOrWent_.clear();
  // Holders outside the field are not in holderAt_, so the short pass cannot reach them. While
  // there are some, each update goes over all holders.
  looksKnown_ = !holdersOffField_;
  // Read after the pass, so the looks set by the pass itself do not count as edits made elsewhere.
  lookEditsSeen_ = Car::LookEdits();
}

void GridManager::ShowCanMove(CellPosition position) {
  // Positions handed in may lie beyond the cached extents, where the index below would point at
  // another cell or past the end.
  if (position.X < 0 || position.Y < 0 || position.X > pathMaxX_ || position.Y > pathMaxY_) return;
  const ICarAssignable* holder = holderAt_[static_cast<std::size_t>(position.X) * (pathMaxY_ + 1) + position.Y];
  if (Car* car = holder != nullptr ? holder->Car() : nullptr) car->SetCarCanMoveVisual(exitRoutes_.HasPath(position));
}

// Searches a path for each given position instead of using the exit routes, and leaves the lists
// pending for the full update untouched. Positions with no cell, no holder or no car are skipped.
void GridManager::UpdateCarsCanMoveVisual(const std::vector<CellPosition>& positions) {
  const PathFinding::PathfindingGrid grid = CreatePathfindingGrid();
  std::vector<CellPosition> path;
  for (const CellPosition& position : positions) {
    const auto* holder = dynamic_cast<const ICarAssignable*>(cells_.Find(position));
    if (holder == nullptr || holder->Car() == nullptr) continue;
    holder->Car()->SetCarCanMoveVisual(PathFinding::Pathfinding::TryGetPath(grid, position, path));
  }
}

// Two levels of none: the outer means the analysis has no key of this color, the inner that the
// key is known but has no front curtain.
std::optional<std::optional<CellPosition>> GridManager::FrontCurtain(ContentColor color) const {
  const auto found = frontCurtains_.find(color);
  if (found == frontCurtains_.end()) return std::nullopt;
  return found->second;
}

bool GridManager::TryGetCurtainUnlockInfo(ContentColor color, CurtainUnlockInfo& info) const {
  // Emptied first, so a caller that gets false is not left with the cells of an earlier answer.
  info = {};
  const auto found = frontCurtains_.find(color);
  if (found == frontCurtains_.end()) {
    engine::Log::Error("Front curtains cached doesn't contain the front curtain of color " +
                       engine::json::EnumText(color));
    return false;
  }
  if (!found->second) return false;
  auto* front = dynamic_cast<CurtainCell*>(cells_.Find(*found->second));
  if (front == nullptr) return false;
  CurtainUnlockInfo answer;
  answer.FrontCurtainCell = front;
  CellPosition at = *found->second;
  answer.GroupCurtainCells.push_back(front);
  // Climbs from the front curtain while curtains follow without a gap. With the front at (2, 3)
  // and curtains at (2, 4) and (2, 5), the group has three cells and the walk stops at (2, 6);
  // that cell is the back tunnel if it is one, else the field stays null.
  for (at.Y += 1;; at.Y += 1) {
    auto* curtain = dynamic_cast<CurtainCell*>(cells_.Find(at));
    if (curtain == nullptr) break;
    answer.GroupCurtainCells.push_back(curtain);
  }
  answer.BackTunnelCell = dynamic_cast<TunnelCell*>(cells_.Find(at));
  info = std::move(answer);
  return true;
}

void GridManager::RegisterTriggerable(ITriggerable* triggerable) {
  if (triggerable != nullptr) triggerableManager_.RegisterTriggerable(triggerable);
}

void GridManager::UnregisterTriggerable(ITriggerable* triggerable) {
  if (triggerable != nullptr) triggerableManager_.UnregisterTriggerable(triggerable);
}

ITriggerable* GridManager::GetTriggerable() const { return triggerableManager_.GetTriggerableTarget(); }

// Called when a car leaves its cell; either argument may be null and its part is then skipped. The
// car is off the active list before the neighbours hear of the move, so they see the board without
// it.
void GridManager::OnCarMove(Cell* cell, Car* car) {
  if (cell != nullptr) cell->OnCarMoved();
  if (car != nullptr) {
    car->OnCarMoved();
    car->OnTriggerMechanicCallback.Remove(Listener(this, &GridManager::OnMechanicTrigger));
    // A car is listed once; those behind it close up in one move.
    if (const auto listed = std::find(activeCars_.begin(), activeCars_.end(), car); listed != activeCars_.end())
      activeCars_.erase(listed);
  }
  if (cell != nullptr) {
    const CellPosition pos = cell->Position();
    for (const CellPosition next : {CellPosition{pos.X, pos.Y + 1}, CellPosition{pos.X + 1, pos.Y},
                                    CellPosition{pos.X, pos.Y - 1}, CellPosition{pos.X - 1, pos.Y}})
      if (Cell* neighbour = cells_.Find(next)) neighbour->OnNeighborMoved();
  }
  const bool bonusCarsWaiting = parkingSlotManager != nullptr && !parkingSlotManager->GetBonusCars().empty();
  // The board counts as empty only when no car waits in the bonus positions either.
  if (activeCars_.empty() && !bonusCarsWaiting) FireLastCarMovedSignal();
}

void GridManager::FireLastCarMovedSignal() {
  // A tunnel with cars left in its queue will still bring some out, so the last car has not moved
  // yet.
  for (const auto& [position, cell] : cells_)
    if (const auto* tunnel = CellAs<TunnelCell>(cell, CellType::Tunnel); tunnel != nullptr && tunnel->QueueLength() > 0)
      return;
  OnLastCarMovedCallback.Invoke();
}

void GridManager::OnMergeCars(const std::vector<Car*>& cars) {
  for (Car* car : cars) {
    // Counts down for each entry, null ones included. The cars go back to the factory here, before
    // the merge is broadcast, so listeners receive cars that have already been released.
    --carCount_;
    if (carFactory != nullptr && car != nullptr) carFactory->Release(car);
  }
  CheckMilestones();
  // Merges can follow the last one (a magnet merge, a late slot merge); the
  // level is won once.
  if (carCount_ <= 0 && !winRaised_) {
    // Set before the callback, so a merge raised from inside it cannot win the level again.
    winRaised_ = true;
    engine::Log::Info("GAME WIN! There is " + std::to_string(carCount_) + " car left!");
    OnWinLevelCallback.Invoke();
  }
  {
    // Clears the flag when the scope ends, even if a listener throws. Left set, it would put off
    // all later deadlock checks.
    struct Broadcasting {
      bool& flag;
      explicit Broadcasting(bool& flag) : flag(flag) { flag = true; }
      ~Broadcasting() { flag = false; }
    } broadcasting(broadcastingMerge_);
    OnMergeCarCallback.Invoke(cars);
  }
  if (pendingDeadlockCheck_) {
    // Moved out and reset before the check runs, so a check asked for meanwhile can be stored
    // without being wiped.
    const std::vector<Car*> triggering = std::move(*pendingDeadlockCheck_);
    pendingDeadlockCheck_.reset();
    CheckLaneBlockerDeadlock(triggering);
  }
  UpdateAllCarCanMoveVisual();
}

void GridManager::CheckLaneBlockerDeadlock(const std::vector<Car*>& triggeringMergeCars) {
  // During a merge broadcast some listeners have not reacted yet, so the board is judged only
  // after the last one. One request is remembered: a later one replaces the cars of an earlier
  // one, and OnMergeCars runs it when the broadcast is over.
  if (broadcastingMerge_) {
    pendingDeadlockCheck_ = triggeringMergeCars;
    return;
  }
  if (!deadlockDetector_) deadlockDetector_ = std::make_unique<LaneBlockerDeadlockDetector>(this, parkingSlotManager);
  if (deadlockDetector_->IsDeadlocked(triggeringMergeCars)) OnLoseLevelCallback.Invoke(LoseReason::LaneBlockerDeadEnd);
}

void GridManager::OpenPermanentLaneBlockers() {
  for (const auto& [position, cell] : cells_) {
    LaneBlockerBasic* gate = nullptr;
    if (const auto* holder = dynamic_cast<const IHaveMechanics*>(cell);
        holder != nullptr && holder->TryGetMechanic(MechanicType::LaneBlockerBasic, gate))
      gate->ForceHardOpen();
  }
  // Once after all gates are open, since one opened gate can free cars far from it.
  UpdateAllCarCanMoveVisual();
}

// Progress is the share of the starting cars that have merged. With 40 at the start and 17 left it
// is 57.5, so 20 and 40 are tracked and 60 waits. One merge can pass several milestones, and each
// is sent once per level. Without an analytics manager none is marked as reached.
void GridManager::CheckMilestones() {
  if (initialCarCount_ <= 0 || !ZIDeroRor::AnalyticsManager::HasInstance()) return;
  const float progress = static_cast<float>(initialCarCount_ - carCount_) / static_cast<float>(initialCarCount_) * 100.0f;
  for (auto& [milestone, reached] : mergeMilestones_) {
    if (progress >= static_cast<float>(milestone) && !reached) {
      ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Play_Level_Progression(milestone);
      reached = true;
    }
  }
}

void GridManager::OnTunnelSpawnCar(Car* car) {
  if (car == nullptr) return;
  // Only listed and listened to: GenerateLevel counted this car while it was in the queue, and
  // counting it again would put the win out of reach.
  activeCars_.push_back(car);
  car->OnTriggerMechanicCallback.Add(Listener(this, &GridManager::OnMechanicTrigger));
}

void GridManager::OnMechanicTrigger(Mechanic* mechanic) {
  if (mechanicHandlerController_) mechanicHandlerController_->TriggerMechanic(mechanic);
}

void GridManager::OnDestroy() {
  // The click event outlives this component, so a listener left behind would call into a destroyed
  // grid.
  if (listensToInput_) InputManager::OnClickPosition.Remove(Listener(this, &GridManager::OnClickPosition));
  listensToInput_ = false;
}

// Turns a press into a cell click. Presses without a level, outside the field or on a place with
// no cell are dropped, so the border walls do not take clicks.
void GridManager::OnClickPosition(engine::Vector3 worldPosition) {
  if (!currentLevelData_) return;
  const std::optional<CellPosition> pos = ConvertToCellPosition(worldPosition.x, worldPosition.y);
  if (!pos || !IsWithinGridBounds(*pos)) return;
  if (Cell* cell = cells_.Find(*pos)) OnClickCell.Invoke(cell);
}

}  // namespace Velmora::Gameplay
