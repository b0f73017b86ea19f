#pragma once
// What the road and the curtain cell share as holders of one car: the car
// view, its redraw on each change of the car shown, and Enter's new red car
// while the cell is selected.

#include <memory>

#include "game/level/car_content.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_car.hpp"

namespace Velmora::LevelEditor {

// The car a cell writes back: a clone sharing the mechanic list, or none for
// no car or a car without a colour.
std::shared_ptr<CarContent> WrittenCar(const std::shared_ptr<CarContent>& car);

class LE_CarHolder {
 public:
  LE_Car* carVisual = nullptr;  // set by the template

  ~LE_CarHolder();
  // Draws `car` (none hides the view) and follows its changes from now on.
  void ShowCar(const std::shared_ptr<CarContent>& car);
  // The tokens of the mechanic widgets on the car shown.
  std::string CarWidgetToken() const;
  // Stops following the car shown (it stays drawn).
  void StopFollowing();
  // Enter while selected: `onEnter` runs on each press.
  void HearEnter(bool hear, std::function<void()> onEnter);

 private:
  void Draw(const CarContent* car);

  std::shared_ptr<CarContent> followed_;
  ContentUpdatedListener<CarContent> listener_;
  MulticastEvent<>::HandlerId enterListener_ = 0;
};

}  // namespace Velmora::LevelEditor
