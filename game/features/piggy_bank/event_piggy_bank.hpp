#pragma once
// EventPiggyBank: the piggy bank's live event. It opens once the player has
// reached the unlock level and a flow starts it, and then stays open (its
// windows, saved with the other events', end at the maximum date) while the
// config's switch is on. It makes the piggy bank's manager: at its start when
// it already runs, else when it is started; the manager's maker is used once
// a run. Its popup shows when the event is visible.

#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/standard_event.hpp"
#include "game/features/piggy_bank/piggy_bank_config.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class EventPiggyBank : public Events::StandardEvent<PiggyBankConfig> {
 public:
  EventPiggyBank();

  // Authored: makes the manager (not yet started); dropped once used.
  std::function<PiggyBankManager*()> managerTemplate;

  PiggyBankManager* Manager() const;

  engine::Task<void> CheckAndShowUI() override;
  std::string GetRemainingVisibleTime() const { return ""; }
  // Reads both windows back from the saved record.
  void UpdateTimeData() { ReadWindows(); }

 protected:
  engine::Task<void> SpawnManagers() override;
  bool HoldsManager() const override { return !managerTemplate; }

 private:
  engine::Handle<PiggyBankManager> manager_;
};

}  // namespace Velmora::Features::PiggyBank
