#pragma once
// LE_Mechanic: the widget that draws one mechanic record on the editor grid,
// inside a car view or a wall cell. LE_MechanicOf<T> binds it to a record of
// kind T and redraws on each change the record announces; binding again
// moves its one subscription to the record now bound. Token() reads what the
// widget draws back as the board text's mechanic token ("*2", "+r", "@",
// "&7", ">1x", ">1x:3"), so the text view of the grid shows the widgets.

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora::LevelEditor {

class LE_Mechanic : public engine::Component {
 public:
  virtual Velmora::MechanicType MechanicType() const = 0;
  virtual void Init(const std::shared_ptr<MechanicContent>& content) = 0;
  virtual std::string Token() const = 0;
  // The widget's own controls (the lane blockers'), shown while its cell is
  // selected.
  virtual void ShowButtons(bool /*shown*/) {}
};

template <class T>
class LE_MechanicOf : public LE_Mechanic {
 public:
  // A record of another kind is ignored.
  void Init(const std::shared_ptr<MechanicContent>& content) override {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(content);
    if (!typed) return;
    StopHearing();
    mechanicContent = std::move(typed);
    OnInited(*mechanicContent);
  }
  const std::shared_ptr<T>& MechanicContent() const { return mechanicContent; }

 protected:
  virtual void OnInited(T& content) { UpdateVisual(content); }
  virtual void OnUpdatedMechanicContent(T& content) { UpdateVisual(content); }
  virtual void UpdateVisual(T& content) = 0;

  // Redraws on each change of the bound record from now on.
  void Hear() {
    listener_ = MakeContentUpdatedListener<T>([this](T& content) { OnUpdatedMechanicContent(content); });
    mechanicContent->AddContentUpdatedListener(listener_);
    heard_ = mechanicContent;
  }
  void OnDestroy() override { StopHearing(); }

  std::shared_ptr<T> mechanicContent;

 private:
  void StopHearing() {
    if (heard_ && listener_) heard_->RemoveContentUpdatedListener(listener_);
    heard_.reset();
    listener_.reset();
  }

  std::shared_ptr<T> heard_;
  ContentUpdatedListener<T> listener_;
};

}  // namespace Velmora::LevelEditor
