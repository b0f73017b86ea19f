#pragma once
// The daily reward as the app reaches it: its entries in the event flows.

#include "game/features/feature.hpp"

namespace Velmora::Features::DailyReward {

Feature& DailyRewardFeature();

}  // namespace Velmora::Features::DailyReward
