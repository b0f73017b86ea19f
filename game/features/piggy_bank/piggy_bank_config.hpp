#pragma once
// PiggyBankConfig: the piggy bank's event settings (type, unlock level, the
// window switches), its switch, its numbers and the rewards opening pays;
// loaded by the asset key "PiggyBankConfig" and overwritten from the remote
// key "piggy_bank_config". The rewards hold at least one item: an empty list
// is refused at the manager's start (the code's list stands).

#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/events/event_config.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<PiggyBankConfig>, public Events::EventConfig {
 public:
  PiggyBankConfig() { Type = Events::GameEventType::PiggyBank; }

  bool IsActive = true;
  int CoinPerLevel = 15;  // coins a won level adds
  int MaxCoin = 700;      // the bank's capacity
  std::vector<ZIDeroRor::Data::Item> Rewards = {{ZIDeroRor::Data::ItemType::Coin, 1500}};
};
VELMORA_FIELDS_WITH_BASE(PiggyBankConfig, Events::EventConfig, IsActive, CoinPerLevel, MaxCoin, Rewards)
// An empty bank never opens: its capacity is at least one coin.
VELMORA_RANGES_WITH_BASE(PiggyBankConfig, Events::EventConfig, (CoinPerLevel, 0, 1000000), (MaxCoin, 1, 100000000),
                         (Rewards, 0, 100))

}  // namespace Velmora::Features::PiggyBank
