#pragma once
// The board's scene objects as the gameplay scene authors them: the default
// templates of the car, its eyes, the four cell kinds and the tunnel visuals,
// their configs, and CreateBoard, which builds the grid manager with its car
// factory, cell factory, mechanic pool, level holder, backdrop and parking
// area (its manager bare: the parking set-up fills it in). Everything it
// makes is owned by the active scene; the configs the cells point at are
// process-wide and live for the run.

#include "game/gameplay/car_config.hpp"
#include "game/gameplay/cell_config.hpp"
#include "game/gameplay/curtain_cell.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/tunnel_cell.hpp"
#include "game/mechanics/mechanic_templates.hpp"

namespace Velmora::Gameplay {

// "car_red_down", "car_red_side", "car_red_up", "car_red_lock" ...
CarConfigData DefaultCarLook(ContentColor color);
// A look for every colour but None.
CarConfig DefaultCarConfig();
engine::Template<CarVisualEye> DefaultEyeTemplate();
const CurtainConfig& DefaultCurtainConfig();
const TunnelConfig& DefaultTunnelConfig();
CellConfig DefaultCellConfig();

struct Board {
  GridManager* grid = nullptr;
  CarFactory* carFactory = nullptr;
  CellFactory* cellFactory = nullptr;
  MechanicPool* mechanicPool = nullptr;
  engine::GameObject* levelHolder = nullptr;
  engine::GameObject* theme = nullptr;
  engine::GameObject* parkingArea = nullptr;  // carries a bare parking manager
};

// The board's objects in the active scene, not yet initialised (await
// grid->InitializeAsync()). The wall pictures come from `sidewalkTexture`.
Board CreateBoard(GridConfig gridConfig = {}, MechanicConfig mechanicConfig = DefaultMechanicConfig(),
                  std::string sidewalkTexture = "Textures/Sidewalk");

}  // namespace Velmora::Gameplay
