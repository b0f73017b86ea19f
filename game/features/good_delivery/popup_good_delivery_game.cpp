#include "game/features/good_delivery/popup_good_delivery_game.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/good_delivery/popup_open_chest.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

GoodDeliveryManager* Delivery() { return GoodDeliveryManager::HasInstance() ? GoodDeliveryManager::Instance() : nullptr; }
ZIDeroRor::UI::BaseUIManager* Ui() { return ZIDeroRor::UI::BaseUIManager::Existing(); }

std::string ItemTypeName(ZIDeroRor::Data::ItemType type) {
  using ZIDeroRor::Data::ItemType;
  switch (type) {
    case ItemType::Coin: return "Coin";
    case ItemType::Shuffle: return "Shuffle";
    case ItemType::Magnet: return "Magnet";
    case ItemType::ExtraSlot: return "ExtraSlot";
    case ItemType::InfiniteHeart: return "InfiniteHeart";
    default: return std::to_string(static_cast<int>(type));
  }
}

std::string Rewards(const RewardMilestone& milestone) {
  std::string text;
  for (const ZIDeroRor::Data::Item& item : milestone.MilestoneRewardItems)
    text += (text.empty() ? "" : " ") + ItemTypeName(item.Type) + " x" + std::to_string(item.Amount);
  return text;
}

}  // namespace

void PopupGoodDeliveryGame::Show(std::any data) {
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  GameUpdater::OnSecondTick.Add(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  UpdateTimer();
  BasePopup::Show(std::move(data));
  UI::PopupHeader::Switch(UI::PopupHeader::None(), true);
  settled_ = false;
  Showing(++showing_).Forget();
}

engine::Task<void> PopupGoodDeliveryGame::Showing(int showing) {
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr) co_return;
  LoadMilestones();
  if (multiplierStepViewModel != nullptr) multiplierStepViewModel->SetCurMultiplier(delivery->CurrentMultiplier());
  if (!delivery->IsFirstTimeJoin()) {
    delivery->SetFirstTimeJoinCompleted();
    if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) co_await ui->ShowPopupAndWaitForHideAsync<PopupGoodDeliveryTutorial>();
    delivery = Delivery();  // the wait may outlive the scene
    if (showing != showing_ || delivery == nullptr) co_return;
  }
  std::vector<GoodDeliveryMilestoneData> claimable;
  if (delivery->IsExistClaimableReward(claimable))
    co_await PlayClaimBoxAnim(std::move(claimable), showing);
  else
    UpdateCurrentMilestoneProgress();
  if (showing == showing_) settled_ = true;
}

engine::Task<void> PopupGoodDeliveryGame::PlayClaimBoxAnim(std::vector<GoodDeliveryMilestoneData> milestones, int showing) {
  if (txtCurProgressVal != nullptr) txtCurProgressVal->gameObject().SetActive(false);
  co_await engine::Delay(750);
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr || showing != showing_) co_return;
  std::vector<ZIDeroRor::Data::Item> granted = delivery->ClaimReward(milestones);
  co_await engine::Delay(100, true);
  LoadMilestones();
  // Named, not a temporary of the awaited call: the compiler's coroutines
  // mishandle those.
  std::any chest = PopupOpenChestData{std::move(granted), spriteChestClosed, spriteChestOpen, 2};
  if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) co_await ui->ShowPopupAndWaitForHideAsync<PopupOpenChest>(chest);
  if (showing != showing_) co_return;
  if (txtCurProgressVal != nullptr) txtCurProgressVal->gameObject().SetActive(true);
  UpdateCurrentMilestoneProgress();
}

void PopupGoodDeliveryGame::UpdateCurrentMilestoneProgress() {
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr) return;
  const MilestoneProgressProvider& milestones = delivery->Milestones();
  const std::optional<GoodDeliveryMilestoneData> current = milestones.GetCurrentMilestone();
  const std::optional<GoodDeliveryMilestoneData> next = milestones.GetNextMilestone();
  if (txtMainChest != nullptr)
    txtMainChest->text = next ? "Chest " + std::to_string(next->MilestoneIdx + 1) + ": " + Rewards(next->Milestone) : "";
  if (txtCurProgressVal == nullptr) return;
  const bool last = !current || current->IsLastMilestone;
  txtCurProgressVal->gameObject().SetActive(!last);
  if (!last)
    txtCurProgressVal->text = std::to_string(delivery->CurProgressValue()) + "/" + std::to_string(current->NextMilestoneValue);
}

void PopupGoodDeliveryGame::LoadMilestones() {
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr || milestoneList == nullptr) return;
  while (milestoneList->childCount() > 0) engine::DestroyImmediate(milestoneList->GetChild(0));
  const std::vector<GoodDeliveryMilestoneData>& rows = delivery->Milestones().BuildMilestoneData();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const std::string state = row->IsClaimed ? "claimed" : row->IsReached ? "reached" : "locked";
    engine::GameObject* object =
        engine::GameObject::CreateUI(("Milestone" + std::to_string(row->MilestoneIdx + 1)).c_str(), milestoneList);
    object->AddComponent<engine::Text>()->text =
        std::to_string(row->MilestoneIdx + 1) + " " + state + " " + Rewards(row->Milestone);
  }
}

void PopupGoodDeliveryGame::UpdateTimer() {
  GoodDeliveryManager* delivery = Delivery();
  if (timerTxt != nullptr && delivery != nullptr && delivery->goodDeliveryTimeBasedEvent != nullptr)
    timerTxt->text = delivery->goodDeliveryTimeBasedEvent->GetRemainingTime();
}

void PopupGoodDeliveryGame::Hide() {
  BasePopup::Hide();
  ++showing_;
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  UI::PopupHeader::Switch(UI::PopupHeader::Home(), true);
}

void PopupGoodDeliveryGame::OpenTutorial() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) ui->ShowPopup<PopupGoodDeliveryTutorial>().Forget();
}

void PopupGoodDeliveryTutorial::OnClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::GoodDelivery
