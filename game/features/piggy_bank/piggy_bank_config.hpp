#pragma once
// PiggyBankConfig: the piggy bank's event settings (type, unlock level, the
// window switches), its switch, its numbers and the rewards opening pays;
// loaded by the asset key "PiggyBankConfig" and overwritten from the remote
// key "piggy_bank_config". The rewards hold at least one item: an empty list
// is refused at the manager's start (the code's list stands).

#include <vector>

#include "engine/json/fields.hpp"
#include "game/features/events/game_event_type.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<PiggyBankConfig> {
 public:
  Events::GameEventType Type = Events::GameEventType::PiggyBank;
  int LevelUnlock = 1;
  bool HasVisibleDuration = false;
  int VisibleDurationInMinutes = 0;
  int LevelShowInterval = 0;
  bool HasActiveDuration = false;
  int EventDurationInMinutes = 30;
  bool IsActive = true;
  int CoinPerLevel = 15;  // coins a won level adds
  int MaxCoin = 700;      // the bank's capacity
  std::vector<ZIDeroRor::Data::Item> Rewards = {{ZIDeroRor::Data::ItemType::Coin, 1500}};
};
VELMORA_FIELDS(PiggyBankConfig, Type, LevelUnlock, HasVisibleDuration, VisibleDurationInMinutes, LevelShowInterval,
               HasActiveDuration, EventDurationInMinutes, IsActive, CoinPerLevel, MaxCoin, Rewards)

}  // namespace Velmora::Features::PiggyBank
