/*
 * Turns command words into checked numbers: ParseNumber accepts or refuses the text, and ParseInt
 * and ParseSeconds narrow its result. Ranges are tested on the double, before a value is returned.
 */
#include "cli/script_numbers.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Velmora::Cli {

double ParseNumber(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::out_of_range&) {
    throw std::runtime_error(what + ": out of range: '" + text + "'");
  } catch (const std::exception&) {
    used = 0;
  }
  // stod stops at the first character it cannot use, so 12abc uses 2 of 5 characters and is
  // refused; it also accepts inf and nan, which isfinite turns away.
  if (used != text.size() || !std::isfinite(value)) throw std::runtime_error(what + ": not a number: '" + text + "'");
  return value;
}

int ParseInt(const std::string& text, const std::string& what) {
  const double value = ParseNumber(text, what);
  // The value is judged, not its spelling: 1e3 gives 1000 and 5.0 gives 5, while 2.5 throws.
  if (value != std::trunc(value)) throw std::runtime_error(what + ": not a whole number: '" + text + "'");
  // Checked before the cast: a double outside int's range has no int value.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw std::runtime_error(what + ": out of range: '" + text + "' (a whole number from " +
                             std::to_string(std::numeric_limits<int>::min()) + " to " +
                             std::to_string(std::numeric_limits<int>::max()) + ")");
  return static_cast<int>(value);
}

double ParseSeconds(const std::string& text, const std::string& what) {
  const double seconds = ParseNumber(text, what);
  if (seconds < 0) throw std::runtime_error(what + ": a negative wait: '" + text + "'");
  if (seconds > kLongestWaitSeconds)
    throw std::runtime_error(what + ": out of range: '" + text + "' (at most " +
                             std::to_string(static_cast<int>(kLongestWaitSeconds)) + " seconds)");
  return seconds;
}

}  // namespace Velmora::Cli
