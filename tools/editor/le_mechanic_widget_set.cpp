/*
 * Keeps one widget per mechanic type in step with a cell's mechanic list. Update removes widgets
 * whose type is gone, gives the remaining ones their current record and instantiates the missing
 * ones from the library's templates. Widgets are held by handle, so one destroyed elsewhere reads
 * as null and is not touched.
 */
#include "tools/editor/le_mechanic_widget_set.hpp"

#include <set>

#include "engine/core/world.hpp"

namespace Velmora::LevelEditor {

// A null list counts as empty and removes all widgets. With a null library the existing widgets
// are still refreshed, but no new ones appear.
void LE_MechanicWidgetSet::Update(const LE_MechanicLibrary* library, engine::GameObject* holder,
                                  const MechanicList* mechanics) {
  std::map<MechanicType, std::shared_ptr<MechanicContent>> listed;
  if (mechanics != nullptr)
    for (const auto& record : *mechanics)
      if (record) listed[record->MechanicType()] = record;  // the later of one type is the one shown
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    // An entry whose widget has died is dropped here as well, so the second loop builds a new one.
    if (listed.contains(it->first) && it->second) {
      ++it;
      continue;
    }
    if (LE_Mechanic* widget = it->second.get()) engine::Destroy(&widget->gameObject());
    it = widgets_.erase(it);
  }
  for (const auto& [type, record] : listed) {
    if (LE_Mechanic* widget = Widget(type)) {
      // Reusing the widget keeps its object, and with it the state of its buttons, across redraws.
      widget->Init(record);
      continue;
    }
    std::shared_ptr<const LE_BaseMechanicConfig> config;
    if (library == nullptr || !library->TryGetMechanicConfig(type, config) || !config->WidgetTemplate) continue;
    LE_Mechanic* widget = engine::Instantiate(config->WidgetTemplate, holder);
    if (widget == nullptr) continue;
    widget->Init(record);
    // A new widget takes the state last set through ShowButtons, so a mechanic added while the
    // buttons are shown gets them at once.
    widget->ShowButtons(buttonsShown_);
    widgets_[type] = widget;
  }
}

// Leaves buttonsShown_ as it is, so widgets built after a clear still follow the last setting.
void LE_MechanicWidgetSet::Clear() {
  for (auto& [type, handle] : widgets_)
    if (LE_Mechanic* widget = handle.get()) engine::Destroy(&widget->gameObject());
  widgets_.clear();
}

void LE_MechanicWidgetSet::ShowButtons(bool shown) {
  buttonsShown_ = shown;
  for (auto& [type, handle] : widgets_)
    if (LE_Mechanic* widget = handle.get()) widget->ShowButtons(shown);
}

LE_Mechanic* LE_MechanicWidgetSet::Widget(MechanicType type) const {
  const auto found = widgets_.find(type);
  return found != widgets_.end() ? found->second.get() : nullptr;
}

std::vector<LE_Mechanic*> LE_MechanicWidgetSet::All() const {
  std::vector<LE_Mechanic*> all;
  for (const auto& [type, handle] : widgets_)
    if (LE_Mechanic* widget = handle.get()) all.push_back(widget);
  return all;
}

// Follows the order of the list, not the type order of the map; a type listed twice is written
// once, at its first place.
std::string LE_MechanicWidgetSet::Token(const MechanicList* mechanics) const {
  std::string token;
  std::set<MechanicType> drawn;
  if (mechanics != nullptr)
    for (const auto& record : *mechanics)
      if (record && drawn.insert(record->MechanicType()).second)
        if (const LE_Mechanic* widget = Widget(record->MechanicType())) token += widget->Token();
  return token;
}

}  // namespace Velmora::LevelEditor
