#pragma once
// EventPiggyBank: the piggy bank's live event. It opens once the player has
// reached the unlock level and a flow starts it, and then stays open (its
// windows end at the maximum date) while the config's switch is on. It makes
// the piggy bank's manager: at its start when it already runs, else when it
// is started; the manager's maker is used once. Its popup shows when the
// event is visible.

#include <functional>
#include <memory>

#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class EventPiggyBank : public Events::BaseEvent {
 public:
  EventPiggyBank() : BaseEvent(Events::GameEventType::PiggyBank) {}

  // Authored: makes the manager (not yet started).
  std::function<PiggyBankManager*()> managerTemplate;

  const std::shared_ptr<PiggyBankConfig>& Config() const { return config_; }
  PiggyBankManager* Manager() const { return manager_; }

  // Loads the config; a running event makes and starts its manager.
  engine::Task<void> Init();
  engine::Task<void> TryStartEvent() override;
  engine::Task<void> CheckAndShowUI() override;
  void StartEvent();
  void ExtendEvent(int minutes);
  void OnTick() {}

  bool IsVisibleActive() const override;
  bool IsActive() const override;
  bool IsReachUnlockLevel() const override;
  bool IsReachedExactUnlockLevel() const;
  bool IsVisibleTimeExpired() const;
  bool IsActiveTimeExpired() const;
  std::string GetRemainingVisibleTime() const { return ""; }

 private:
  engine::Task<void> SpawnManager();
  static bool IsOpen(const std::optional<Events::EventTime>& window);

  std::shared_ptr<PiggyBankConfig> config_ =
      ShippedConfigByKey<PiggyBankConfig>(ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  PiggyBankManager* manager_ = nullptr;
};

}  // namespace Velmora::Features::PiggyBank
