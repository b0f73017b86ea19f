#pragma once
// GridManager: the board of the running level: cells by position (border
// walls included), the cars standing on board cells, the count of cars left
// to merge and the win; level build and clearing; tap to cell; can-move looks;
// the curtain groups of a key colour. Cells and cars are pooled objects of
// the factories: the grid takes them when it builds and gives them back when
// it clears (merged cars when they merge).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/gameplay/car_factory.hpp"
#include "game/gameplay/cell_factory.hpp"
#include "game/gameplay/cell_lookup.hpp"
#include "game/gameplay/curtain_cell.hpp"
#include "game/gameplay/pathfinding_exit_routes.hpp"
#include "game/gameplay/pathfinding_grid.hpp"
#include "game/gameplay/tunnel_cell.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/level/level_data.hpp"
#include "game/mechanics/chain_manager.hpp"
#include "game/mechanics/lane_blocker_deadlock_detector.hpp"
#include "game/mechanics/locked_area_manager.hpp"
#include "game/mechanics/mechanic_handler_controller.hpp"
#include "game/mechanics/mechanic_pool.hpp"
#include "game/mechanics/triggerable_manager.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Gameplay {

class ParkingSlotManager;

struct CurtainUnlockInfo {
  CurtainCell* FrontCurtainCell = nullptr;
  std::vector<CurtainCell*> GroupCurtainCells;  // front first, then those stacked above
  TunnelCell* BackTunnelCell = nullptr;         // directly above the group's last curtain
};

using OnMergeCarsCallback = MulticastEvent<const std::vector<Car*>&>;

class GridManager : public SingletonComponent<GridManager>, private CellWatcher {
 public:
  static constexpr float HALF_CELL_SIZE = 0.5f;

  // Set in the scene.
  GridConfig gridConfig;
  CarFactory* carFactory = nullptr;
  CellFactory* cellFactory = nullptr;
  MechanicPool* mechanicPool = nullptr;
  engine::GameObject* levelHolder = nullptr;
  engine::GameObject* themeGo = nullptr;
  // The resource path of the sidewalk texture's slice list; empty when unset.
  std::string sidewalkTexture;
  // Moved under the field's centre at each build; its bonus cars keep the
  // last-car signal back.
  ParkingSlotManager* parkingSlotManager = nullptr;
  // Handed to the locked-area manager.
  LockedAreaConfig lockedAreaConfig = DefaultLockedAreaConfig();
  // Handed to the chain manager: the bridge between chained cars.
  ChainConfig chainConfig;

  static inline OnMergeCarsCallback OnMergeCarCallback;
  MulticastEvent<> OnWinLevelCallback;
  // The lane blockers have left the board without a way on.
  MulticastEvent<LoseReason> OnLoseLevelCallback;
  MulticastEvent<> OnLastCarMovedCallback;
  MulticastEvent<Cell*> OnClickCell;

  engine::Task<void> InitializeAsync();
  void GenerateLevel(std::shared_ptr<LevelData> levelData);
  void Clear();

  bool TryGetCell(CellPosition position, Cell*& cell) const;
  const CellLookup& GetCellLookup() const { return cells_; }
  const std::vector<Car*>& GetActiveCars() const { return activeCars_; }
  // Fresh records of the cells inside the field, in map order.
  CellList GetCellData() const;
  bool IsWithinGridBounds(CellPosition position) const;
  // The cell under a world point; none for a NaN, infinite or far-out point.
  static std::optional<CellPosition> ConvertToCellPosition(float x, float y);
  PathFinding::PathfindingGrid CreatePathfindingGrid() const;
  // The route Pathfinding::TryGetPath finds on the board as it is now; on a
  // board unchanged since the last can-move pass, found along its routes.
  bool TryGetPathToExit(CellPosition start, std::vector<CellPosition>& path) const;
  // Made with the first level that has locked areas; null before.
  const LockedAreaManager* GetLockedAreaManager() const { return lockedAreaManager_.get(); }
  void UpdateAllCarCanMoveVisual();
  void UpdateCarsCanMoveVisual(const std::vector<CellPosition>& positions);
  bool TryGetCurtainUnlockInfo(ContentColor color, CurtainUnlockInfo& info) const;

  // The running level's chains (null before the first InitializeAsync).
  const ChainManager* GetChainManager() const { return chainManager_.get(); }
  // Null when no chain has that id.
  ChainInfo* TryGetChainInfo(int chainId);
  bool BreakChain(int chainId);

  void RegisterTriggerable(ITriggerable* triggerable);
  void UnregisterTriggerable(ITriggerable* triggerable);
  ITriggerable* GetTriggerable() const;
  bool IsTriggerable(ITriggerable* triggerable) const { return triggerableManager_.Contains(triggerable); }

  // Asked by each basic lane blocker after its swap. During a merge's
  // broadcast the check waits until every listener of that merge has run,
  // so gates and doors that open on the same merge count as open.
  void CheckLaneBlockerDeadlock(const std::vector<Car*>& triggeringMergeCars);
  // Every basic lane blocker opens for good (the continue after a dead end).
  void OpenPermanentLaneBlockers();

  // A car has left `cell`.
  void OnCarMove(Cell* cell, Car* car);
  void OnMergeCars(const std::vector<Car*>& cars);
  void OnTunnelSpawnCar(Car* car);
  void OnMechanicTrigger(Mechanic* mechanic);
  // Raised once no car is on the board and none can still come: a tunnel
  // with cars queued may yet release one (behind a curtain a key opens).
  void FireLastCarMovedSignal();
  // A tap at a world position.
  void OnClickPosition(engine::Vector3 worldPosition);

  int CarCount() const { return carCount_; }
  int InitialCarCount() const { return initialCarCount_; }
  const std::shared_ptr<LevelData>& CurrentLevelData() const { return currentLevelData_; }
  const std::vector<std::pair<CellPosition, std::string>>& WallSprites() const { return wallSprites_; }
  std::optional<std::optional<CellPosition>> FrontCurtain(ContentColor color) const;

 protected:
  // Leaves the input manager's click event, which outlives the scene.
  void OnDestroy() override;

 private:
  // Clears the board; with the next level, keeps the cells it can reuse in place.
  void ReleaseBoard(const LevelData* next);
  void PlanKeptCells(const LevelData* next);
  std::optional<std::size_t> KeptSlot(CellPosition position) const;
  bool IsBorderWall(CellPosition position) const;  // of a place inside the kept box
  // The kept cell at the record's place when it is of the record's kind, re-inited from it.
  Cell* TakeKept(std::vector<Cell*>& kept, const std::shared_ptr<CellData>& record);
  std::optional<std::size_t> KeptCarSlot(const Car& car) const;
  Car* TakeKeptCar(CellPosition position);
  Car* NewCar(const std::shared_ptr<CarContent>& content);
  Car* RetakeKeptCar(Car* car, const std::shared_ptr<CarContent>& content);
  void ReleaseKeptCar(Car* car);
  void ReleaseUnusedKept();
  void JoinCurtains(Cell* cell);
  void SetUpWallCell(const LevelData& levelData);
  void SetUpLockedArea(const LockedAreaList& lockedAreas);
  void LoadWallSprites();
  void CheckMilestones();
  void AddCell(CellPosition position, Cell* cell);
  void AddWallSprite(CellPosition position, std::string sprite);
  // The path finder's view of the field, kept as the cells change.
  void OnCellChanged(Cell& cell) override;
  void BuildPathCells();
  void RefreshPathCells() const;
  // `holder` is the cell as a car holder, when it is one (the caller has cast it).
  void NotePathCell(Cell& cell, const ICarAssignable* holder) const;
  // Gives the car on a field cell, if any, the look of its answer.
  void ShowCanMove(CellPosition position);

  CellLookup cells_;
  // During a build: the previous board's cells that the new level may reuse,
  // by place in the next board's box (field and border walls, y from 0).
  struct KeptBox {
    int minX = 0, width = 0, height = 0, fieldWidth = 0, fieldHeight = 0;
  } keptBox_;
  std::vector<Cell*> keptLevelCells_;
  std::vector<Cell*> keptBorderWalls_;
  std::vector<Car*> keptCars_;            // standing on kept level cells
  std::vector<std::int8_t> wantedKinds_;  // the first record's CellType, -1 for none
  std::vector<bool> wantedCars_;          // the first record puts a car there
  std::vector<std::pair<CellPosition, std::string>> wallSprites_;  // load order
  std::map<ContentColor, std::optional<CellPosition>> frontCurtains_;
  std::vector<Car*> activeCars_;
  // What CreatePathfindingGrid copies: each field cell as GetCellData would
  // show it, refreshed from the cells that changed since; the cells whose
  // mechanics (or whose car's) may close edges; the cells that hold cars.
  mutable std::vector<std::uint8_t> pathCells_ = std::vector<std::uint8_t>(1);
  int pathMaxX_ = 0;
  int pathMaxY_ = 0;
  mutable std::vector<Cell*> changedCells_;
  mutable std::vector<Cell*> edgeSources_;
  std::vector<std::pair<CellPosition, ICarAssignable*>> carHolders_;  // map order
  // The can-move pass: its answers carried from pass to pass; the field's
  // car holders by pathCells_ index (some lie off the field); the cells
  // whose car came or went since the last pass; whether every car's look
  // was its answer after it, and the count of look edits then.
  PathFinding::ExitRoutes exitRoutes_;
  std::vector<ICarAssignable*> holderAt_;
  bool holdersOffField_ = false;
  std::vector<CellPosition> carsCameOrWent_;
  bool looksKnown_ = false;
  std::uint64_t lookEditsSeen_ = 0;
  std::shared_ptr<LevelData> currentLevelData_;
  TriggerableManager triggerableManager_;
  std::unique_ptr<MechanicHandlerController> mechanicHandlerController_;
  std::unique_ptr<LaneBlockerDeadlockDetector> deadlockDetector_;  // made on the level's first check
  bool broadcastingMerge_ = false;
  std::optional<std::vector<Car*>> pendingDeadlockCheck_;
  std::unique_ptr<LockedAreaManager> lockedAreaManager_;
  std::unique_ptr<ChainManager> chainManager_;
  int carCount_ = -1;
  int initialCarCount_ = 0;
  bool winRaised_ = false;
  bool listensToInput_ = false;
  std::array<CellPosition, 8> cellAdjacentDirection_{};
  std::vector<std::pair<int, bool>> mergeMilestones_;
};

}  // namespace Velmora::Gameplay
