#pragma once
// LE_MechanicWidgetSet: the widgets a car view or a wall cell draws for its
// mechanic list, at most one per mechanic type, keyed by the record's type:
// a mechanic without a widget gets one from the library's template, bound at
// once; an existing widget is bound again to the record now listed; a widget
// whose mechanic is gone is destroyed. A type without a config gets none.
// The widgets are children of the holder and go with it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/level/mechanic_content.hpp"
#include "tools/editor/le_mechanic.hpp"
#include "tools/editor/le_mechanic_config.hpp"

namespace Velmora::LevelEditor {

class LE_MechanicWidgetSet {
 public:
  // Widgets are made from `library`'s templates under `holder`.
  void Update(const LE_MechanicLibrary* library, engine::GameObject* holder, const MechanicList* mechanics);
  void Clear();
  // The lane blockers' buttons show while the owner is selected.
  void ShowButtons(bool shown);
  LE_Mechanic* Widget(MechanicType type) const;
  // Every live widget, by mechanic type.
  std::vector<LE_Mechanic*> All() const;
  // The widgets' tokens in the order of `mechanics`.
  std::string Token(const MechanicList* mechanics) const;

 private:
  std::map<MechanicType, engine::Handle<LE_Mechanic>> widgets_;
  bool buttonsShown_ = false;
};

}  // namespace Velmora::LevelEditor
