/*
 * Fills the colour picker and the mechanic buttons from one car record, which both edit. The
 * record comes from a cell, in which case the panel also hooks that cell's assign callback, or is
 * handed in directly with no cell to follow. Either way the previous cell is unhooked first.
 */
#include "tools/editor/le_car_setting_view.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace Velmora::LevelEditor {

void LE_CarSettingView::Init() {
  Hide();
  if (carMechanicSettingView != nullptr) carMechanicSettingView->Init();
  if (colorModule != nullptr) colorModule->Init();
}

void LE_CarSettingView::Hide() {
  gameObject().SetActive(false);
  StopFollowing();
  if (colorModule != nullptr) colorModule->Hide();
}

void LE_CarSettingView::Show() {
  gameObject().SetActive(true);
  if (colorModule != nullptr) colorModule->Show();
}

void LE_CarSettingView::OnInspectingCell(LE_Cell* cell) {
  // Runs before the type check, so inspecting a cell that cannot hold a car still unhooks the last
  // one.
  StopFollowing();
  auto* parkable = dynamic_cast<ICarParkable*>(cell);
  if (parkable == nullptr) return;
  currentCell_ = cell;
  // The callback is stored in the cell, which may outlive this panel; the handle then yields null
  // and the call does nothing.
  const engine::Handle<LE_CarSettingView> self(this);
  parkable->OnAssignCarCallback = [self] {
    if (LE_CarSettingView* alive = self.get()) alive->OnAssignCar();
  };
  // An empty cell stays hooked without opening the panel, so a later assignment can open it
  // through OnAssignCar.
  if (std::shared_ptr<CarContent> car = parkable->GetCarContent(); car && car->Color != ContentColor::None) {
    Show();
    Fill(car);
  }
}

void LE_CarSettingView::OnInspectingCell(const std::shared_ptr<CarContent>& car) {
  StopFollowing();
  if (!car || car->Color == ContentColor::None) return;
  Show();
  Fill(car);
}

void LE_CarSettingView::OnAssignCar() {
  auto* parkable = dynamic_cast<ICarParkable*>(currentCell_.get());
  if (parkable == nullptr) {
    engine::Log::Error("Trigger assign car but current cell is null");
    return;
  }
  Show();
  Fill(parkable->GetCarContent());
}

void LE_CarSettingView::StopFollowing() {
  // A destroyed cell gives null here and the cast fails, so only a living cell has its callback
  // cleared.
  if (auto* parkable = dynamic_cast<ICarParkable*>(currentCell_.get())) parkable->OnAssignCarCallback = nullptr;
  currentCell_ = nullptr;
}

void LE_CarSettingView::Fill(const std::shared_ptr<CarContent>& car) {
  car_ = car;
  if (!car) return;
  if (colorModule != nullptr && carConfig != nullptr) {
    colorModule->InspectTarget(car);
    colorModule->UpdateOptions(&carConfig->ColorConfigs, car->Color);
  }
  if (carMechanicSettingView != nullptr) carMechanicSettingView->OnInspectingMechanicContent(car);
}

}  // namespace Velmora::LevelEditor
