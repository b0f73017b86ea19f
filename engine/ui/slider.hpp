#pragma once
// Slider: a bar's fill between a minimum and a maximum, as progress bars
// show it. Display only: a player cannot drag it. The value is kept inside
// the bounds (a bound moved past it pulls it along); a minimum above the
// maximum counts as both at the maximum. The text view lists a visible
// slider as `NAME {VALUE of MIN..MAX}`.

#include "engine/core/component.hpp"

namespace engine {

class Slider : public Component {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetValue(float value);
  // 0 .. 1: how far the value stands from the minimum to the maximum.
  float normalizedValue() const;

 private:
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
