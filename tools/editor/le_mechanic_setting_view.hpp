#pragma once
// LE_MechanicSettingView<T>: the row of mechanic option buttons over one
// inspected record T (a car or a wall, with its Mechanics list and
// UpdateMechanic). Each inspection resets every button and shows the
// record's mechanics on the buttons of their types; a button's message goes
// through the record's UpdateMechanic (which announces the change, so the
// grid redraws) and then updates or resets that button. A mechanic without
// a button here is neither shown nor changed: a message asking for one (a
// car's mechanic on a wall) is refused and says so.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/json/enum_names.hpp"
#include "game/level/cell_content.hpp"
#include "tools/editor/le_mechanic_option_button.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

template <class T>
class LE_MechanicSettingView : public engine::Component {
 public:
  std::vector<engine::Handle<LE_MechanicOptionButton>> mechanicOptionViews;

  // Once; later calls do nothing.
  void Init() {
    if (isInited_) return;
    for (const auto& held : mechanicOptionViews) {
      LE_MechanicOptionButton* button = held.get();
      if (button == nullptr) continue;
      button->Init();
      button->OnUpdateMechanicContent = [this](const std::shared_ptr<MechanicContent>& content, bool isUpdate) {
        OnMechanicUpdate(content, isUpdate);
      };
      viewsDictionary_[button->MechanicType()] = button;
    }
    isInited_ = true;
  }

  void OnInspectingMechanicContent(std::shared_ptr<T> content) {
    updateableContent_ = std::move(content);
    for (const auto& button : mechanicOptionViews)
      if (button) button->ResetView();
    if (!updateableContent_ || !updateableContent_->Mechanics) return;
    for (const auto& mechanic : *updateableContent_->Mechanics)
      if (LE_MechanicOptionButton* button = ButtonOf(mechanic)) button->UpdateViewWithContent(mechanic);
  }

  void OnMechanicUpdate(const std::shared_ptr<MechanicContent>& content, bool isUpdate) {
    if (!updateableContent_ || !content) return;
    LE_MechanicOptionButton* button = ButtonOf(content);
    if (button == nullptr) {
      LE_UIManager::ShowMessage("This cell cannot carry a " + engine::json::EnumText(content->MechanicType()),
                                LE_MessageType::Error);
      return;
    }
    updateableContent_->UpdateMechanic(content, isUpdate);
    if (isUpdate) button->UpdateViewWithContent(content);
    else button->ResetView();
  }

  const std::shared_ptr<T>& Inspected() const { return updateableContent_; }

 protected:
  void OnDestroy() override {
    for (const auto& button : mechanicOptionViews)
      if (button) button->OnUpdateMechanicContent = nullptr;
  }

 private:
  LE_MechanicOptionButton* ButtonOf(const std::shared_ptr<MechanicContent>& mechanic) const {
    if (!mechanic) return nullptr;
    const auto found = viewsDictionary_.find(mechanic->MechanicType());
    return found != viewsDictionary_.end() ? found->second.get() : nullptr;
  }

  std::map<MechanicType, engine::Handle<LE_MechanicOptionButton>> viewsDictionary_;
  std::shared_ptr<T> updateableContent_;
  bool isInited_ = false;
};

class LE_CarMechanicSettingView : public LE_MechanicSettingView<CarContent> {};
class LE_WallMechanicSettingView : public LE_MechanicSettingView<WallContent> {};

}  // namespace Velmora::LevelEditor
