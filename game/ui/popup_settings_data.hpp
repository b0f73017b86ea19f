#pragma once
// What the settings popup is shown with, as the header's settings button
// hands it over: from a level it also offers retry and home. No data counts
// as HomeScreen.

#include <cstdint>

namespace Velmora::UI {

enum class PopupSettingsType : std::int32_t { HomeScreen = 0, InGameScreen = 1 };

struct PopupSettingsData {
  PopupSettingsType type = PopupSettingsType::HomeScreen;
};

}  // namespace Velmora::UI
