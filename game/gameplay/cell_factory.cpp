/*
 * Hands out cells from one pool per cell type and takes them back. OnInited must run before the
 * first GetCell, because it builds the pools from the configuration rows and a type without a pool
 * yields no cell. The type in a cell's record picks the pool both ways: GetCell reads it from the
 * data passed in, ReleaseCell from the data the cell holds.
 */
#include "game/gameplay/cell_factory.hpp"

#include "engine/core/world.hpp"
#include "engine/json/enum_names.hpp"

namespace Velmora::Gameplay {

engine::Task<void> CellFactory::OnInited() {
  for (const auto& row : cellConfig.Configs) CreatePoolForType(row.CellType, row.Template);
  co_return;
}

void CellFactory::CreatePoolForType(CellType type, const engine::Template<Cell>& cellTemplate) {
  // A second row for a type is logged and dropped, so the first row's template stays in use.
  if (cellPools_.contains(type)) {
    engine::Log::Error("A cell pool already exists for cell type " + engine::json::EnumText(type));
    return;
  }
  engine::ObjectPool<Cell>::Actions actions;
  // The template is captured by copy because the pool calls this long after the row reference has
  // ended; poolHolder is read through this on each creation.
  actions.create = [this, cellTemplate] { return engine::Instantiate(cellTemplate, poolHolder); };
  actions.onGet = [](Cell* cell) { cell->gameObject().SetActive(true); };
  actions.onRelease = [this](Cell* cell) {
    cell->gameObject().SetActive(false);
    cell->gameObject().SetParent(poolHolder);
    cell->OnReleaseToPool();
  };
  actions.onDestroy = [](Cell* cell) {
    // A cell may already have been destroyed elsewhere when the pool drops it, so only a live one
    // is destroyed here.
    if (cell != nullptr && cell->IsAlive()) engine::Destroy(&cell->gameObject());
  };
  cellPools_[type] = std::make_unique<engine::ObjectPool<Cell>>(std::move(actions), collectionCheck, 10, 10000);
}

Cell* CellFactory::GetCell(std::shared_ptr<CellData> cellData) {
  if (!cellData || !cellData->Content) {
    engine::Log::Error("Cell " + (cellData ? cellData->Pos.ToString() : std::string("(none)")) +
                       " has no content; no cell is made for it");
    return nullptr;
  }
  // Read the type before Init, which receives the record by move and leaves cellData empty.
  const CellType type = cellData->Content->Type();
  const auto pool = cellPools_.find(type);
  if (pool == cellPools_.end()) {
    engine::Log::Error("No pool found for cell type " + engine::json::EnumText(type));
    return nullptr;
  }
  Cell* cell = pool->second->Get();
  cell->Init(std::move(cellData));
  return cell;
}

void CellFactory::ReleaseCell(Cell* cell) {
  if (cell == nullptr) return;
  const auto& data = cell->CellData();
  // The pool is found before Release runs the reset, so the lookup does not depend on what
  // OnReleaseToPool leaves in the cell.
  const auto pool = data && data->Content ? cellPools_.find(data->Content->Type()) : cellPools_.end();
  if (pool == cellPools_.end()) {
    engine::Log::Error("No pool found for cell type " +
                       (data && data->Content ? engine::json::EnumText(data->Content->Type()) : std::string("none")));
    // With no pool to go back to, the cell is destroyed so that it does not stay in the scene.
    engine::Destroy(&cell->gameObject());
    return;
  }
  pool->second->Release(cell);
}

int CellFactory::CountActive(CellType type) const {
  const auto pool = cellPools_.find(type);
  // Zero also answers for a type that has no pool.
  return pool == cellPools_.end() ? 0 : pool->second->CountActive();
}

int CellFactory::CountInactive(CellType type) const {
  const auto pool = cellPools_.find(type);
  return pool == cellPools_.end() ? 0 : pool->second->CountInactive();
}

}  // namespace Velmora::Gameplay
