/*
 * Edits one locked area in place: its cells, its doors and its break count. A listen button turns
 * on a mode and subscribes to the Ctrl key and to cell selection; each cell selected while Ctrl is
 * down is then toggled in the list of every mode that is on, and the rows, count and highlight
 * follow. Releasing Ctrl ends both modes, which share one subscription and one Ctrl flag. Init has
 * to run first, since it creates the lists that the other methods dereference.
 */
#include "tools/editor/le_locked_area_setting_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/level/level_analyser.hpp"
#include "tools/editor/le_cell.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_input_manager.hpp"
#include "tools/editor/le_locked_area_visual.hpp"
#include "tools/editor/le_ui_manager.hpp"
#include "tools/editor/le_whole_number.hpp"

namespace Velmora::LevelEditor {

namespace {

// The place counts from 1, so the second entry at (1,2) reads "2. Cell (1,2)".
std::string RowText(std::size_t place, CellPosition position) {
  return std::to_string(place) + ". Cell (" + std::to_string(position.X) + "," + std::to_string(position.Y) + ")";
}

void SetCount(engine::Text* count, std::size_t value) {
  if (count != nullptr) count->text = std::to_string(value);
}

}  // namespace

void LE_LockedAreaSettingView::Init(const LE_LockedAreaSettingConfig& config, std::shared_ptr<Velmora::LockedAreaContent> area) {
  lockedAreaCellTexts_.clear();
  doorCellTexts_.clear();
  config_ = config;
  area_ = std::move(area);
  // Without an area the view stays blank, and the handlers that need one check for it.
  if (!area_) return;
  SetCount(lockedAreaCountText, area_->Area ? area_->Area->size() : 0);
  SetCount(doorsCountText, area_->Doors ? area_->Doors->size() : 0);
  if (!config_.lockedAreaHighlightColors.empty())
    highlightColor_ = config_.lockedAreaHighlightColors[static_cast<std::size_t>(highlightColorIndex_)];
  UpdateColorDisplay();
  // From here on both lists exist, which is why the listening code dereferences them without a
  // check. They are created in the level's own record, not in a copy.
  if (!area_->Area) area_->Area.emplace();
  if (!area_->Doors) area_->Doors.emplace();
  RebuildRows(*area_->Area, lockedAreaCellTexts_, lockedAreaCellParent, lockedAreaCountText);
  RebuildRows(*area_->Doors, doorCellTexts_, doorCellParent, doorsCountText);
  LE_LockedAreaVisualHandler::UpdateVisuals(*area_);
  if (breakCountInputField == nullptr) return;
  // The text is set silently and before the listeners are added, so filling the field does not
  // count as typing.
  breakCountInputField->SetTextWithoutNotify(std::to_string(area_->BreakCount));
  const engine::Handle<LE_LockedAreaSettingView> self(this);
  const auto submit = [self](const std::string& text) {
    if (LE_LockedAreaSettingView* alive = self.get()) alive->OnBreakCountSubmit(text);
  };
  // Heard on every change and again at the end of the edit. Emptying the field to type a new
  // number therefore already shows the error message, while the old count stays.
  breakCountInputField->onValueChanged.AddListener(submit);
  breakCountInputField->onEndEdit.AddListener(submit);
}

// The subscriptions hold a bare pointer to this view in callbacks that outlive it, so they must be
// removed before it goes.
void LE_LockedAreaSettingView::OnDestroy() { Unsubscribe(); }

void LE_LockedAreaSettingView::OnClickListenLockedArea() {
  if (isListeningForLockedArea_) StopListening(false);
  else StartListening(false);
}

void LE_LockedAreaSettingView::OnClickListenDoor() {
  if (isListeningForDoors_) StopListening(true);
  else StartListening(true);
}

void LE_LockedAreaSettingView::StartListening(bool doors) {
  if (!area_) return;
  if (doors) {
    isListeningForDoors_ = true;
    if (doorListenText != nullptr) doorListenText->text = "Listening";
    engine::Log::Info("Started listening for door cells. Hold Ctrl/Cmd and click on cells to add them.");
  } else {
    isListeningForLockedArea_ = true;
    if (lockedAreaListenText != nullptr) lockedAreaListenText->text = "Listening";
    engine::Log::Info("Started listening for locked area cells. Hold Ctrl/Cmd and click on cells to add them.");
  }
  // Does nothing when the other mode has already subscribed. A Ctrl key that is down before the
  // first subscription is not noticed until it is pressed again.
  Subscribe();
  if (doors) {
    LE_LockedAreaVisualHandler::SetActiveHighlight(&*area_->Doors, true);
    LE_UIManager::ShowMessage("Hold Ctrl/Cmd and click on cells to add them as doors.", LE_MessageType::Default);
  } else {
    LE_LockedAreaVisualHandler::SetActiveHighlight(&*area_->Area, true);
    // The fence comes off while cells are being picked; StopListening draws it again from the list
    // as it then stands.
    LE_LockedAreaVisualHandler::SetActiveLockedAreaBorder(&*area_->Area, false);
    LE_UIManager::ShowMessage("Hold Ctrl/Cmd and click on cells to add them to the locked area.", LE_MessageType::Default);
  }
}

void LE_LockedAreaSettingView::StopListening(bool doors) {
  if (doors) {
    isListeningForDoors_ = false;
    if (doorListenText != nullptr) doorListenText->text = "Listen";
    engine::Log::Info("Stopped listening for door cells.");
    if (area_) LE_LockedAreaVisualHandler::SetActiveHighlight(&*area_->Doors, false);
  } else {
    isListeningForLockedArea_ = false;
    if (lockedAreaListenText != nullptr) lockedAreaListenText->text = "Listen";
    engine::Log::Info("Stopped listening for locked area cells.");
    if (area_) LE_LockedAreaVisualHandler::SetActiveHighlight(&*area_->Area, false);
  }
  if (area_) LE_LockedAreaVisualHandler::UpdateVisuals(*area_);
  // Ending one mode must not deafen the other, so the subscription goes only when both are off.
  if (!isListeningForLockedArea_ && !isListeningForDoors_) Unsubscribe();
}

// One subscription while either mode is on.
void LE_LockedAreaSettingView::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  // The returned listeners are kept because Unsubscribe needs them to remove exactly these entries
  // from the shared callbacks.
  pressedListener_ = LE_InputManager::OnCtrlCmdPressedCallback.Add(std::function<void()>([this] { OnCtrlPressed(); }));
  releasedListener_ = LE_InputManager::OnCtrlCmdReleasedCallback.Add(std::function<void()>([this] { OnCtrlReleased(); }));
  selectedListener_ = LE_GridManager::OnCellSelectedCallback.Add(std::function<void(LE_Cell*)>([this](LE_Cell* cell) { OnCellSelected(cell); }));
}

void LE_LockedAreaSettingView::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  LE_InputManager::OnCtrlCmdPressedCallback.Remove(pressedListener_);
  LE_InputManager::OnCtrlCmdReleasedCallback.Remove(releasedListener_);
  LE_GridManager::OnCellSelectedCallback.Remove(selectedListener_);
  // A release is not heard once unsubscribed. Were the flag left set, the next listening would
  // take plain clicks as if Ctrl were held.
  isCtrlPressed_ = false;
}

// Whichever StopListening ends the last mode also unsubscribes, so this listener is removed while
// its own callback is being invoked.
void LE_LockedAreaSettingView::OnCtrlReleased() {
  isCtrlPressed_ = false;
  if (isListeningForLockedArea_) StopListening(false);
  if (isListeningForDoors_) StopListening(true);
}

void LE_LockedAreaSettingView::OnCellSelected(LE_Cell* cell) {
  if (!isCtrlPressed_ || cell == nullptr || !area_) return;
  // Two separate checks, so one click can change both lists. Each is toggled by its own contents:
  // a cell that is in the area but not among the doors leaves the first and joins the second.
  if (isListeningForLockedArea_) Toggle(*area_->Area, lockedAreaCellTexts_, lockedAreaCellParent, lockedAreaCountText, cell->Pos);
  if (isListeningForDoors_) Toggle(*area_->Doors, doorCellTexts_, doorCellParent, doorsCountText, cell->Pos);
}

void LE_LockedAreaSettingView::Toggle(std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent,
                                      engine::Text* count, CellPosition position) {
  // The highlight calls take a list of cells, so the one that changed is wrapped in a list of its
  // own.
  const std::vector<CellPosition> one{position};
  const auto found = std::find(list.begin(), list.end(), position);
  if (found != list.end()) {
    list.erase(found);
    LE_LockedAreaVisualHandler::SetActiveHighlight(&one, false);
    // UpdateRows adds and renumbers but never drops a row, so a removal has to rebuild them all.
    RebuildRows(list, rows, parent, count);
    return;
  }
  // New cells go to the end, so the rows already shown keep their numbers.
  list.push_back(position);
  LE_LockedAreaVisualHandler::SetActiveHighlight(&one, true);
  LE_LockedAreaVisualHandler::SetHighlightColor(&one, highlightColor_);
  UpdateRows(list, rows, parent, count);
}

void LE_LockedAreaSettingView::RebuildRows(const std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent,
                                           engine::Text* count) {
  // A row whose text object is already gone has a null handle and is skipped.
  for (auto& [position, row] : rows)
    if (engine::Text* text = row.get()) engine::Destroy(&text->gameObject());
  rows.clear();
  UpdateRows(list, rows, parent, count);
}

// Makes the rows missing, then numbers every row by its place in the list.
void LE_LockedAreaSettingView::UpdateRows(const std::vector<CellPosition>& list, Rows& rows, engine::GameObject* parent,
                                          engine::Text* count) {
  SetCount(count, list.size());
  for (const CellPosition& position : list) {
    // Rows are matched by position. Toggle never lists a position twice, but a loaded list that
    // does gets one row for it, while the count includes both.
    const bool shown = std::any_of(rows.begin(), rows.end(), [position](const auto& row) { return row.first == position; });
    if (shown) continue;
    // Without the prefab each missing row is logged and left out; the count above is already
    // right.
    if (!cellPositionPf) {
      engine::Log::Error("cellPositionPf is null! Cannot create cell position text.");
      continue;
    }
    rows.emplace_back(position, engine::Instantiate(cellPositionPf, parent));
  }
  for (auto& [position, row] : rows) {
    // The number comes from the list and not from the order of the rows: with (0,2) and (2,2) in
    // the list, (2,2) has index 1 and shows as 2.
    const auto place = std::find(list.begin(), list.end(), position);
    if (engine::Text* text = row.get(); text != nullptr && place != list.end())
      text->text = RowText(static_cast<std::size_t>(place - list.begin()) + 1, position);
  }
}

void LE_LockedAreaSettingView::OnClickColor() {
  if (config_.lockedAreaHighlightColors.empty()) return;
  // Wraps round to the first color: with three colors the index runs 0, 1, 2, 0.
  highlightColorIndex_ = (highlightColorIndex_ + 1) % static_cast<int>(config_.lockedAreaHighlightColors.size());
  highlightColor_ = config_.lockedAreaHighlightColors[static_cast<std::size_t>(highlightColorIndex_)];
  UpdateColorDisplay();
}

void LE_LockedAreaSettingView::UpdateColorDisplay() {
  if (lockedAreaHighlightColorImage != nullptr) lockedAreaHighlightColorImage->color = highlightColor_;
  // Init calls this before it creates missing lists, so the area's list may still be absent here.
  if (area_ && area_->Area) LE_LockedAreaVisualHandler::SetHighlightColor(&*area_->Area, highlightColor_);
}

void LE_LockedAreaSettingView::OnClickAnalyze() {
  const LockedAreaAnalyserResult result = LevelAnalyser::AnalyseLockedArea(area_.get());
  // Only reports: an invalid area stays as it is and can be edited further.
  LE_UIManager::ShowMessage(result.Message, result.IsValid ? LE_MessageType::Default : LE_MessageType::Error);
}

void LE_LockedAreaSettingView::OnClickDelete() {
  // The order matters. Input is cut off first, then highlights and fences are taken off the grid
  // while the lists still name their cells, and the panel's callback comes last because it
  // destroys this view. Nothing may use the view after that call.
  Unsubscribe();
  if (area_)
    for (const auto* list : {&area_->Area, &area_->Doors})
      if (*list) {
        LE_LockedAreaVisualHandler::SetActiveHighlight(&**list, false);
        LE_LockedAreaVisualHandler::SetActiveLockedAreaBorder(&**list, false);
      }
  if (OnClickDeleteCallback) OnClickDeleteCallback(this);
}

void LE_LockedAreaSettingView::OnClickDropDownLockedArea() {
  if (detailedDropdownLockedArea == nullptr) return;
  const bool shown = !detailedDropdownLockedArea->activeSelf();
  detailedDropdownLockedArea->SetActive(shown);
  // A vertical scale of -1 turns the dropdown's mark upside down while the details are hidden.
  if (dropdownLockedAreaRect != nullptr) dropdownLockedAreaRect->localScale = {1, shown ? 1.0f : -1.0f, 1};
}

void LE_LockedAreaSettingView::OnClickDropDownDoors() {
  if (detailedDropdownDoors == nullptr) return;
  const bool shown = !detailedDropdownDoors->activeSelf();
  detailedDropdownDoors->SetActive(shown);
  if (dropdownDoorRect != nullptr) dropdownDoorRect->localScale = {1, shown ? 1.0f : -1.0f, 1};
}

void LE_LockedAreaSettingView::OnClickClearLockedArea() {
  if (area_) ClearList(area_->Area, lockedAreaCellTexts_, lockedAreaCellParent, lockedAreaCountText);
}

void LE_LockedAreaSettingView::OnClickClearDoor() {
  if (area_) ClearList(area_->Doors, doorCellTexts_, doorCellParent, doorsCountText);
}

// Nothing without a list.
void LE_LockedAreaSettingView::ClearList(std::optional<std::vector<CellPosition>>& list, Rows& rows,
                                         engine::GameObject* parent, engine::Text* count) {
  if (!list) return;
  // The visuals are found through the list, so they have to be switched off before it is emptied;
  // afterwards it would name no cells to reset.
  LE_LockedAreaVisualHandler::SetActiveHighlight(&*list, false);
  LE_LockedAreaVisualHandler::SetActiveLockedAreaBorder(&*list, false);
  // Emptied but not reset to none, so code that dereferences the list still can.
  list->clear();
  RebuildRows(*list, rows, parent, count);
}

void LE_LockedAreaSettingView::OnBreakCountSubmit(const std::string& text) {
  engine::Log::Info("OnBreak couunt Submit called with input: " + text);
  // Accepts any whole number that fits, negative ones included; whether the count makes sense is
  // for the analysis to say. Text that does not parse leaves the stored count untouched.
  const std::optional<int> count = ParseWhole(text);
  if (!count) {
    LE_UIManager::ShowMessage("Invalid break count input, accept number only. Try again!", LE_MessageType::Error);
    return;
  }
  if (area_) area_->BreakCount = *count;
}

}  // namespace Velmora::LevelEditor
