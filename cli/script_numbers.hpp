#pragma once
// The numbers of script commands (`tap X Y`, `wait SECONDS`, …) as `velmora
// play` and `velmora run` read them: a whole text that is a finite number,
// for a count or a cell also a whole number in int's range, for a wait at most
// a day of game time. A bad one throws std::runtime_error naming `what` and
// saying what is wrong with it.

#include <string>

namespace Velmora::Cli {

// The longest `wait`: a day of game time plays out in well under a minute.
inline constexpr double kLongestWaitSeconds = 24 * 60 * 60;

double ParseNumber(const std::string& text, const std::string& what);
int ParseInt(const std::string& text, const std::string& what);
double ParseSeconds(const std::string& text, const std::string& what);

}  // namespace Velmora::Cli
