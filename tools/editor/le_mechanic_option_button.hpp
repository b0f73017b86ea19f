#pragma once
// LE_MechanicOptionButton: one mechanic's button in a mechanic setting view.
// It reports a change to its view as a pair (record, isUpdate): true adds
// the record or replaces the one of its type, false removes that type. It
// shows itself selected (outline) or not (dark overlay).
// LE_MechanicOptionButtonOf<T1, T2>: a button of record kind T1 and config
// kind T2; it follows the record it shows and redraws on its changes; a
// click adds the default record when it shows none.
// LE_MechanicOnOffOptionButton<T1, T2>: a click removes the record shown,
// else adds the default one.

#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora::LevelEditor {

class LE_MechanicOptionButton : public engine::Component {
 public:
  std::function<void(const std::shared_ptr<MechanicContent>&, bool)> OnUpdateMechanicContent;
  engine::Image* iconImage = nullptr;
  engine::GameObject* outlineGo = nullptr;
  engine::GameObject* darkOverlayGo = nullptr;

  virtual Velmora::MechanicType MechanicType() const = 0;
  virtual void Init() { SetSelected(false); }
  virtual void ResetView() { SetSelected(false); }
  virtual void UpdateViewWithContent(const std::shared_ptr<MechanicContent>& content) = 0;
  virtual void OnClick() = 0;
  virtual void SetSelected(bool selected) {
    if (outlineGo != nullptr) outlineGo->SetActive(selected);
    if (darkOverlayGo != nullptr) darkOverlayGo->SetActive(!selected);
  }

 protected:
  // A copy, as the view may reset the button (and its record) meanwhile.
  void Send(std::shared_ptr<MechanicContent> content, bool isUpdate) {
    if (OnUpdateMechanicContent) OnUpdateMechanicContent(content, isUpdate);
  }
};

template <class T1, class T2>
class LE_MechanicOptionButtonOf : public LE_MechanicOptionButton {
 public:
  std::shared_ptr<const T2> config;

  Velmora::MechanicType MechanicType() const override { return T1().MechanicType(); }
  void Init() override {
    LE_MechanicOptionButton::Init();
    if (iconImage != nullptr && config != nullptr) iconImage->sprite = config->DefaultIcon;
  }
  void ResetView() override {
    LE_MechanicOptionButton::ResetView();
    StopFollowing();
  }
  void UpdateViewWithContent(const std::shared_ptr<MechanicContent>& content) override {
    std::shared_ptr<T1> typed = std::dynamic_pointer_cast<T1>(content);
    if (!typed) return;
    StopFollowing();
    mechanicContent = std::move(typed);
    listener_ = MakeContentUpdatedListener<T1>([this](T1& changed) { UpdateVisual(&changed); });
    mechanicContent->AddContentUpdatedListener(listener_);
    UpdateVisual(mechanicContent.get());
  }
  void OnClick() override {
    if (!mechanicContent) Send(T1().Default(), true);
    SetSelected(true);
  }
  const std::shared_ptr<T1>& MechanicContent() const { return mechanicContent; }

 protected:
  // Draws the record shown (none: the reset look).
  virtual void UpdateVisual(T1* /*content*/) { SetSelected(true); }
  void OnDestroy() override { StopFollowing(); }

  std::shared_ptr<T1> mechanicContent;

 private:
  void StopFollowing() {
    if (mechanicContent && listener_) mechanicContent->RemoveContentUpdatedListener(listener_);
    mechanicContent.reset();
    listener_.reset();
  }

  ContentUpdatedListener<T1> listener_;
};

template <class T1, class T2>
class LE_MechanicOnOffOptionButton : public LE_MechanicOptionButtonOf<T1, T2> {
 public:
  void OnClick() override {
    if (this->mechanicContent) this->Send(this->mechanicContent, false);
    else this->Send(T1().Default(), true);
  }
};

}  // namespace Velmora::LevelEditor
