#pragma once
// What the locked areas are built from: the authored templates of the pole,
// the two fence pictures and the area (with its door and lock), and the
// context the grid hands the locked-area manager. Templates are factories
// and own nothing; the holder object belongs to the grid.

#include <functional>

#include "engine/core/sprite_renderer.hpp"
#include "engine/core/template.hpp"
#include "game/level/cell_position.hpp"
#include "game/mechanics/locked_area.hpp"

namespace Velmora::Gameplay {

struct LockedAreaConfig {
  engine::Template<engine::SpriteRenderer> PoleTemplate;
  engine::Template<engine::SpriteRenderer> BarrierHorizontalTemplate;  // the Up and Down sides of a cell
  engine::Template<engine::SpriteRenderer> BarrierVerticalTemplate;    // the Left and Right sides
  engine::Template<LockedArea> LockedAreaTemplate;
};

// The templates as the gameplay scene authors them.
LockedAreaConfig DefaultLockedAreaConfig();

struct LockedAreaContext {
  engine::GameObject* HolderObject = nullptr;  // areas and poles are built under it
  LockedAreaConfig Config;
  // Whether a cell lies on the board; unset, every cell does.
  std::function<bool(CellPosition)> IsOnBoard;
};

}  // namespace Velmora::Gameplay
