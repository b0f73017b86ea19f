#pragma once
// The interstitial a popup or a flow puts before leaving or restarting a
// level: shown and awaited when the pacing for that moment allows one, else
// nothing.

#include <string>

#include "engine/tasks/task.hpp"
#include "kit/services/ad_request.hpp"
#include "kit/services/ads_manager.hpp"

namespace ZIDeroRor {

engine::Task<void> InterstitialStep(InterstitialAdFlow flow, std::string screenName, AdsReason reason);

}  // namespace ZIDeroRor
