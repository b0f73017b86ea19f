/*
 * Holds a tunnel's exit side twice, as a direction and as its index in the turning order, and the
 * two must agree for the next press to turn correctly. InitDefault alone fills that order, and
 * Init and the button both take a remainder by its size, so InitDefault has to run first. Init
 * then takes the side from the record, and GetCellData builds a new record from the current side
 * and queue.
 */
#include "tools/editor/le_tunnel_cell.hpp"

#include <algorithm>

namespace Velmora::LevelEditor {

void LE_TunnelCell::InitDefault(int x, int y, bool focus) {
  LE_CellOf::InitDefault(x, y, focus);
  // A new tunnel starts with one red car in its queue.
  if (cellContent) cellContent->CarQueue = CarList{std::make_shared<CarContent>(ContentColor::Red, nullptr)};
  directions_ = {ContentDirection::Down, ContentDirection::Left, ContentDirection::Up, ContentDirection::Right};
  const auto found = std::find(directions_.begin(), directions_.end(), contentDirection_);
  // A direction not in the list gives index 4, and 4 % 4 = 0 falls back to the first entry, Down.
  currentDirectionIndex_ = static_cast<std::size_t>(found - directions_.begin()) % directions_.size();
}

void LE_TunnelCell::Init(const CellData& cellData) {
  LE_CellOf::Init(cellData);
  if (cellContent) contentDirection_ = cellContent->Direction;
  const auto found = std::find(directions_.begin(), directions_.end(), contentDirection_);
  currentDirectionIndex_ = static_cast<std::size_t>(found - directions_.begin()) % directions_.size();
  UpdateSprite();
  UpdateCarCountText();
}

void LE_TunnelCell::Select(bool value) {
  LE_CellOf::Select(value);
  if (carDirectionButton != nullptr) carDirectionButton->gameObject().SetActive(value);
}

void LE_TunnelCell::OnClickChangeDirection() {
  // Wraps at the end: from Right, index 3, (3 + 1) % 4 = 0 gives Down.
  currentDirectionIndex_ = (currentDirectionIndex_ + 1) % directions_.size();
  contentDirection_ = directions_[currentDirectionIndex_];
  UpdateSprite();
}

void LE_TunnelCell::UpdateSprite() {
  if (tunnelImage == nullptr) return;
  switch (contentDirection_) {
    case ContentDirection::Down: tunnelImage->sprite = verticalSprite; break;
    case ContentDirection::Up: tunnelImage->sprite = upwardSprite; break;
    case ContentDirection::Left:
    case ContentDirection::Right: tunnelImage->sprite = horizontalSprite; break;
  }
  // Left and Right share one sprite, so Right mirrors it with a scale of -1. The other sides set 1
  // again, or a turn from Right to Down would stay mirrored.
  tunnelImage->gameObject().transform().localScale.x = contentDirection_ == ContentDirection::Right ? -1.f : 1.f;
}

void LE_TunnelCell::UpdateCarCountText() {
  if (carCountText != nullptr && cellContent && cellContent->CarQueue)
    carCountText->text = std::to_string(cellContent->CarQueue->size());
}

std::shared_ptr<CellData> LE_TunnelCell::GetCellData() const {
  // A press changes contentDirection_ and not the record's Direction, so the side must come from
  // the member here.
  auto content = std::make_shared<TunnelContent>(contentDirection_,
                                                 cellContent ? cellContent->CarQueue : std::optional<CarList>());
  return std::make_shared<CellData>(X, Y, std::move(content));
}

}  // namespace Velmora::LevelEditor
