#include "kit/data/damaged_file.hpp"

#include <system_error>

namespace ZIDeroRor::Data {

KeptAside KeepDamagedFileAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return {{}, ec.message()};
    return {aside, {}};
  }
}

}  // namespace ZIDeroRor::Data
