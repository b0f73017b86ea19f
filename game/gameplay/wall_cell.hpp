#pragma once
// WallCell: a wall or kerb cell. It blocks every car, may carry wall
// mechanics (lane blockers, pooled and handed back on release) and shows a
// kerb shape from its wall neighbours.

#include <string>
#include <vector>

#include "engine/core/sprite_renderer.hpp"
#include "game/gameplay/cell.hpp"
#include "game/mechanics/have_mechanics.hpp"

namespace Velmora::Gameplay {

// One quarter of the kerb: at most one of its three pieces shows.
struct CornerSection {
  engine::GameObject* corner = nullptr;
  engine::GameObject* straight = nullptr;
  engine::GameObject* invertedCorner = nullptr;

  void SetActiveAllSprite(bool active);
};

class WallCell : public CellOf<WallContent>, public IHaveMechanics {
 public:
  using Cell::Init;

  engine::SpriteRenderer* sprite = nullptr;
  CornerSection topRight, bottomRight, bottomLeft, topLeft;
  engine::GameObject* endTopRight = nullptr;
  engine::GameObject* endTopLeft = nullptr;

  std::vector<Mechanic*> Mechanics() const override { return mechanics_ ? *mechanics_ : std::vector<Mechanic*>{}; }
  void SetMechanics(std::vector<Mechanic*> mechanics) override { mechanics_ = std::move(mechanics); }
  bool HasMechanicList() const { return mechanics_.has_value(); }

  const IHaveMechanics* AsMechanicHolder() const override { return this; }
  bool CanMoveCar() const override { return false; }
  // A wall record without mechanics: lane blockers reach the path finder
  // from the live list, not from this snapshot.
  std::shared_ptr<Velmora::CellData> GetCellData() const override;
  PathFinding::PathCell PathKind() const override { return PathFinding::PathCell::Blocked; }
  void SetSprite(const std::string& picture);
  // The kerb from the neighbour mask (bit d: a wall in CellDirection d).
  void SetAdjacentInfo(std::uint8_t info, bool adjacentToTop);
  // The look of the topmost padding row.
  void SetTopLastWall();
  void OnReleaseToPool() override;

 protected:
  void Init(const std::shared_ptr<WallContent>& content) override;

 private:
  void InitMechanics(const std::shared_ptr<MechanicList>& contents);
  std::optional<std::vector<Mechanic*>> mechanics_;
};

}  // namespace Velmora::Gameplay
