#include "game/features/piggy_bank/piggy_bank_feature.hpp"

#include "game/features/events/event_controller.hpp"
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
  engine::Handle<engine::GameObject> parent(managers);
  event->managerTemplate = [parent] {
    return engine::GameObject::Create("PiggyBankManager", parent.get())->AddComponent<PiggyBankManager>();
  };
  return event;
}

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "PiggyBank"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<PiggyBankConfig>(RemoteConfigKey::piggy_bank_config,
                                                  ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  }

  void CreateManagers(FeatureSetup& setup) override { managers_ = engine::Handle<engine::GameObject>(setup.managers); }

  void RegisterTemplates() override { RegisterPiggyBankTemplates(); }

  // The event joins the live events once they have started, and starts.
  BootStep StartStep() const override { return BootStep::AfterHeader; }
  engine::Task<void> Start() override {
    Events::EventController* controller = ReadyManager<Events::EventController>();
    if (controller == nullptr) co_return;
    std::unique_ptr<EventPiggyBank> event = CreatePiggyBankEvent(managers_.get());
    EventPiggyBank* held = event.get();
    controller->events.push_back(std::move(event));
    co_await held->Init();
  }

  void AddHomeWidgets(HomeScreenParts& home) override {
    icon_ = engine::Handle<PiggybankHomeIcon>(engine::Instantiate(HomeIconTemplate(), home.panelRight));
    RefreshHomeIcon();
  }

  bool OwnsFlowEntry(FlowMoment moment, EventFlowType type) const override {
    return type == EventFlowType::PiggyBank && moment != FlowMoment::OnQuit;
  }

  bool FlowCondition(FlowMoment moment, EventFlowType) const override {
    const auto* bank = ReadyManager<PiggyBankManager>();
    switch (moment) {
      case FlowMoment::OnWin:
        return bank != nullptr && bank->IsUnlock() && bank->FirstTimeOpenEvent() &&
               bank->ShouldShowFirstTimeOnFullCoin();
      case FlowMoment::BackHome:
        return RunningOrUnlocked(FindEvent<EventPiggyBank>(GameEventType::PiggyBank),
                                 bank != nullptr && bank->IsReachMaxCoin() && bank->ShouldShowFirstTimeOnFullCoin());
      default:
        return false;
    }
  }

  engine::Task<bool> FlowStep(FlowMoment moment, EventFlowInfo info) override {
    const bool result = co_await RunEventEntry<EventPiggyBank>(info, GameEventType::PiggyBank, FlowCondition(moment, info.Type));
    RefreshHomeIcon();
    co_return result;
  }

  WinPopupExtra* AddWinPopupExtra(engine::GameObject* popup) override { return AddWinIcon(popup); }

 private:
  // The home icon shows while the event is visible.
  void RefreshHomeIcon() {
    PiggybankHomeIcon* icon = icon_.get();
    if (icon == nullptr) return;
    const auto* controller = Events::EventController::HasInstance() ? Events::EventController::Instance() : nullptr;
    const EventPiggyBank* event = controller != nullptr && controller->HasEvent(GameEventType::PiggyBank)
                                      ? controller->GetEvent<EventPiggyBank>(GameEventType::PiggyBank)
                                      : nullptr;
    icon->SetActive(event != nullptr && event->IsVisibleActive());
  }

  engine::Handle<engine::GameObject> managers_;
  engine::Handle<PiggybankHomeIcon> icon_;
};

}  // namespace

Feature& PiggyBankFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::PiggyBank
