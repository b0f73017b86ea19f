#pragma once
// ScreenSettings: the start-up component's authored display settings. Init
// keeps the screen awake and sets the target frame rate from the display
// (rounded) when asked to and the display can tell, else the authored rate.
// FrameRateFromDisplay is the provisional rate set before them: the
// display's rate truncated, never below 60.

#include <cstdint>

#include "engine/time/application.hpp"

namespace Velmora::App {

struct ScreenSettings {
  enum class AllowedFrameRates : std::int32_t { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

  bool setFrameRateAutomatically = false;
  AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;

  void Init() const;
  // The rate Init would set for this display.
  int FrameRateFor(engine::RefreshRate display) const;
};

int FrameRateFromDisplay(engine::RefreshRate display);

}  // namespace Velmora::App
