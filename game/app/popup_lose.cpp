/*
 * Init prepares what stays the same between shows (header settings, price, both animators off),
 * and Show fills in what depends on the loss. The continue buttons raise their event and then tell
 * the lose-progress row that play goes on; they do not hide the popup themselves. The close button
 * goes through the row's warnings before it hides the popup and opens the quit popup. Show and
 * Hide switch the header in and back as a pair.
 */
#include "game/app/popup_lose.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/popup_quit_level.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {

using engine::platform::HapticPreset;
namespace UIExtensions = ZIDeroRor::UI::UIExtensions;

}  // namespace

void PopupLose::Init() {
  headerSettings = UI::PopupHeader::CoinsAndLives();
  BasePopup::Init();
  if (!gamePlayConfig && Gameplay::GameManager::HasInstance())
    gamePlayConfig = Gameplay::GameManager::Instance()->gamePlayConfig;
  // Without a configuration the price comes from the default value of a fresh GamePlayConfig, so
  // the text has a number either way.
  const int price = gamePlayConfig ? gamePlayConfig->coinsToPlayContinue : Gameplay::GamePlayConfig{}.coinsToPlayContinue;
  if (coinText != nullptr) coinText->text = std::to_string(price);
  if (iAPLoseController != nullptr) iAPLoseController->Init(*this);
  // Both start inactive because UpdateUI only switches one on; Hide switches that one off again,
  // so the two never show together.
  for (engine::Animator* animator : {outOfSpaceAnimator, outOfMoveAnimator})
    if (animator != nullptr) animator->gameObject().SetActive(false);
}

void PopupLose::Show(std::any data) {
  const auto* lose = std::any_cast<PopupLoseData>(&data);
  if (lose == nullptr) {
    engine::Log::Error("PopupLose shown without its data");
    shown_.reset();
  } else {
    shown_ = *lose;
  }
  UI::PopupHeader::Switch(headerSettings, true);
  UpdateUI(shown_.value_or(PopupLoseData(Gameplay::LoseReason::None, "", false)));
  UI::LoseProgressSteps::Show(losePanels);
  BasePopup::Show(data);
}

void PopupLose::UpdateUI(const PopupLoseData& data) {
  if (messageText != nullptr) messageText->text = data.Message;
  // Only NoMoreParkingSlot selects the out-of-space look; any other reason falls to the
  // out-of-move one.
  const bool outOfSpace = data.LoseReason == Gameplay::LoseReason::NoMoreParkingSlot;
  currentAnimator = outOfSpace ? outOfSpaceAnimator : outOfMoveAnimator;
  if (currentAnimator != nullptr) {
    currentAnimator->gameObject().SetActive(true);
    currentAnimator->SetEnabled(true);
  }
  if (costButtons != nullptr) costButtons->SetActive(!data.IsFreeContinue);
  if (freeButton != nullptr) freeButton->SetActive(data.IsFreeContinue);
  if (titleImage != nullptr) titleImage->sprite = outOfSpace ? textOutOfSpaceSprite : textOutOfMoveSprite;
}

void PopupLose::Hide() {
  BasePopup::Hide();
  UI::PopupHeader::SwitchPrevious(false);
  if (currentAnimator != nullptr) currentAnimator->gameObject().SetActive(false);
}

void PopupLose::OnClickPlayOnByWatchAds() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickPlayOnByWatchAdCallback.Invoke();
  OnClickPlayOn();
}

void PopupLose::OnClickPlayOnByCoins() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickPlayOnByCoinCallback.Invoke();
  OnClickPlayOn();
}

void PopupLose::OnClickFreeContinue() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  OnClickFreeContinueCallback.Invoke();
  OnClickPlayOn();
}

void PopupLose::OnClickPlayOn() { UI::LoseProgressSteps::PlayOn(losePanels); }

void PopupLose::OnClickCloseButton() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  // A press that raises a warning ends here with the popup still up. With two events at stake,
  // presses one and two warn and the third goes on below.
  if (UI::LoseProgressSteps::Warn(losePanels)) return;
  Hide();
  PayForLevelExit();
  if (ZIDeroRor::UI::BaseUIManager::HasInstance())
    ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<PopupQuitLevel>().Forget();
  UI::LoseProgressSteps::GiveUp(losePanels);
}

}  // namespace Velmora::App
