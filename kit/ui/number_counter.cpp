/*
 * Formats whole numbers and counts a label from one value to another in timed steps. Count starts
 * a coroutine that writes each value through SetTextType and then runs the callback; the shared
 * count_ tells a run whether a newer one has replaced it.
 */
#include "kit/ui/number_counter.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor::UI {

std::string FormatNumber(std::int64_t number, const std::string& format) {
  // Negated as unsigned, so the smallest 64-bit value keeps its magnitude instead of overflowing.
  const std::string digits = std::to_string(number < 0 ? -static_cast<std::uint64_t>(number)
                                                       : static_cast<std::uint64_t>(number));
  const bool grouped = format.size() >= 1 && (format[0] == 'N' || format[0] == 'n');
  if (!grouped) return std::to_string(number);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 12345 gets one before the 3,
    // with three left.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  // Decimals are zeros only: 1234 in "N2" gives "1,234.00".
  const int decimals = format.size() > 1 ? std::atoi(format.c_str() + 1) : 0;
  if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return number < 0 ? "-" + text : text;
}

void NumberCounter::Awake() { Text = gameObject().GetComponent<engine::Text>(); }

void NumberCounter::SetText(const std::string& newString) {
  if (engine::Text* label = Text.get()) label->text = newString;
}

void NumberCounter::SetTextType(std::int64_t previousValue, CounterTextType type) {
  const std::string number = FormatNumber(previousValue, NumberFormat);
  switch (type) {
    case CounterTextType::Integer: SetText(number); break;
    case CounterTextType::Percentage: SetText(number + "%"); break;
    case CounterTextType::xFront: SetText("x" + number); break;
    case CounterTextType::PlusFront: SetText("+" + number); break;
  }
}

void NumberCounter::Count(int startValue, int endValue, CounterTextType type, std::function<void()> callback) {
  // Raising count_ retires a run still waiting: it leaves at its next check and its callback does
  // not run.
  RunCount(startValue, endValue, type, std::move(callback), ++count_).Forget();
}

// Bound to the counter: a counter destroyed meanwhile is not resumed.
engine::Task<void> NumberCounter::RunCount(std::int64_t start, std::int64_t end, CounterTextType type,
                                           std::function<void()> callback, int count) {
  const bool paced = CountFPS > 0 && Duration > 0;
  if (!paced)
    engine::Log::Warning("NumberCounter: CountFPS and Duration must be positive; the end value is shown at once");
  const double steps = paced ? static_cast<double>(CountFPS) * Duration : 1;
  const double interval = paced ? 1000.0 / CountFPS : 0;
  const double exact = static_cast<double>(end - start) / steps;
  // Rounded away from zero, so the step is never 0 while the values differ and the loop ends. From
  // 0 to 100 at 30 per second for 1 second, 3.33 becomes 4, giving 25 steps.
  const auto step = static_cast<std::int64_t>(exact >= 0 ? std::ceil(exact) : std::floor(exact));

  std::int64_t current = start;
  // Equal start and end skip the loop: the label is not written, and the callback still follows
  // after its pause.
  while (current != end) {
    current = step > 0 ? std::min(current + step, end) : std::max(current + step, end);
    SetTextType(current, type);
    // The callback's pause follows the end value itself.
    if (current == end) break;
    co_await engine::Delay(interval);
    if (count != count_) co_return;
  }
  co_await engine::Delay(kCallbackDelayMilliseconds);
  if (count != count_) co_return;
  if (callback) callback();
}

}  // namespace ZIDeroRor::UI
