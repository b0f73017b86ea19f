#include "game/features/piggy_bank/piggy_bank_feature.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_config.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggybank_win_icon.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/data/const.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

using EventFlow::EventFlowInfo;
using EventFlow::EventFlowType;
using Events::GameEventType;
using UI::TemplateParts::AddButton;
using UI::TemplateParts::AddText;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "PiggyBank"; }
  void RegisterRemoteTargets(QDRemoteConfig& loader) override {
    loader.SetShippedTargetByKey<PiggyBankConfig>(RemoteConfigKey::piggy_bank_config,
                                                  ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH);
  }

  void CreateManagers(FeatureSetup& setup) override {
    AddManager<PiggyBankManager>(setup, "PiggyBankManager");
  }

  void RegisterTemplates() override {
    UI::TemplateParts::Register<PopupPiggyBank>(ZIDeroRor::UI::UIType::Popup,
                                                [](engine::GameObject* object, PopupPiggyBank* popup) {
                                                  AddText("Title", object, "Piggy Bank");
                                                  AddButton("CloseButton", object, "Close", 0, popup,
                                                            &PopupPiggyBank::OnClickClose);
                                                });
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
    return RunEventEntry<EventPiggyBank>(info, GameEventType::PiggyBank, FlowCondition(moment, info.Type));
  }

  WinPopupExtra* AddWinPopupExtra(engine::GameObject* popup) override {
    engine::GameObject* piggy = engine::GameObject::CreateUI("PiggyBank", popup);
    auto* icon = piggy->AddComponent<PiggybankWinIcon>();
    AddButton("PiggyBankButton", piggy, "Piggy Bank", 2, icon, &PiggybankWinIcon::OnClickPiggyBank);
    return icon;
  }
};

}  // namespace

Feature& PiggyBankFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::PiggyBank
