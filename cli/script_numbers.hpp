#pragma once
// The numbers of script commands (`tap X Y`, `wait SECONDS`, …) as `velmora
// play` and `velmora run` read them: a whole text that is a finite number,
// and for a count or a cell also a whole number in int's range. A bad one
// throws std::runtime_error naming `what`.

#include <string>

namespace Velmora::Cli {

double ParseNumber(const std::string& text, const std::string& what);
int ParseInt(const std::string& text, const std::string& what);

}  // namespace Velmora::Cli
