#pragma once
// The small interfaces the level records implement for the level editor.

#include <memory>

#include "game/level/level_enums.hpp"

namespace Velmora {

// A new record with the editor's default values; the receiver is unchanged.
template <class T>
class IDefault {
 public:
  virtual ~IDefault() = default;
  virtual std::shared_ptr<T> Default() const = 0;
};

template <class T>
class ICloneable {
 public:
  virtual ~ICloneable() = default;
  virtual std::shared_ptr<T> Clone() const = 0;
};

class IColorable {
 public:
  virtual ~IColorable() = default;
  virtual void UpdateColor(ContentColor color) = 0;
};

}  // namespace Velmora
