#pragma once
// One car of a level: its colour and the mechanics it carries.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/level/content_interfaces.hpp"
#include "game/level/content_updateable.hpp"
#include "game/level/mechanic_content.hpp"

namespace Velmora {

class CarContent final : public ContentUpdateableBase<CarContent>,
                         public IDefault<CarContent>,
                         public ICloneable<CarContent>,
                         public IColorable {
 public:
  ContentColor Color = ContentColor::None;
  std::shared_ptr<MechanicList> Mechanics;  // may be null

  CarContent() = default;
  CarContent(ContentColor color, std::shared_ptr<MechanicList> mechanics)
      : Color(color), Mechanics(std::move(mechanics)) {}

  // Red, no mechanic list.
  std::shared_ptr<CarContent> Default() const override;
  // Same colour and the same mechanic list object.
  std::shared_ptr<CarContent> Clone() const override;
  // Takes the other's colour and its mechanic list object; notifies.
  void UpdateContent(const CarContent& other) override;
  void UpdateColor(ContentColor color) override;
  void UpdateMechanic(const std::shared_ptr<MechanicContent>& record, bool isUpdate);

  // The colour of the first key record in list order.
  bool TryGetKey(std::optional<ContentColor>& color) const;
  // The first record of `type`. A record of that type that is not a T is a
  // programming error (std::logic_error).
  template <class T>
  bool TryGetMechanic(Velmora::MechanicType type, std::shared_ptr<T>& record) const {
    record = nullptr;
    if (!Mechanics) return false;
    for (const auto& entry : *Mechanics) {
      if (!entry || entry->MechanicType() != type) continue;
      record = std::dynamic_pointer_cast<T>(entry);
      if (!record) throw std::logic_error("TryGetMechanic: mechanic record of the wrong class");
      return true;
    }
    return false;
  }
  bool IsValid() const { return Color != ContentColor::None; }
};
VELMORA_FIELDS(CarContent, Color, Mechanics)

using CarList = std::vector<std::shared_ptr<CarContent>>;

}  // namespace Velmora
