/*
 * Shows a curtain's cover and its hidden car, and writes both back out as cell data. Content
 * updates and direct colour changes meet in UpdateColor, while a car comes from the content or
 * from Enter.
 */
#include "tools/editor/le_curtain_cell.hpp"

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"

namespace Velmora::LevelEditor {

bool LE_CurtainCellConfig::TryGetCurtainConfig(ContentColor color, LE_ContentColorInfo& info) const {
  return TryGetColorInfo(CurtainConfigs, color, info);
}

void LE_CurtainCell::InitDefault(int x, int y, bool focus) {
  if (carVisual != nullptr) carVisual->Init();
  LE_CellOf::InitDefault(x, y, focus);
}

void LE_CurtainCell::OnContentUpdate(CurtainContent* content) {
  if (content == nullptr) return;
  UpdateColor(content->CurtainColor);
  ShowCar(content->CarContent);
}

void LE_CurtainCell::UpdateColor(ContentColor color) {
  // Kept before the lookup, so GetCellData writes the colour even when no sprite is found for it.
  curtainColor_ = color;
  LE_ContentColorInfo info;
  if (curtainCellConfig == nullptr || !curtainCellConfig->TryGetCurtainConfig(color, info)) {
    engine::Log::Error("CurtainConfig not found for color: " + std::string(engine::json::EnumName(color)));
    return;
  }
  if (coverImage != nullptr) coverImage->sprite = info.DisplaySprite;
}

void LE_CurtainCell::Select(bool value) {
  LE_CellOf::Select(value);
  // Listens for Enter only while selected.
  HearEnter(value, [this] { OnClickEnter(); });
}

void LE_CurtainCell::OnClickEnter() {
  // A car already there is never replaced.
  if (!cellContent || cellContent->CarContent) return;
  cellContent->CarContent = std::make_shared<CarContent>(ContentColor::Red, nullptr);
  ShowCar(cellContent->CarContent);
  if (OnAssignCarCallback) OnAssignCarCallback();
}

std::shared_ptr<CarContent> LE_CurtainCell::GetCarContent() const {
  return cellContent ? cellContent->CarContent : nullptr;
}

std::shared_ptr<CellData> LE_CurtainCell::GetCellData() const {
  // The colour comes from curtainColor_, not from cellContent, so a cell without content still
  // writes its curtain, with no car.
  auto content = std::make_shared<CurtainContent>(curtainColor_, cellContent ? WrittenCar(cellContent->CarContent) : nullptr);
  return std::make_shared<CellData>(X, Y, std::move(content));
}

void LE_CurtainCell::OnDestroy() {
  LE_CellOf::OnDestroy();
  // The Enter handler captures this cell, so it is dropped here.
  HearEnter(false, {});
  StopFollowing();
}

}  // namespace Velmora::LevelEditor
