#include "game/boosters/popup_in_game_tool_base.hpp"

#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/popup_header.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {

namespace {

namespace PopupHeader = Velmora::UI::PopupHeader;
using Velmora::UI::Header::GameHeaderBuilder;

Data::UserDataManager* User() { return Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance() : nullptr; }

void Feedback() { UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

void Grant(Data::ItemType type, const char* itemName, int amount, SpendName spendName, int spendValue) {
  if (Data::UserDataManager* user = User()) user->Claim(Data::Item{type, amount});
  if (AnalyticsManager::HasInstance())
    AnalyticsManager::Instance()->KW_Track_Soft_Currency("PopupInGameToolBase", spendName, spendValue, itemName, amount);
}

}  // namespace

void PopupInGameToolBase::Init() {
  BasePopup::Init();
  headerSettings = GameHeaderBuilder::Instance().Coin(true).Interact(true).Build();
  if (!gamePlayConfig && Velmora::Gameplay::GameManager::HasInstance())
    gamePlayConfig = Velmora::Gameplay::GameManager::Instance()->gamePlayConfig;
  OnInit();
}

int PopupInGameToolBase::GetToolCoinRefill(Data::ItemType type) {
  toolConfig = gamePlayConfig ? gamePlayConfig->GetToolConfig(type) : nullptr;
  return toolConfig != nullptr ? toolConfig->coinsRefill : 0;
}

void PopupInGameToolBase::OnInit() {
  const int price = GetToolCoinRefill(itemType);
  if (coinsToUseTool != nullptr) coinsToUseTool->text = std::to_string(price);
}

void PopupExtraSlot::OnInit() {
  if (title != nullptr) title->text = ItemName();
  itemType = Data::ItemType::ExtraSlot;
  if (getItemTxt != nullptr) getItemTxt->text = kGetItemText;
  PopupInGameToolBase::OnInit();
}

void PopupMagnet::OnInit() {
  if (title != nullptr) title->text = "Magnet";
  itemType = Data::ItemType::Magnet;
  if (getItemTxt != nullptr) getItemTxt->text = kGetItemText;
  PopupInGameToolBase::OnInit();
}

void PopupShuffle::OnInit() {
  if (title != nullptr) title->text = ItemName();
  itemType = Data::ItemType::Shuffle;
  if (getItemTxt != nullptr) getItemTxt->text = kGetItemText;
  PopupInGameToolBase::OnInit();
}

void PopupInGameToolBase::Show(std::any data) {
  BasePopup::Show(data);
  PopupHeader::Switch(headerSettings, true);
}

void PopupInGameToolBase::Hide() {
  BasePopup::Hide();
  PopupHeader::SwitchPrevious(true);
}

void PopupInGameToolBase::OnClickCloseButton() {
  Feedback();
  Hide();
}

bool PopupInGameToolBase::CanUseCoin() const {
  Data::UserDataManager* user = User();
  return toolConfig != nullptr && user != nullptr && user->GetAmountItem(Data::ItemType::Coin) >= toolConfig->coinsRefill;
}

void PopupInGameToolBase::OnUseCoinButtonClick() {
  Feedback();
  if (CanUseCoin()) {
    UseCoin();
    return;
  }
  if (!BaseUIManager::HasInstance()) return;
  BaseUIManager::Instance()->ShowNotify<NotifyMessage>(std::string("Not enough coins")).Forget();
  if (Velmora::UI::ShopAccess::Open) Velmora::UI::ShopAccess::Open(true);
}

void PopupInGameToolBase::UseCoin() {
  Feedback();
  Action(false);
  if (Data::UserDataManager* user = User()) user->SpendItem(Data::ItemType::Coin, toolConfig->coinsRefill);
}

void PopupInGameToolBase::WatchAdsFor(const char* screenName) {
  if (!AdsManager::HasInstance()) return;
  // The watched ad pays even when the popup has gone meanwhile.
  engine::Handle<PopupInGameToolBase> self(this);
  AdsManager::Instance()->WatchRewardedAds(
      AdRequest(screenName, AdsFormat::rewarded_ad, AdsReason::sort_cup),
      [self, type = itemType, itemName = ItemName()] {
        if (PopupInGameToolBase* popup = self.get())
          popup->Action(true);
        else
          Grant(type, itemName, 1, SpendName::watch_ads, 1);
      });
}

void PopupInGameToolBase::Action(bool isWatchAds) {
  if (!IsHide()) Hide();
  if (isWatchAds) {
    Grant(itemType, ItemName(), 1, SpendName::watch_ads, 1);
    return;
  }
  Grant(itemType, ItemName(), toolConfig != nullptr ? toolConfig->amountRefill : 0, SpendName::coin,
        toolConfig != nullptr ? toolConfig->coinsRefill : 0);
}

}  // namespace ZIDeroRor::UI
