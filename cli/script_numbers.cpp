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
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value)) throw std::runtime_error(what + ": not a number: '" + text + "'");
  return value;
}

int ParseInt(const std::string& text, const std::string& what) {
  const double value = ParseNumber(text, what);
  // Checked before the cast: a double outside int's range has no int value.
  const bool whole = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() &&
                     value == std::trunc(value);
  if (!whole) throw std::runtime_error(what + ": not a whole number: '" + text + "'");
  return static_cast<int>(value);
}

}  // namespace Velmora::Cli
