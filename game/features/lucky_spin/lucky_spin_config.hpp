#pragma once
// LuckySpinConfig: the lucky spin's level progress, loaded by the asset key
// "LuckySpinConfig" and overwritten from the remote key "lucky_spin_config".

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LuckySpinConfig> {
 public:
  int LevelsCompletionIncrement = 5;
  int MaxLevelsCompletion = 20;
};
VELMORA_FIELDS(LuckySpinConfig, LevelsCompletionIncrement, MaxLevelsCompletion)

}  // namespace Velmora::Features::LuckySpin
