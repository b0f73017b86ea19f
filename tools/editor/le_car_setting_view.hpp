#pragma once
// LE_CarSettingView: the car panel: the colour picker and the mechanic
// buttons of one car, edited in place. For a road cell it follows the cell's
// car assignments (Enter's new car opens the panel at once); for a curtain's
// hidden car or a queued tunnel car it is handed the car itself. A car
// without a colour does not open it: it keeps what it showed.

#include <memory>

#include "engine/core/component.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_cell.hpp"
#include "tools/editor/le_color_module.hpp"
#include "tools/editor/le_mechanic_setting_view.hpp"

namespace Velmora::LevelEditor {

class LE_CarSettingView : public engine::Component {
 public:
  std::shared_ptr<const LE_CarConfig> carConfig;
  LE_CarMechanicSettingView* carMechanicSettingView = nullptr;
  LE_ColorModule* colorModule = nullptr;

  void Init();
  void Hide();
  void Show();
  void OnInspectingCell(LE_Cell* cell);
  void OnInspectingCell(const std::shared_ptr<CarContent>& car);
  const std::shared_ptr<CarContent>& Car() const { return car_; }

 protected:
  void OnDestroy() override { StopFollowing(); }

 private:
  void StopFollowing();
  void Fill(const std::shared_ptr<CarContent>& car);
  void OnAssignCar();

  engine::Handle<LE_Cell> currentCell_;
  std::shared_ptr<CarContent> car_;
};

}  // namespace Velmora::LevelEditor
