/*
 * Builds the gameplay board's object tree in code. Small builder functions make a car, a cell of
 * each kind, a tunnel visual or a pair of eyes, and the default configs wrap those builders in
 * named templates. A template carries a builder, so its objects come into being when it is run
 * with a parent, not when the config is made. CreateBoard puts the factories, the mechanic pool
 * and the grid under one root, hands out the configs and links the parts by raw pointer.
 */
#include "game/gameplay/board_setup.hpp"

#include <cctype>

#include "engine/json/enum_names.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/wall_cell.hpp"

namespace Velmora::Gameplay {
namespace {

using engine::GameObject;

// The active flag is the child's own starting state; parts that should stay unseen until other
// code turns them on pass false.
GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
  GameObject* child = GameObject::Create(name, parent);
  child->SetActive(active);
  return child;
}

engine::SpriteRenderer* Renderer(const std::string& name, GameObject* parent, const std::string& layer) {
  auto* renderer = Child(name, parent)->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayerName(layer);
  return renderer;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Car* BuildCar(GameObject* parent) {
  GameObject* root = GameObject::Create("Car", parent);
  Car* car = root->AddComponent<Car>();
  car->carVisualContainer = Child("Visual", root);
  car->carSprite = Renderer("Sprite", car->carVisualContainer, "Car");
  car->carGlow = Renderer("Glow", car->carVisualContainer, "Car");
  // The glow starts fully transparent while its object stays active, so raising the alpha is
  // enough to show it.
  car->carGlow->color.a = 0;
  car->smokeParticle = Child("Smoke", car->carVisualContainer, false);
  // One smoke anchor for each direction, stored beside its direction. The object's name ends in
  // the enum's number, so reordering CarDirection renames these objects.
  for (CarDirection direction : {CarDirection::Up, CarDirection::Down, CarDirection::Left, CarDirection::Right})
    car->carSmokeParents.push_back(
        {direction, Child("Smoke" + std::to_string(static_cast<int>(direction)), car->carVisualContainer)});
  car->mechanicHolder = Child("Mechanics", root);
  car->mysteriousBoxContainer = Child("MysteriousBox", root);
  car->sortingGroup = root->AddComponent<engine::SortingGroup>();
  // The group is added here but starts disabled, so code that wants the car sorted as one unit has
  // to enable it.
  car->sortingGroup->SetEnabled(false);
  return car;
}

// The braces fill CornerSection by position, so the order corner, straight, inverted corner must
// match the struct's fields. All three pieces are returned active.
CornerSection Section(const std::string& name, GameObject* parent) {
  GameObject* root = Child(name, parent);
  return {Child("Corner", root), Child("Straight", root), Child("InvertedCorner", root)};
}

Cell* BuildParking(GameObject* parent) {
  auto* cell = GameObject::Create("ParkingCell", parent)->AddComponent<ParkingCell>();
  cell->carHolder = Child("CarHolder", &cell->gameObject());
  return cell;
}

Cell* BuildWall(GameObject* parent) {
  auto* cell = GameObject::Create("WallCell", parent)->AddComponent<WallCell>();
  GameObject* root = &cell->gameObject();
  cell->sprite = Renderer("Sprite", root, "Default");
  cell->topRight = Section("TopRight", root);
  cell->bottomRight = Section("BottomRight", root);
  cell->bottomLeft = Section("BottomLeft", root);
  cell->topLeft = Section("TopLeft", root);
  // The two end pieces start hidden, unlike the pieces of the four sections above.
  cell->endTopRight = Child("EndTopRight", root, false);
  cell->endTopLeft = Child("EndTopLeft", root, false);
  return cell;
}

Cell* BuildCurtain(GameObject* parent) {
  auto* cell = GameObject::Create("CurtainCell", parent)->AddComponent<CurtainCell>();
  GameObject* root = &cell->gameObject();
  cell->carHolder = Child("CarHolder", root);
  cell->curtainVisual = Child("CurtainVisual", root);
  cell->curtainCoverSpriteView = Renderer("Cover", root, "Default");
  cell->entranceGo = Child("Entrance", root);
  cell->lockGo = Child("Lock", root);
  cell->doorGo = Child("Door", root);
  // The cell keeps a plain pointer, which works because the config is a function-local static and
  // not a temporary.
  cell->curtainConfig = &DefaultCurtainConfig();
  return cell;
}

Cell* BuildTunnel(GameObject* parent) {
  auto* cell = GameObject::Create("TunnelCell", parent)->AddComponent<TunnelCell>();
  cell->tunnelConfig = &DefaultTunnelConfig();
  return cell;
}

// The builder captures the name and direction by value, because the template is kept in a config
// long after this call has returned. Capturing by reference would leave it dangling.
engine::Template<TunnelDirectionVisual> TunnelVisual(ContentDirection direction) {
  const std::string name = "TunnelVisual" + engine::json::EnumText(direction);
  return {name, [name, direction](GameObject* parent) {
            auto* visual = GameObject::Create(name, parent)->AddComponent<TunnelDirectionVisual>();
            GameObject* root = &visual->gameObject();
            visual->doorGo = Child("Door", root);
            visual->tunnelSpriteRootGo = Child("TunnelSprite", root);
            visual->carPoint = Child("CarPoint", root);
            // The car comes out from under the tunnel's own picture.
            switch (direction) {
              // The car point sits 0.3 units from the centre, on the side opposite to the exit: a
              // tunnel facing Down gets y = +0.3, one facing Left gets x = +0.3. A new direction
              // without a case would keep the position the child was created with.
              case ContentDirection::Down: visual->carPoint->transform().localPosition = {0, 0.3f, 0}; break;
              case ContentDirection::Up: visual->carPoint->transform().localPosition = {0, -0.3f, 0}; break;
              case ContentDirection::Left: visual->carPoint->transform().localPosition = {0.3f, 0, 0}; break;
              case ContentDirection::Right: visual->carPoint->transform().localPosition = {-0.3f, 0, 0}; break;
            }
            visual->maskG0 = Child("Mask", root, false);
            return visual;
          }};
}

}  // namespace

engine::Template<CarVisualEye> DefaultEyeTemplate() {
  return {"CarEyes", [](GameObject* parent) {
            auto* eye = GameObject::Create("CarEyes", parent)->AddComponent<CarVisualEye>();
            eye->animator = Child("Animator", &eye->gameObject());
            return eye;
          }};
}

CarConfigData DefaultCarLook(ContentColor color) {
  // The sprite names come from the enum's text in lower case: Red gives "car_red", then
  // "car_red_side", "car_red_down" and so on. Lower changes case and adds no separators, so
  // renaming a colour in the enum also changes the picture names looked for.
  const std::string base = "car_" + Lower(engine::json::EnumText(color));
  CarConfigData look;
  look.ContentColor = color;
  look.GlowColor = engine::Color(1, 1, 1, 1);
  look.CarVisualEyeTemplate = DefaultEyeTemplate();
  look.HorizontalSprite = base + "_side";
  look.Down = base + "_down";
  look.Up = base + "_up";
  look.LockSprite = base + "_lock";
  return look;
}

CarConfig DefaultCarConfig() {
  CarConfig config;
  config.DefaultCarTemplate = {"Car", BuildCar};
  // The loop walks the enum's numbers from Red to Cyan, both included. It relies on the colours
  // being contiguous, and a colour added after Cyan gets no look until the upper bound moves.
  for (int c = static_cast<int>(ContentColor::Red); c <= static_cast<int>(ContentColor::Cyan); ++c)
    config.Configs.push_back(DefaultCarLook(static_cast<ContentColor>(c)));
  return config;
}

const CurtainConfig& DefaultCurtainConfig() {
  // Built once, on the first call, then shared. Each curtain cell stores this object's address, so
  // returning a fresh config by value would break them.
  static const CurtainConfig config = [] {
    CurtainConfig made;
    for (int c = static_cast<int>(ContentColor::Red); c <= static_cast<int>(ContentColor::Cyan); ++c)
      made.Configs.push_back(
          {static_cast<ContentColor>(c), "curtain_" + Lower(engine::json::EnumText(static_cast<ContentColor>(c)))});
    return made;
  }();
  return config;
}

const TunnelConfig& DefaultTunnelConfig() {
  // Shared in the same way as the curtain config. Filling it creates no scene objects, since each
  // row holds a template whose builder runs later.
  static const TunnelConfig config = [] {
    TunnelConfig made;
    for (ContentDirection direction :
         {ContentDirection::Down, ContentDirection::Left, ContentDirection::Up, ContentDirection::Right})
      made.Configs.push_back({direction, TunnelVisual(direction)});
    return made;
  }();
  return config;
}

// Each row ties a cell type to its template. The builders return Cell* and not their own class, so
// that all four fit the same template type.
CellConfig DefaultCellConfig() {
  return CellConfig{{{CellType::Parking, {"ParkingCell", BuildParking}},
                     {CellType::Wall, {"WallCell", BuildWall}},
                     {CellType::Curtain, {"CurtainCell", BuildCurtain}},
                     {CellType::Tunnel, {"TunnelCell", BuildTunnel}}}};
}

// The configs and pool holders are set right after each component is added and must be in place
// before the grid's InitializeAsync runs. A caller may still change them between the two.
Board CreateBoard(GridConfig gridConfig, MechanicConfig mechanicConfig, std::string sidewalkTexture) {
  Board board;
  GameObject* root = GameObject::Create("Gameplay");
  board.carFactory = Child("CarFactory", root)->AddComponent<CarFactory>();
  board.carFactory->carConfig = DefaultCarConfig();
  board.carFactory->poolHolder = Child("CarPool", &board.carFactory->gameObject());
  board.cellFactory = Child("CellFactory", root)->AddComponent<CellFactory>();
  board.cellFactory->cellConfig = DefaultCellConfig();
  board.cellFactory->poolHolder = Child("CellPool", &board.cellFactory->gameObject());
  board.mechanicPool = Child("MechanicPool", root)->AddComponent<MechanicPool>();
  board.mechanicPool->mechanicConfig = std::move(mechanicConfig);
  board.mechanicPool->poolHolder = Child("MechanicPoolHolder", &board.mechanicPool->gameObject());
  board.levelHolder = Child("Level", root);
  board.theme = Child("Theme", root);
  board.parkingArea = Child("ParkingArea", root);
  // The grid comes last because it takes pointers to the factories, the pool and the holders made
  // above.
  board.grid = Child("GridManager", root)->AddComponent<GridManager>();
  board.grid->gridConfig = gridConfig;
  board.grid->carFactory = board.carFactory;
  board.grid->cellFactory = board.cellFactory;
  board.grid->mechanicPool = board.mechanicPool;
  board.grid->levelHolder = board.levelHolder;
  board.grid->themeGo = board.theme;
  // The returned Board has no field for this manager; it is reached through the grid or through
  // the parking area object.
  board.grid->parkingSlotManager = board.parkingArea->AddComponent<ParkingSlotManager>();
  board.grid->sidewalkTexture = std::move(sidewalkTexture);
  board.grid->chainConfig = DefaultChainConfig();
  return board;
}

}  // namespace Velmora::Gameplay
