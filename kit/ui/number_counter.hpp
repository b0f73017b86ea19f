#pragma once
// NumberCounter: counts a number on the text label of its object from a start
// value to an end value in even steps (CountFPS steps a second for Duration
// seconds), each value written with the prefix or suffix of its
// CounterTextType, and calls back 0.2 s after the end value is shown. One
// count at a time: a new Count stops the running one, whose callback never
// runs. The start value itself is never written.
// A frame rate or duration that is not positive cannot pace steps: the end
// value is written at once (with a logged warning).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI {

enum class CounterTextType { Integer = 0, Percentage = 1, xFront = 2, PlusFront = 3 };

class NumberCounter : public engine::Component {
 public:
  static constexpr double kCallbackDelayMilliseconds = 200;

  engine::Handle<engine::Text> Text;  // the label on the same object, found when created
  int CountFPS = 30;
  float Duration = 1;
  // "N<d>": thousands separators and d decimals; anything else: plain digits.
  std::string NumberFormat = "N0";
  int value = 0;

  void SetText(const std::string& newString);
  void Count(int startValue, int endValue, CounterTextType type, std::function<void()> callback);
  // Writes one value in the type's form; an unknown type leaves the label as it is.
  void SetTextType(std::int64_t previousValue, CounterTextType type);

 protected:
  void Awake() override;

 private:
  engine::Task<void> RunCount(std::int64_t start, std::int64_t end, CounterTextType type,
                              std::function<void()> callback, int count);
  int count_ = 0;  // which Count is the running one
};

// The value in a numeric format of the "N<d>" kind ("N0": 1,234,567).
std::string FormatNumber(std::int64_t number, const std::string& format);

}  // namespace ZIDeroRor::UI
