/*
 * Shows a wall as four kerb quarters and carries the wall's mechanics from the pool. Init resets
 * every piece to a known state, and SetAdjacentInfo or SetTopLastWall must follow to choose the
 * final shape. Release hands the mechanics back.
 */
#include "game/gameplay/wall_cell.hpp"

#include "game/mechanics/mechanic_pool.hpp"

namespace Velmora::Gameplay {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// corner: neither side a wall; straight: only the first side; inverted
// corner: both sides but not the diagonal; otherwise nothing.
void SetCornerVisibility(CornerSection& section, bool hasWall1, bool hasWall2, bool hasDiagonalWall) {
  SetActive(section.corner, !hasWall1 && !hasWall2);
  // Only the first side gives a straight piece, and the calls below name the sides clockwise. With
  // a single wall to the right, topRight shows its straight piece, bottomRight shows nothing, and
  // the two left quarters show corners.
  SetActive(section.straight, hasWall1 && !hasWall2 && !hasDiagonalWall);
  SetActive(section.invertedCorner, hasWall1 && hasWall2 && !hasDiagonalWall);
}

// With info 0b0101, the direction of value 2 gives 1 and that of value 1 gives 0.
bool Bit(std::uint8_t info, CellDirection direction) { return (info >> static_cast<int>(direction)) & 1; }

}  // namespace

void CornerSection::SetActiveAllSprite(bool active) {
  SetActive(corner, active);
  SetActive(straight, active);
  SetActive(invertedCorner, active);
}

void WallCell::Init(const std::shared_ptr<WallContent>& content) {
  // A reused cell may come from the top padding row, where these were switched off.
  SetActive(sprite != nullptr ? &sprite->gameObject() : nullptr, true);
  for (CornerSection* section : {&topRight, &bottomRight, &bottomLeft, &topLeft}) section->SetActiveAllSprite(true);
  // SetAdjacentInfo only ever switches the end pieces on, so they have to start hidden.
  SetActive(endTopRight, false);
  SetActive(endTopLeft, false);
  InitMechanics(content ? content->Mechanics : nullptr);
}

void WallCell::InitMechanics(const std::shared_ptr<MechanicList>& contents) {
  if (!contents || contents->empty()) return;
  if (!mechanics_) mechanics_.emplace();
  if (!MechanicPool::HasInstance()) return;
  MechanicPool* pool = MechanicPool::Instance();
  for (const auto& content : *contents) {
    if (!content) continue;
    Mechanic* mechanic = nullptr;
    // A type the pool cannot supply is skipped, and the remaining mechanics are still set up.
    if (!pool->TryGetMechanicByType(content->MechanicType(), mechanic)) continue;
    mechanic->gameObject().SetParent(&gameObject(), false);
    // The first argument is null where no car carries the mechanic; it gets the wall's position
    // instead.
    mechanic->Init(nullptr, Position(), content);
    mechanics_->push_back(mechanic);
  }
}

std::shared_ptr<Velmora::CellData> WallCell::GetCellData() const {
  return std::make_shared<Velmora::CellData>(Position(), std::make_shared<WallContent>());
}

void WallCell::SetSprite(const std::string& picture) {
  if (sprite != nullptr) sprite->sprite = picture;
}

void WallCell::SetAdjacentInfo(std::uint8_t info, bool adjacentToTop) {
  using D = CellDirection;
  SetCornerVisibility(topRight, Bit(info, D::Right), Bit(info, D::Top), Bit(info, D::TopRight));
  SetCornerVisibility(bottomRight, Bit(info, D::Bottom), Bit(info, D::Right), Bit(info, D::BottomRight));
  SetCornerVisibility(bottomLeft, Bit(info, D::Left), Bit(info, D::Bottom), Bit(info, D::BottomLeft));
  SetCornerVisibility(topLeft, Bit(info, D::Top), Bit(info, D::Left), Bit(info, D::TopLeft));
  if (!adjacentToTop) return;
  if (!Bit(info, D::Left)) SetActive(endTopRight, true);
  if (!Bit(info, D::Right)) SetActive(endTopLeft, true);
}

void WallCell::SetTopLastWall() {
  // Everything goes off first, so that the bottom-left straight piece is the only quarter piece
  // left showing.
  SetActive(sprite != nullptr ? &sprite->gameObject() : nullptr, false);
  for (CornerSection* section : {&topRight, &bottomRight, &bottomLeft, &topLeft}) section->SetActiveAllSprite(false);
  SetActive(bottomLeft.straight, true);
}

void WallCell::OnReleaseToPool() {
  CellOf<WallContent>::OnReleaseToPool();
  if (!mechanics_) return;
  if (MechanicPool::HasInstance())
    for (Mechanic* mechanic : *mechanics_)
      if (mechanic != nullptr) MechanicPool::Instance()->Release(mechanic);
  // Emptied after the hand-back, so a later release cannot return the same mechanics twice.
  mechanics_->clear();
}

}  // namespace Velmora::Gameplay
