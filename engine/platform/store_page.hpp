#pragma once
// The phone's link opener, as a stand-in: a store page or web address handed
// to the platform is logged and kept in order, so a test or front end can see
// what the player would have been sent to. Only http and https addresses and
// the store's "market:" links are opened; anything else is refused with an
// error. Leaves out: a real browser. Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class StorePage {
 public:
  // Whether the address was opened.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace engine::platform
