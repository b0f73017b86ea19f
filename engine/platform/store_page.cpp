/*
 * Filters addresses by scheme and keeps the accepted ones in a process-wide list, which lasts
 * until Reset().
 */
#include "engine/platform/store_page.hpp"

#include "engine/core/log.hpp"

namespace engine::platform {

namespace {

std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}

bool HasOpenableScheme(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://", "market://"})
    if (url.substr(0, scheme.size()) == scheme && url.size() > scheme.size()) return true;
  return false;
}

}  // namespace

bool StorePage::OpenURL(std::string_view url) {
  if (!HasOpenableScheme(url)) {
    // The refused address is left out of the message.
    Log::Error("OpenURL refused an address that is not a web or store link");
    return false;
  }
  Log::Info("OpenURL " + std::string(url));
  OpenedList().emplace_back(url);
  return true;
}

const std::vector<std::string>& StorePage::Opened() { return OpenedList(); }

void StorePage::Reset() { OpenedList().clear(); }

}  // namespace engine::platform
