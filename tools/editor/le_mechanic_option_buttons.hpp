#pragma once
// The six mechanic option buttons. The box and key buttons step a value with
// their arrows (shown while selected): the box's break count 0..MaxBreakCount
// (0 removes the box), the key's colour among those the key config lists.
// The chain button's id field (shown while selected) sets the chain's id when
// editing ends; a text that is not a 32-bit whole number is refused with a
// message and the field shows the id again. Propeller and lane-blocker
// buttons switch their mechanic on and off; the break blocker's shows its
// count.

#include <string>

#include "engine/ui/input_field.hpp"
#include "tools/editor/le_mechanic_config.hpp"
#include "tools/editor/le_mechanic_option_button.hpp"

namespace Velmora::LevelEditor {

// The switchable buttons' index, stepped by their arrows.
class ICanSwitchOption {
 public:
  virtual ~ICanSwitchOption() = default;
  int CurrentOptionIndex = 0;
  int MaxOptionIndex = 0;
  virtual void OnClickPrevious() = 0;
  virtual void OnClickNext() = 0;
};

// A button whose arrows (shown while it is selected) step its value; its
// reset look is its drawing with no record.
template <class T1, class T2>
class LE_SwitchableOptionButton : public LE_MechanicOptionButtonOf<T1, T2>, public ICanSwitchOption {
 public:
  engine::GameObject* previousBtn = nullptr;
  engine::GameObject* nextBtn = nullptr;

  void ResetView() override {
    LE_MechanicOptionButtonOf<T1, T2>::ResetView();
    this->UpdateVisual(nullptr);
  }
  void SetSelected(bool selected) override {
    LE_MechanicOptionButtonOf<T1, T2>::SetSelected(selected);
    if (previousBtn != nullptr) previousBtn->SetActive(selected);
    if (nextBtn != nullptr) nextBtn->SetActive(selected);
  }
};

class LE_MysteriousBoxOptionButton : public LE_SwitchableOptionButton<MysteriousBoxContent, LE_MysteriousBoxConfig> {
 public:
  engine::Text* breakCountText = nullptr;

  void Init() override;
  void OnClick() override;
  void OnClickPrevious() override;
  void OnClickNext() override;

 protected:
  void UpdateVisual(MysteriousBoxContent* content) override;

 private:
  void SendCount();
};

class LE_KeyOptionButton : public LE_SwitchableOptionButton<KeyContent, LE_KeyConfig> {
 public:
  engine::Image* keyBackgroundImg = nullptr;

  void Init() override;
  void OnClick() override;
  void OnClickPrevious() override;
  void OnClickNext() override;

 protected:
  void UpdateVisual(KeyContent* content) override;

 private:
  void Step(int step);
};

class LE_PropellerOptionButton : public LE_MechanicOnOffOptionButton<PropellerContent, LE_PropellerConfig> {};

class LE_ChainOptionButton : public LE_MechanicOnOffOptionButton<ChainContent, LE_ChainConfig> {
 public:
  engine::InputField* chainIdInputField = nullptr;

  void Init() override;
  void SetSelected(bool selected) override;
  void OnSubmitChainId(const std::string& text);

 protected:
  void UpdateVisual(ChainContent* content) override;
};

class LE_LaneBlockerBasicOptionButton
    : public LE_MechanicOnOffOptionButton<LaneBlockerBasicContent, LE_LaneBlockerBasicConfig> {};

class LE_LaneBlockerBreakOptionButton
    : public LE_MechanicOnOffOptionButton<LaneBlockerBreakContent, LE_LaneBlockerBreakConfig> {
 public:
  engine::Text* breakCountText = nullptr;

 protected:
  void UpdateVisual(LaneBlockerBreakContent* content) override;
};

}  // namespace Velmora::LevelEditor
