/*
 * Keeps a car view in step with one car record: ShowCar draws the record and subscribes to it, and
 * each announced change goes through Draw again. The Enter subscription is separate and is
 * switched by HearEnter.
 */
#include "tools/editor/le_car_cell.hpp"

#include "engine/core/game_object.hpp"
#include "tools/editor/le_input_manager.hpp"

namespace Velmora::LevelEditor {

std::shared_ptr<CarContent> WrittenCar(const std::shared_ptr<CarContent>& car) {
  return car && car->Color != ContentColor::None ? car->Clone() : nullptr;
}

LE_CarHolder::~LE_CarHolder() {
  // The change listener captures this, so it has to be unsubscribed before the holder is gone.
  StopFollowing();
  HearEnter(false, {});
}

void LE_CarHolder::ShowCar(const std::shared_ptr<CarContent>& car) {
  // The old record is dropped first; otherwise its next change would draw over the new car.
  StopFollowing();
  Draw(car.get());
  if (!car) return;
  followed_ = car;
  listener_ = MakeContentUpdatedListener<CarContent>([this](CarContent& changed) { Draw(&changed); });
  car->AddContentUpdatedListener(listener_);
}

std::string LE_CarHolder::CarWidgetToken() const {
  return carVisual != nullptr && carVisual->gameObject().activeSelf() ? carVisual->WidgetToken() : std::string();
}

void LE_CarHolder::StopFollowing() {
  if (followed_ && listener_) followed_->RemoveContentUpdatedListener(listener_);
  followed_.reset();
  listener_.reset();
}

void LE_CarHolder::HearEnter(bool hear, std::function<void()> onEnter) {
  // Removing first leaves at most one Enter handler per holder, even if hear is true twice in a
  // row.
  LE_InputManager::OnClickEnterCallback.Remove(enterListener_);
  enterListener_ = 0;
  if (hear) enterListener_ = LE_InputManager::OnClickEnterCallback.Add(std::move(onEnter));
}

void LE_CarHolder::Draw(const CarContent* car) {
  if (carVisual == nullptr) return;
  carVisual->gameObject().SetActive(car != nullptr);
  if (car != nullptr) carVisual->UpdateCar(*car);
}

}  // namespace Velmora::LevelEditor
