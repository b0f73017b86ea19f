/*
 * Draws lane blocker records as gate bars and turns button clicks into edits of those records.
 * OnInited fetches the grid's cell size and the half-cell offset before it draws, since DrawBar
 * computes the bar from both. The click handlers change the record in mechanicContent and call
 * NotifyContentUpdated, but draw nothing themselves. Tokens are read back from the drawn widgets
 * and not from the record, so they tell what is on screen.
 */
#include "tools/editor/le_lane_blocker_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/core/ui_rect_extensions.hpp"
#include "tools/editor/le_grid_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

using ZIDeroRor::UI::AnchorPresets;
using ZIDeroRor::UI::PivotPresets;

// Gives -1 for a direction that is not listed; both direction handlers accept that as a starting
// point.
int IndexOf(const std::vector<ContentDirection>& directions, ContentDirection direction) {
  const auto found = std::find(directions.begin(), directions.end(), direction);
  return found == directions.end() ? -1 : static_cast<int>(found - directions.begin());
}

}  // namespace

template <class T>
void LE_LaneBlocker<T>::OnInited(T& content) {
  LE_MechanicOf<T>::OnInited(content);
  this->Hear();
  currentDirectionIndex = IndexOf(directions, content.ContentDirection);
  // Without a grid the cell size keeps its former value, and BarToken answers "?" as long as that
  // is not positive.
  if (const LE_GridManager* grid = LE_GridManager::Instance()) cellSize = grid->CurrentCellSize();
  absOffset = cellSize.x / 2;
  this->UpdateVisual(content);
}

template <class T>
void LE_LaneBlocker<T>::DrawBar(const T& content) {
  if (barImage == nullptr) return;
  engine::RectTransform& bar = *barImage->gameObject().rectTransform();
  // Anchor and pivot sit on the same side, opposite to the direction, so a change of width moves
  // only the far end. The offsets have opposite signs to mirror the two sides.
  if (content.ContentDirection == ContentDirection::Left) {
    UIRectExtensions::SetAnchor(bar, AnchorPresets::MiddleRight, absOffset, 0);
    UIRectExtensions::SetPivot(bar, PivotPresets::MiddleRight);
  } else {
    UIRectExtensions::SetAnchor(bar, AnchorPresets::MiddleLeft, -absOffset, 0);
    UIRectExtensions::SetPivot(bar, PivotPresets::MiddleLeft);
  }
  // With cells 100 wide and a BlockRange of 2 the bar is 300 wide; BarToken gets the 2 back as 300
  // / 100 - 1.
  UIRectExtensions::SetSizeX(bar, cellSize.x + cellSize.x * static_cast<float>(content.BlockRange));
}

template <class T>
std::string LE_LaneBlocker<T>::BarToken() const {
  if (barImage == nullptr || cellSize.x <= 0) return "?";
  const engine::RectTransform& bar = *barImage->gameObject().rectTransform();
  // Rounding absorbs float error in the width, so a quotient of 2.9999 still counts as 3 and gives
  // 2 lanes.
  const long lanes = std::lround(bar.sizeDelta.x / cellSize.x) - 1;
  return (bar.pivot.x > 0.5f ? "<" : ">") + std::to_string(lanes);
}

template <class T>
void LE_LaneBlocker<T>::OnClickIncreaseLength() {
  // At the largest int the click does nothing, because one more step would overflow a signed int.
  if (!this->mechanicContent || this->mechanicContent->BlockRange == std::numeric_limits<int>::max()) return;
  ++this->mechanicContent->BlockRange;
  this->mechanicContent->NotifyContentUpdated();
}

template <class T>
void LE_LaneBlocker<T>::OnClickDecreaseLength() {
  if (!this->mechanicContent) return;
  const int range = this->mechanicContent->BlockRange;
  // A range above minLength drops by one and anything else becomes minLength: with a minimum of 1,
  // 3 gives 2 and a stored 0 is raised to 1. At 1 nothing changes, so no notification goes out.
  const int length = range > minLength ? range - 1 : minLength;
  if (length == this->mechanicContent->BlockRange) return;
  this->mechanicContent->BlockRange = length;
  this->mechanicContent->NotifyContentUpdated();
}

template <class T>
void LE_LaneBlocker<T>::OnClickPreviousDirection() {
  if (!this->mechanicContent || directions.empty()) return;
  const int count = static_cast<int>(directions.size());
  // Wraps from the first entry to the last and sends an unlisted direction there too: with two
  // entries, 0 and -1 both lead to 1.
  currentDirectionIndex = currentDirectionIndex - 1 < 0 ? count - 1 : currentDirectionIndex - 1;
  this->mechanicContent->ContentDirection = directions[static_cast<std::size_t>(currentDirectionIndex)];
  this->mechanicContent->NotifyContentUpdated();
}

template <class T>
void LE_LaneBlocker<T>::OnClickNextDirection() {
  if (!this->mechanicContent || directions.empty()) return;
  const int count = static_cast<int>(directions.size());
  // Wraps from the last entry to 0, which is also where an unlisted direction (-1) starts.
  currentDirectionIndex = currentDirectionIndex + 1 >= count ? 0 : currentDirectionIndex + 1;
  this->mechanicContent->ContentDirection = directions[static_cast<std::size_t>(currentDirectionIndex)];
  this->mechanicContent->NotifyContentUpdated();
}

// The member bodies live in this source file, so these instantiations supply them to other
// sources; a further record type would need its own line.
template class LE_LaneBlocker<LaneBlockerBasicContent>;
template class LE_LaneBlocker<LaneBlockerBreakContent>;

// Looks up the record's state, -1 if unlisted, from which the first click leads to entry 0. The
// base call then ends in the UpdateVisual override below.
void LE_LaneBlockerBasic::OnInited(LaneBlockerBasicContent& content) {
  const auto found = std::find(blockerStates.begin(), blockerStates.end(), content.BlockerState);
  currentState = found == blockerStates.end() ? -1 : static_cast<int>(found - blockerStates.begin());
  LE_LaneBlocker::OnInited(content);
}

void LE_LaneBlockerBasic::UpdateVisual(LaneBlockerBasicContent& content) {
  DrawBar(content);
  if (barPivot == nullptr) return;
  const bool left = content.ContentDirection == ContentDirection::Left;
  // Only Open turns the bar, with the sign following the side. Other states set the angle back to
  // 0, which Token reads as closed.
  barPivot->localRotationZ = content.BlockerState == LaneBlockerState::Open ? (left ? -90.0f : 90.0f) : 0.0f;
}

void LE_LaneBlockerBasic::OnClickChangeBlockerState() {
  if (!mechanicContent || blockerStates.empty()) return;
  currentState = currentState + 1 >= static_cast<int>(blockerStates.size()) ? 0 : currentState + 1;
  mechanicContent->BlockerState = blockerStates[static_cast<std::size_t>(currentState)];
  mechanicContent->NotifyContentUpdated();
}

std::string LE_LaneBlockerBasic::Token() const {
  const bool open = barPivot != nullptr && barPivot->localRotationZ != 0;
  return BarToken() + (open ? "o" : "x");
}

void LE_LaneBlockerBreak::UpdateVisual(LaneBlockerBreakContent& content) {
  DrawBar(content);
  if (unlockCountText != nullptr) unlockCountText->text = std::to_string(content.BreakCount);
}

void LE_LaneBlockerBreak::OnClickIncreaseBreakCount() {
  if (!mechanicContent || mechanicContent->BreakCount == std::numeric_limits<int>::max()) return;
  ++mechanicContent->BreakCount;
  mechanicContent->NotifyContentUpdated();
}

void LE_LaneBlockerBreak::OnClickDecreaseBreakCount() {
  if (!mechanicContent) return;
  const int breaks = mechanicContent->BreakCount;
  // A stored count below the minimum is lifted to it, so with a minimum of 0 a count of -3 becomes
  // 0.
  const int count = breaks > minBreakCount ? breaks - 1 : minBreakCount;
  if (count == mechanicContent->BreakCount) return;
  mechanicContent->BreakCount = count;
  mechanicContent->NotifyContentUpdated();
}

// A Left bar over 2 lanes with a break count of 3 reads "<2x:3".
std::string LE_LaneBlockerBreak::Token() const {
  return BarToken() + "x:" + (unlockCountText != nullptr ? unlockCountText->text : std::string());
}

}  // namespace Velmora::LevelEditor
