#pragma once
// Which mechanic template serves which MechanicType. A row names its
// template's class, which keys the pools (an instance finds its way back by
// its own class). A plain value; templates are factories, owning nothing.

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/template.hpp"
#include "game/level/level_enums.hpp"
#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

struct MechanicConfigData {
  Velmora::MechanicType MechanicType = Velmora::MechanicType::None;
  engine::Template<Mechanic> MechanicTemplate;
  const std::type_info* TemplateClass = nullptr;
};

// A row whose template makes a T (a component on an object of that name).
template <class T>
MechanicConfigData MakeMechanicRow(Velmora::MechanicType type, const std::string& name) {
  engine::Template<T> made = engine::MakeTemplate<T>(name);
  return MechanicConfigData{type, engine::Template<Mechanic>{name, [build = made.build](engine::GameObject* parent) {
                                                               return static_cast<Mechanic*>(build(parent));
                                                             }},
                            &typeid(T)};
}

struct MechanicConfig {
  std::vector<MechanicConfigData> Configs;

  std::optional<MechanicConfigData> TryGetMechanicConfig(Velmora::MechanicType type) const {
    for (const auto& row : Configs)
      if (row.MechanicType == type) return row;
    return std::nullopt;
  }
};

}  // namespace Velmora::Gameplay
