/*
 * Connects the piggy bank to the app: its remote config target, its event, its templates, its
 * entries in the event flows and its icon on the win popup. CreateManagers only remembers the
 * parent object; the manager itself is made later by the event, through the maker set in
 * CreatePiggyBankEvent. CreateManagers therefore has to run before AddEvents, which reads that
 * parent.
 */
#include "game/features/piggy_bank/piggy_bank_feature.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_templates.hpp"
#include "game/features/piggy_bank/piggybank_win_icon.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::PiggyBank {

std::unique_ptr<EventPiggyBank> CreatePiggyBankEvent(engine::GameObject* managers) {
  auto event = std::make_unique<EventPiggyBank>();
  // The maker runs some time after this function returns, so it captures a handle to the parent
  // rather than a raw pointer.
  engine::Handle<engine::GameObject> parent(managers);
  event->managerTemplate = [parent] {
    return engine::GameObject::Create("PiggyBankManager", parent.get())->AddComponent<PiggyBankManager>();
  };
  // Right of the home screen, first of its column.
  const engine::Template<PiggybankHomeIcon> icon = HomeIconTemplate();
  // Copies the name and builder out of the typed template into the event's own icon field.
  event->EventIcon = {icon.name, icon.build};
  event->Allignment = Events::BaseEventIconAllignment::Right;
  event->AllignmentIndex = 0;
  return event;
}

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "PiggyBank"; }
  bool IsActiveForPlayer() const override { return EventOnForPlayer(Events::GameEventType::PiggyBank); }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    // The same path that EventPiggyBank loads its config by, so remote values land on the config
    // the event reads.
    loader.SetShippedTargetByKey<PiggyBankConfig>(RemoteConfigKey::piggy_bank_config,
                                                  ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  }

  void CreateManagers(FeatureSetup& setup) override { managers_ = engine::Handle<engine::GameObject>(setup.managers); }
  void AddEvents(std::vector<std::unique_ptr<Events::BaseEvent>>& events) override {
    events.push_back(CreatePiggyBankEvent(managers_.get()));
  }

  void RegisterTemplates() override { RegisterPiggyBankTemplates(); }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    // Quitting is the one moment at which the piggy bank has no entry.
    return type == EventFlowType::PiggyBank && moment != FlowMoment::OnQuit;
  }

  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    // May be null while no manager is ready; both conditions below then count the bank's part as
    // false.
    const auto* bank = ReadyManager<PiggyBankManager>();
    switch (moment) {
      case FlowMoment::OnWin:
        // After a win all three answers of the bank must hold. The null check stands first because
        // the others go through the pointer.
        return bank != nullptr && bank->IsUnlock() && bank->FirstTimeOpenEvent() &&
               bank->ShouldShowFirstTimeOnFullCoin();
      case FlowMoment::BackHome:
        // Back home the event's own state counts as well: the helper gets the event and, as its
        // second argument, whether the bank is full and its first showing is still due.
        return RunningOrUnlocked(FindEvent<EventPiggyBank>(GameEventType::PiggyBank),
                                 bank != nullptr && bank->IsReachMaxCoin() && bank->ShouldShowFirstTimeOnFullCoin());
      default:
        // Other moments add no condition, so at OpenApp, for example, FlowStep passes false to
        // RunEventEntry.
        return false;
    }
  }

  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    // The condition is worked out when the step is called, from the bank's state at that time.
    return RunEventEntry<EventPiggyBank>(info, GameEventType::PiggyBank, FlowCondition(moment, info.Type));
  }

  WinPopupExtra* AddWinPopupExtra(engine::GameObject* popup) override { return AddWinIcon(popup); }

 private:
  engine::Handle<engine::GameObject> managers_;
};

}  // namespace

Feature& PiggyBankFeature() {
  // Made on the first call and then shared, so the handle stored by CreateManagers is the one
  // AddEvents reads.
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::PiggyBank
