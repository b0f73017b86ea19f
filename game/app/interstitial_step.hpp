#pragma once
// The interstitial a popup puts before leaving or restarting a level: shown
// and awaited when the pacing for the popup's moment allows one, else
// nothing.

#include <string>

#include "engine/tasks/task.hpp"
#include "kit/services/ad_request.hpp"
#include "kit/services/ads_manager.hpp"

namespace Velmora::App {

engine::Task<void> InterstitialStep(ZIDeroRor::InterstitialAdFlow flow, std::string screenName,
                                    ZIDeroRor::AdsReason reason);

}  // namespace Velmora::App
