/*
 * Turns the list of cell types in the library data into templates, each a name and a function that
 * builds the cell under a given parent. Build pairs each listed type with its template, and
 * TryGetCellConfig finds it again by type. When a template runs, MakeCell assembles the common
 * parts and an optional extra step adds what the type needs. The result still has no position or
 * content until InitDefault or Init is called on it.
 */
#include "tools/editor/le_cell_library.hpp"

#include "engine/core/game_object.hpp"
#include "tools/editor/le_curtain_cell.hpp"
#include "tools/editor/le_locked_area_visual.hpp"
#include "tools/editor/le_parking_cell.hpp"
#include "tools/editor/le_tunnel_cell.hpp"
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {

namespace {

using engine::GameObject;

engine::Image* AddImage(const char* name, GameObject* parent, const std::string& sprite) {
  GameObject* object = GameObject::CreateUI(name, parent);
  // Anchors at opposite corners stretch the image with its parent, so every layer made here
  // follows the cell's size.
  object->rectTransform()->anchorMin = {0, 0};
  object->rectTransform()->anchorMax = {1, 1};
  object->rectTransform()->sizeDelta = {0, 0};  // the cell's own size, not beyond it
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

// The parts every cell has: its surface (the button a click lands on), the
// highlight, the selection frame and the coordinate label.
template <class Cell>
Cell* MakeCell(GameObject* parent, const std::string& name, const std::string& sprite) {
  // Cell must derive from LE_Cell, since the members filled below are the ones its InitDefault,
  // Select and highlight methods use.
  GameObject* object = GameObject::CreateUI(name, parent);
  auto* cell = object->AddComponent<Cell>();
  engine::Image* surface = AddImage("Surface", object, sprite);
  cell->button = surface->gameObject().AddComponent<engine::Button>();
  cell->button->targetGraphic = surface;
  // The click listener holds a handle instead of the raw pointer, so a tap arriving after the cell
  // is destroyed does nothing.
  engine::Handle<Cell> held(cell);
  cell->button->onClick.AddListener([held] {
    if (Cell* alive = held.get()) alive->OnClickCell();
  });
  cell->highlightImage = AddImage("Highlight", object, "le_highlight");
  // The highlight covers the whole surface; as a raycast target it could take the tap meant for
  // the button.
  cell->highlightImage->raycastTarget = false;
  engine::Image* frame = AddImage("Selected", object, "le_selected");
  frame->raycastTarget = false;
  cell->selectedGo = &frame->gameObject();
  cell->selectedGo->SetActive(false);
  cell->idText = GameObject::CreateUI("Id", object)->AddComponent<engine::Text>();
  GameObject* fence = GameObject::CreateUI("Fence", object);
  cell->LockedAreaVisual = fence->AddComponent<LE_LockedAreaVisual>();
  cell->LockedAreaVisual->upWall = AddImage("FenceUp", fence, "");
  cell->LockedAreaVisual->downWall = AddImage("FenceDown", fence, "");
  cell->LockedAreaVisual->leftWall = AddImage("FenceLeft", fence, "");
  cell->LockedAreaVisual->rightWall = AddImage("FenceRight", fence, "");
  for (engine::Image* side : {cell->LockedAreaVisual->upWall, cell->LockedAreaVisual->downWall,
                              cell->LockedAreaVisual->leftWall, cell->LockedAreaVisual->rightWall})
    side->raycastTarget = false;
  cell->LockedAreaVisual->SetActiveAll(false);
  return cell;
}

// Works for any cell type with a carVisual member, which here means parking and curtain cells.
template <class Cell>
void AddCarView(Cell* cell, const LE_CellLooks& looks) {
  engine::Image* image = AddImage("Car", &cell->gameObject(), "");
  image->raycastTarget = false;
  // The car component sits on the image's own object, so when LE_CarHolder::Draw toggles that
  // object, view and picture appear and vanish together.
  cell->carVisual = image->gameObject().template AddComponent<LE_Car>();
  cell->carVisual->carImage = image;
  cell->carVisual->carConfig = looks.carConfig;
  cell->carVisual->mechanicLibrary = looks.mechanicLibrary;
  // Hidden until a car is drawn, so an empty cell shows no car image.
  image->gameObject().SetActive(false);
}

template <class Cell>
engine::Template<LE_Cell> CellTemplate(const std::string& name, const std::string& sprite, const LE_CellLooks& looks,
                                       void (*extra)(Cell*, const LE_CellLooks&) = nullptr) {
  // Everything is captured by value because the function runs after CellTemplate has returned,
  // when the references to name, sprite and looks may no longer be valid. Copying looks shares its
  // configs through their pointers.
  return {name, [name, sprite, looks, extra](GameObject* parent) -> LE_Cell* {
            Cell* cell = MakeCell<Cell>(parent, name, sprite);
            if (extra != nullptr) extra(cell, looks);
            return cell;
          }};
}

// The car view is the same as a parking cell's; the curtain adds its config and a cover image,
// which leaves taps to the surface.
void AddCurtainParts(LE_CurtainCell* cell, const LE_CellLooks& looks) {
  AddCarView(cell, looks);
  cell->curtainCellConfig = looks.curtainCellConfig;
  cell->coverImage = AddImage("Cover", &cell->gameObject(), "le_curtain_blue");
  cell->coverImage->raycastTarget = false;
}

void AddTunnelParts(LE_TunnelCell* cell, const LE_CellLooks& /*looks*/) {
  // The sprite is read from the new cell itself, as verticalSprite is a member of the tunnel cell
  // and not part of the looks.
  cell->tunnelImage = AddImage("Tunnel", &cell->gameObject(), cell->verticalSprite);
  cell->tunnelImage->raycastTarget = false;
  cell->carCountText = GameObject::CreateUI("Count", &cell->gameObject())->AddComponent<engine::Text>();
  cell->carCountText->text = "1";
  GameObject* direction = GameObject::CreateUI("DirectionButton", &cell->gameObject());
  // This object does not go through AddImage, so it is not stretched over the cell and gets a size
  // of its own.
  direction->rectTransform()->sizeDelta = {40, 40};
  auto* image = direction->AddComponent<engine::Image>();
  image->sprite = "le_direction";
  cell->carDirectionButton = direction->AddComponent<engine::Button>();
  // Unlike the other added layers, this image keeps its raycastTarget untouched, since it is the
  // graphic of a button with its own tap: OnClickChangeDirection instead of OnClickCell.
  cell->carDirectionButton->targetGraphic = image;
  engine::Handle<LE_TunnelCell> held(cell);
  cell->carDirectionButton->onClick.AddListener([held] {
    if (LE_TunnelCell* alive = held.get()) alive->OnClickChangeDirection();
  });
  direction->SetActive(false);
}

// The template of each cell type.
engine::Template<LE_Cell> TemplateOf(CellType type, const LE_CellLooks& looks) {
  switch (type) {
    case CellType::Parking: return CellTemplate<LE_ParkingCell>("LE_ParkingCell", "le_road", looks, AddCarView);
    case CellType::Wall:
      // A wall needs just the mechanic library, so a lambda without captures is enough; it
      // converts to the plain function pointer that extra expects.
      return CellTemplate<LE_WallCell>("LE_WallCell", "le_wall", looks,
                                       [](LE_WallCell* cell, const LE_CellLooks& with) { cell->mechanicLibrary = with.mechanicLibrary; });
    case CellType::Curtain: return CellTemplate<LE_CurtainCell>("LE_CurtainCell", "le_road", looks, AddCurtainParts);
    case CellType::Tunnel: return CellTemplate<LE_TunnelCell>("LE_TunnelCell", "le_road", looks, AddTunnelParts);
  }
  // Reached for a type value outside the four cases, which gets an empty template.
  return {};
}

}  // namespace

bool LE_CellLibrary::TryGetCellConfig(CellType type, LE_BaseCellConfig& config) const {
  // The first match wins, so a second entry of the same type is never returned. Without a match,
  // config is left as the caller passed it.
  for (const LE_BaseCellConfig& entry : Cells)
    if (entry.Type == type) {
      config = entry;
      return true;
    }
  return false;
}

LE_CellLibrary LE_CellLibrary::Build(const LE_CellLibraryData& data, const LE_CellLooks& looks) {
  LE_CellLibrary library;
  // No cell is created here, only the functions that will build them. Entries keep the data's
  // order: Wall then Parking gives two configs in that order, and looking up Tunnel then returns
  // false.
  for (const LE_CellConfigData& entry : data.Cells) library.Cells.push_back({entry.Type, TemplateOf(entry.Type, looks)});
  return library;
}

}  // namespace Velmora::LevelEditor
