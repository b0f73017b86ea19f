#pragma once
// The collection's scroll screen, left of home on the strip. Its list of skin
// cards comes with the collection feature.

#include "kit/ui/base_screen.hpp"

namespace Velmora::Features::Collection {

class ScrollScreenCollection : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  ScrollScreenCollection() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::CollectionScreen; }
};

}  // namespace Velmora::Features::Collection
