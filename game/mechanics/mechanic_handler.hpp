/*
 * Gives handlers of different mechanic classes one untyped entry point: Handle narrows the base
 * pointer to T, and the derived handler's Trigger does the work.
 */
#pragma once
// The handler of a fired mechanic, one per mechanic class.

#include <stdexcept>
#include <string>

#include "game/mechanics/mechanic.hpp"
#include "kit/core/type_name.hpp"

namespace Velmora::Gameplay {

class IMechanicHandler {
 public:
  virtual ~IMechanicHandler() = default;
  virtual void Handle(Mechanic* mechanic) = 0;
};

template <class T>
class MechanicHandler : public IMechanicHandler {
 public:
  void Handle(Mechanic* mechanic) final {
    auto* typed = dynamic_cast<T*>(mechanic);
    // The cast yields null for a null argument as well as for another class, so Trigger receives a
    // non-null T.
    if (typed == nullptr) {
      const std::string from = mechanic != nullptr ? type_name_detail::Demangle(typeid(*mechanic)) : "null";
      throw std::invalid_argument("Cannot cast " + from + " to " + TypeName<T>::Get());
    }
    Trigger(typed);
  }

 protected:
  virtual void Trigger(T* mechanic) = 0;
};

}  // namespace Velmora::Gameplay
