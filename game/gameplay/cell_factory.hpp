#pragma once
// CellFactory: one pool of cells per CellType. A cell taken with GetCell is
// shown and initialised from its record; whoever took it hands it back with
// ReleaseCell, which hides it under the pool holder and resets it.

#include <map>
#include <memory>

#include "engine/core/object_pool.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/cell_config.hpp"

namespace Velmora::Gameplay {

class CellFactory : public engine::Component {
 public:
  engine::GameObject* poolHolder = nullptr;
  bool collectionCheck = true;
  CellConfig cellConfig;

  // Builds the pools; completes at once.
  engine::Task<void> OnInited();
  // An initialised cell of the record's content type, or none (logged) when
  // the record has no content or its type has no pool.
  Cell* GetCell(std::shared_ptr<CellData> cellData);
  void ReleaseCell(Cell* cell);
  int CountActive(CellType type) const;
  int CountInactive(CellType type) const;

 private:
  void CreatePoolForType(CellType type, const engine::Template<Cell>& cellTemplate);

  std::map<CellType, std::unique_ptr<engine::ObjectPool<Cell>>> cellPools_;
};

}  // namespace Velmora::Gameplay
