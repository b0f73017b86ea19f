/*
 * Turns the analyser's findings on the level in the grid into rows and text. UpdateInfo drives it:
 * it reads the cells, has LevelAnalyser count them, fills one row per colour, adds the checks of
 * the locked areas and hands the joined report to WriteReport. Colour rows are cached in maps and
 * reused, while report lines are made anew each time. Without a grid, cells or a result it stops
 * before changing anything, so the tab keeps its last content.
 */
#include "tools/editor/le_level_helper.hpp"

#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/ui/layout_group.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

engine::Text* AddLabel(const char* name, engine::GameObject* parent) {
  return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
}

engine::GameObject* MakeRow(const char* name, engine::GameObject* holder) {
  engine::GameObject* row = engine::GameObject::CreateUI(name, holder);
  row->AddComponent<engine::CanvasGroup>();
  return row;
}

// Rows are added, shown and hidden during an update, so the layout is rebuilt once after all of
// that. A holder without a VerticalLayoutGroup is left alone.
void Relayout(engine::GameObject* holder) {
  if (holder == nullptr) return;
  if (auto* layout = holder->GetComponent<engine::VerticalLayoutGroup>()) layout->RebuildLayout();
}

}  // namespace

void LE_LevelHelperCarInfo::UpdateData(const LevelAnalyserCarInfo& info) {
  color_ = info.Color;
  LE_ContentColorInfo sprite;
  // A colour without a config entry is logged and the picture stays as it was; the counts below
  // are still written.
  if (carConfig != nullptr && carConfig->TryGetCarColorConfig(info.Color, sprite)) {
    if (carImg != nullptr) carImg->sprite = sprite.DisplaySprite;
  } else {
    engine::Log::Error("Cannot find config for " + std::string(engine::json::EnumName(info.Color)) + " car");
  }
  if (totalCar != nullptr) totalCar->text = std::to_string(info.Total);
  if (excessCar != nullptr) {
    excessCar->text = std::to_string(info.Excess);
    // The colour follows Missing and not the Excess number it is applied to, so any Missing other
    // than 0 gives the error colour.
    excessCar->color = info.Missing != 0 ? errorColor : correctColor;
  }
}

void LE_LevelHelperKeyInfo::UpdateData(const LevelAnalyserKeyInfo& info) {
  color_ = info.Color;
  LE_KeyConfigData row;
  if (keyConfig != nullptr && keyConfig->TryGetKeyConfig(info.Color, row)) {
    if (keyImg != nullptr) keyImg->sprite = row.KeySprite;
  } else {
    engine::Log::Error("Cannot find key config for " + std::string(engine::json::EnumName(info.Color)) + " key");
  }
  if (keyText != nullptr) {
    keyText->text = std::to_string(info.TotalKey);
    // Exactly one key is correct, so 0 and 2 both get the error colour; the same holds for groups
    // below.
    keyText->color = info.TotalKey == 1 ? correctColor : errorColor;
  }
  if (groupText != nullptr) {
    groupText->text = std::to_string(info.TotalGroup);
    groupText->color = info.TotalGroup == 1 ? correctColor : errorColor;
  }
}

engine::Task<void> LE_LevelHelper::Init() {
  carInfos_.clear();
  keyInfos_.clear();
  co_await engine::Yield();
}

void LE_LevelHelper::Show() {
  SetActiveCanvasGroup(canvasGroup, true);
  UpdateInfo();
}

// Answers the cached row of the colour or makes and caches one. UpdateInfo hides these rows but
// does not destroy them, which is what keeps the raw pointers in the map usable between updates.
LE_LevelHelperCarInfo* LE_LevelHelper::CarRow(ContentColor color) {
  if (const auto found = carInfos_.find(color); found != carInfos_.end()) return found->second;
  engine::GameObject* row = MakeRow("CarInfo", carInfoHolder);
  auto* info = row->AddComponent<LE_LevelHelperCarInfo>();
  info->carConfig = carConfig;
  info->carImg = engine::GameObject::CreateUI("Car", row)->AddComponent<engine::Image>();
  info->totalCar = AddLabel("Total", row);
  info->excessCar = AddLabel("Excess", row);
  carInfos_[color] = info;
  return info;
}

LE_LevelHelperKeyInfo* LE_LevelHelper::KeyRow(ContentColor color) {
  if (const auto found = keyInfos_.find(color); found != keyInfos_.end()) return found->second;
  engine::GameObject* row = MakeRow("KeyInfo", keyInfoHolder);
  auto* info = row->AddComponent<LE_LevelHelperKeyInfo>();
  info->keyConfig = keyConfig;
  info->keyImg = engine::GameObject::CreateUI("Key", row)->AddComponent<engine::Image>();
  info->keyText = AddLabel("Keys", row);
  info->groupText = AddLabel("Groups", row);
  keyInfos_[color] = info;
  return info;
}

void LE_LevelHelper::UpdateInfo() {
  LE_GridManager* grid = LE_GridManager::Instance();
  const std::optional<CellList> cells = grid != nullptr ? grid->GetCellsData() : std::nullopt;
  if (!cells) return;
  const std::optional<LevelAnalyserResult> result = LevelAnalyser::Analyse(*cells);
  if (!result) return;
  // Hides every cached row first; the loops below show again just the colours in this result, so a
  // colour that left the level drops out.
  for (auto& [color, row] : carInfos_) row->gameObject().SetActive(false);
  for (auto& [color, row] : keyInfos_) row->gameObject().SetActive(false);
  for (const LevelAnalyserCarInfo& car : result->CarMissing) {
    LE_LevelHelperCarInfo* row = CarRow(car.Color);
    row->UpdateData(car);
    row->gameObject().SetActive(true);
  }
  for (const LevelAnalyserKeyInfo& key : result->KeyInfo) {
    LE_LevelHelperKeyInfo* row = KeyRow(key.Color);
    row->UpdateData(key);
    row->gameObject().SetActive(true);
  }
  Relayout(carInfoHolder);
  Relayout(keyInfoHolder);
  // The result is const, so the findings on locked areas go into a copy, and they must be in it
  // before ToString builds the text.
  LevelAnalyserResult report = *result;
  if (const std::optional<LockedAreaList> areas = grid->GetLockedAreas())
    for (const auto& area : *areas) {
      // Entries of the list may be null and are passed over, without a line in the report.
      if (!area) continue;
      LockedAreaAnalyserResult checked = LevelAnalyser::AnalyseLockedArea(area.get());
      report.LockedAreas.push_back(checked);
      // An invalid area goes to the message panel as well as the report; with several, Show is
      // called for each in list order.
      if (!checked.IsValid)
        if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetMessagePanel() != nullptr)
          ui->GetMessagePanel()->Show(checked.Message, LE_MessageType::Error);
    }
  WriteReport(report.ToString());
}

void LE_LevelHelper::WriteReport(const std::string& report) {
  if (reportHolder == nullptr) return;
  // Counting down keeps the remaining indexes right even if a child leaves the list at once, and
  // switching it off first hides the old line even if its removal comes later. An empty holder
  // skips the loop.
  for (std::size_t i = reportHolder->childCount(); i-- > 0;) {
    reportHolder->GetChild(i)->SetActive(false);
    engine::Destroy(reportHolder->GetChild(i));
  }
  std::istringstream lines(report);
  // Blank lines get no label, so "A", an empty line and "B" make two labels.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) AddLabel("Line", reportHolder)->text = line;
  Relayout(reportHolder);
}

}  // namespace Velmora::LevelEditor
