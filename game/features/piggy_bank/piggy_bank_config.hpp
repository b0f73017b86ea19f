#pragma once
// PiggyBankConfig: the piggy bank's switch and numbers, loaded by the asset
// key "PiggyBankConfig" and overwritten from the remote key
// "piggy_bank_config".

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<PiggyBankConfig> {
 public:
  bool IsActive = true;
  int CoinPerLevel = 15;  // coins a won level adds
  int MaxCoin = 700;      // the bank's capacity
};
VELMORA_FIELDS(PiggyBankConfig, IsActive, CoinPerLevel, MaxCoin)

}  // namespace Velmora::Features::PiggyBank
