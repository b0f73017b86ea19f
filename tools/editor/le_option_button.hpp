#pragma once
// IOptionButton<T>: a button standing for one option value T of a picker.
// LE_OptionButton<T>: its base as a component: a click calls the selection
// callback with the button's option; subclasses draw the display data and
// the selection, and pulse `rootTransform` (ScaleUpEffect) when picked.

#include <any>
#include <functional>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "tools/editor/le_pulse.hpp"

namespace Velmora::LevelEditor {

template <class T>
class IOptionButton {
 public:
  virtual ~IOptionButton() = default;
  virtual const T& OptionValue() const = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual void Init(T option, const std::any& displayData, std::function<void(T)> onSelected) = 0;
  virtual void UpdateDisplayData(const std::any& displayData) = 0;
};

template <class T>
class LE_OptionButton : public engine::Component, public IOptionButton<T> {
 public:
  engine::Transform* rootTransform = nullptr;
  engine::Image* colorImage = nullptr;
  engine::Image* selectionImage = nullptr;
  engine::Color selectedColor{1, 1, 1, 1};
  engine::Color normalColor{1, 1, 1, 0};
  std::function<void(T)> OnOptionSelected;

  const T& OptionValue() const override { return option_; }
  void Init(T option, const std::any& /*displayData*/, std::function<void(T)> onSelected) override {
    option_ = option;
    OnOptionSelected = std::move(onSelected);
    button_ = gameObject().GetComponent<engine::Button>();
    if (!button_) return;
    const engine::Handle<LE_OptionButton> self(this);
    button_->onClick.AddListener([self] {
      if (LE_OptionButton* alive = self.get(); alive != nullptr && alive->OnOptionSelected)
        alive->OnOptionSelected(alive->option_);
    });
  }

 protected:
  // Up to 1.1 and back, 0.15 s each way.
  void ScaleUpEffect() {
    if (rootTransform != nullptr) Pulse(*rootTransform, 1.1f, 0.15f, 0.15f);
  }
  // Back at rest: no pulse playing, scale 1.
  void StopScaleUpEffect() {
    if (rootTransform != nullptr) StopPulse(*rootTransform);
  }
  void OnDestroy() override {
    if (engine::Button* alive = button_.get()) alive->onClick.RemoveAllListeners();
    if (rootTransform != nullptr) StopPulse(*rootTransform);
  }

 private:
  T option_{};
  engine::Handle<engine::Button> button_;
};

}  // namespace Velmora::LevelEditor
