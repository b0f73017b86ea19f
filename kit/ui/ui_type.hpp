#pragma once
// UIType: the layer an element lives on.

#include <cstdint>

namespace ZIDeroRor::UI {

enum class UIType : std::int32_t { Unknow = 0, Screen = 1, Popup = 2, Notify = 3, ScrollScreen = 4, Overlay = 5 };

}  // namespace ZIDeroRor::UI
