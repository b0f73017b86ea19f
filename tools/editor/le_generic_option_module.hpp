#pragma once
// LE_GenericOptionModule<TOption, TButton, TInfo>: a picker: a row of option
// buttons filled from authored infos, one of them selected, with previous
// and next steps that wrap. A derived module turns an info into its option
// and its button's display data. Buttons are made once per option value and
// reused by value across fillings (an option absent from the latest infos
// keeps its button, hidden); a filling whose default is not among its
// options keeps the current selection.

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_cell_setting_module.hpp"

namespace Velmora::LevelEditor {

template <class TOption, class TButton, class TInfo>
class LE_GenericOptionModule : public LE_CellSettingModule {
 public:
  MulticastEvent<TOption> OnOptionSelectedCallback;
  engine::Template<TButton> optionButtonTemplate;
  engine::GameObject* optionsContainer = nullptr;
  std::string optionNoneSprite;

  void Init() override {
    optionButtons_.clear();
    options_.clear();
  }
  virtual void Show() { gameObject().SetActive(true); }
  virtual void Hide() { gameObject().SetActive(false); }

  void UpdateOptions(const std::vector<TInfo>* infos, TOption defaultOption) {
    if (infos == nullptr) return;
    options_.clear();
    for (const TInfo& info : *infos) options_.push_back(GetOptionFromInfo(info));
    for (auto& [option, button] : optionButtons_)
      if (TButton* alive = button.get()) alive->gameObject().SetActive(false);
    for (const TInfo& info : *infos) {
      const TOption option = GetOptionFromInfo(info);
      const std::any display = GetDisplayDataFromInfo(info);
      if (TButton* button = ButtonOf(option)) {
        button->gameObject().SetActive(true);
        button->UpdateDisplayData(display);
        continue;
      }
      if (!optionButtonTemplate) continue;
      TButton* button = engine::Instantiate(optionButtonTemplate, optionsContainer);
      if (button == nullptr) continue;
      NameButton(*button, option);
      const engine::Handle<LE_GenericOptionModule> self(this);
      button->Init(option, display, [self](TOption picked) {
        if (LE_GenericOptionModule* alive = self.get()) alive->SetCurrentOption(picked);
      });
      optionButtons_.emplace(option, button);
    }
    SetCurrentOptionWithoutNotify(defaultOption);
  }

  virtual void SetCurrentOption(TOption option) {
    if (Select(option)) OnOptionSelectedCallback.Invoke(currentOption_);
  }
  void SetCurrentOptionWithoutNotify(TOption option) { Select(option); }

  void OnClickPrevious() { StepBy(-1); }
  void OnClickNext() { StepBy(1); }

  const TOption& CurrentOption() const { return currentOption_; }
  int CurrentOptionIndex() const { return currentOptionIndex_; }
  const std::vector<TOption>& Options() const { return options_; }
  TButton* ButtonOf(const TOption& option) const {
    const auto found = optionButtons_.find(option);
    return found != optionButtons_.end() ? found->second.get() : nullptr;
  }

 protected:
  virtual TOption GetOptionFromInfo(const TInfo& info) const = 0;
  virtual std::any GetDisplayDataFromInfo(const TInfo& info) const = 0;
  // A made button's name, for the text view.
  virtual void NameButton(TButton& /*button*/, const TOption& /*option*/) const {}

 private:
  bool Select(const TOption& option) {
    const auto found = std::find(options_.begin(), options_.end(), option);
    if (found == options_.end()) return false;
    currentOption_ = option;
    currentOptionIndex_ = static_cast<int>(found - options_.begin());
    for (auto& [value, button] : optionButtons_)
      if (TButton* alive = button.get()) alive->SetSelected(alive->OptionValue() == currentOption_);
    return true;
  }

  void StepBy(int step) {
    if (options_.empty()) return;
    const int count = static_cast<int>(options_.size());
    currentOptionIndex_ = (count + currentOptionIndex_ + step) % count;
    SetCurrentOption(options_[static_cast<std::size_t>(currentOptionIndex_)]);
  }

  std::vector<TOption> options_;
  TOption currentOption_{};
  int currentOptionIndex_ = 0;
  std::map<TOption, engine::Handle<TButton>> optionButtons_;
};

}  // namespace Velmora::LevelEditor
