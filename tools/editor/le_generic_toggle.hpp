#pragma once
// GenericToggle<T>: a toggle control standing for one value of T. Turned on,
// it tells its group and then calls its callback with the value; turned off
// it calls nothing. Its graphic shows only while on, tinted with the
// control's selected or normal colour (a ColorTint transition) or showing
// its selected or disabled sprite (a SpriteSwap with a selected sprite).
// GenericToggleGroup<T>: keeps at most one member on, the last turned on;
// the first member to join is the selected one. A toggle is in one group at
// a time; either side going leaves the other with no dangling member or
// group. (Engine toggles belong to no group of their own, so there is none
// to detach the control from.)

#include <functional>
#include <set>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::LevelEditor {

template <class T>
class GenericToggleGroup;

template <class T>
class GenericToggle : public engine::Component {
 public:
  engine::Toggle* toggle = nullptr;          // none: the control on this object
  engine::Image* targetGraphic = nullptr;    // none: the control's target graphic
  T value{};
  std::function<void(T)> onGenericValueChanged;

  void Init(T newValue, std::function<void(T)> callback, GenericToggleGroup<T>* group) {
    TakeControls();
    value = std::move(newValue);
    onGenericValueChanged = std::move(callback);
    if (toggle != nullptr) {
      toggle->onValueChanged.RemoveListener(listener_);
      const engine::Handle<GenericToggle> self(this);
      listener_ = toggle->onValueChanged.AddListener([self](bool on) {
        if (GenericToggle* alive = self.get()) alive->OnValueChanged(on);
      });
    }
    if (group != nullptr) group->RegisterToggle(this);
    UpdateVisualState(IsOn());
  }

  bool IsOn() const { return toggle != nullptr && toggle->isOn; }
  void SetIsOn(bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on);
  }
  const T& Value() const { return value; }
  GenericToggleGroup<T>* CurrentGroup() const { return currentGroup_; }

  virtual void UpdateVisualState(bool on) {
    if (targetGraphic == nullptr) return;
    targetGraphic->SetEnabled(on);
    if (toggle == nullptr) return;
    if (toggle->transition == engine::Selectable::Transition::ColorTint) {
      targetGraphic->color = on ? toggle->colors.selectedColor : toggle->colors.normalColor;
    } else if (toggle->transition == engine::Selectable::Transition::SpriteSwap &&
               !toggle->spriteState.selectedSprite.empty()) {
      targetGraphic->sprite = on ? toggle->spriteState.selectedSprite : toggle->spriteState.disabledSprite;
    }
  }

 protected:
  void OnDestroy() override {
    if (currentGroup_ != nullptr) currentGroup_->UnregisterToggle(this);
    if (toggle != nullptr) toggle->onValueChanged.RemoveAllListeners();
    onGenericValueChanged = nullptr;
  }

 private:
  friend class GenericToggleGroup<T>;

  void TakeControls() {
    if (toggle == nullptr) toggle = gameObject().GetComponent<engine::Toggle>();
    if (targetGraphic == nullptr && toggle != nullptr)
      targetGraphic = dynamic_cast<engine::Image*>(toggle->targetGraphic.get());
  }

  void OnValueChanged(bool on) {
    UpdateVisualState(on);
    if (!on) return;
    if (currentGroup_ != nullptr) currentGroup_->NotifyToggleOn(this);
    if (onGenericValueChanged) onGenericValueChanged(value);
  }

  GenericToggleGroup<T>* currentGroup_ = nullptr;
  engine::UIEvent<bool>::Id listener_ = 0;
};

template <class T>
class GenericToggleGroup : public engine::Component {
 public:
  // A member from now on (leaving the group it was in); the only member is
  // the selected one.
  void RegisterToggle(GenericToggle<T>* toggle) {
    if (toggle == nullptr || toggles_.contains(toggle)) return;
    if (toggle->currentGroup_ != nullptr) toggle->currentGroup_->UnregisterToggle(toggle);
    toggles_.insert(toggle);
    toggle->currentGroup_ = this;
    if (toggles_.size() == 1) Select(toggle);
  }
  void UnregisterToggle(GenericToggle<T>* toggle) {
    if (toggle == nullptr || !toggles_.contains(toggle)) return;
    toggles_.erase(toggle);
    toggle->currentGroup_ = nullptr;
    if (selectedToggle_ == toggle) selectedToggle_ = nullptr;
  }
  void NotifyToggleOn(GenericToggle<T>* toggle) {
    if (toggles_.contains(toggle)) Select(toggle);
  }
  GenericToggle<T>* SelectedToggle() const { return selectedToggle_; }
  const std::set<GenericToggle<T>*>& Toggles() const { return toggles_; }

 protected:
  void OnDestroy() override {
    for (GenericToggle<T>* toggle : toggles_) toggle->currentGroup_ = nullptr;
    toggles_.clear();
    selectedToggle_ = nullptr;
  }

 private:
  // Every other member turns off.
  void Select(GenericToggle<T>* toggle) {
    if (selectedToggle_ == toggle) return;
    selectedToggle_ = toggle;
    for (GenericToggle<T>* other : toggles_)
      if (other != toggle) other->SetIsOn(false);
  }

  std::set<GenericToggle<T>*> toggles_;
  GenericToggle<T>* selectedToggle_ = nullptr;
};

}  // namespace Velmora::LevelEditor
