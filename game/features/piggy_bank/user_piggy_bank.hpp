#pragma once
// UserPiggyBank: the piggy bank's saved record (a `.dat` record, asset key
// "UserPiggyBank"): the coins in the bank, whether it became full and its
// popup has not shown since, and whether the popup never showed while full.

#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::PiggyBank {

class UserPiggyBank : public ZIDeroRor::Data::QDDataAsset<UserPiggyBank> {
 public:
  int PiggyCoin = 0;
  bool IsShowFirstTimeOnFullCoin = false;
  bool FirstTimeOpenEvent = true;

  explicit UserPiggyBank(std::string assetName = "UserPiggyBank") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    PiggyCoin = 0;
    IsShowFirstTimeOnFullCoin = false;
    FirstTimeOpenEvent = true;
  }
};
VELMORA_FIELDS_WITH_BASE(UserPiggyBank, ZIDeroRor::Data::QDDataAsset<UserPiggyBank>, PiggyCoin,
                         IsShowFirstTimeOnFullCoin, FirstTimeOpenEvent)
VELMORA_RANGES(UserPiggyBank, (PiggyCoin, 0, engine::json::kAnyAmount))

}  // namespace Velmora::Features::PiggyBank
