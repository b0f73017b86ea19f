/*
 * A retry passes the row's warnings, hides the popup, and only then asks whether a feature refuses
 * the level start. With no refusal it replays at once; otherwise the feature's offer decides
 * between Replay and carrying on with the level. The retrying_ flag covers the time from the
 * accepted press to the next Show.
 */
#include "game/app/popup_retry_level.hpp"

#include <string>

#include "engine/tasks/awaitables.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/level_exit_steps.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/interstitial_step.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

void PopupRetryLevel::Init() {
  headerSettings = UI::PopupHeader::Lives();
  BasePopup::Init();
}

void PopupRetryLevel::Show(std::any data) {
  retrying_ = false;
  UI::PopupHeader::Switch(headerSettings, true);
  // Without user data the title reads "Level 0".
  const int level = ZIDeroRor::Data::UserDataManager::HasInstance()
                        ? ZIDeroRor::Data::UserDataManager::Instance()->CurrentLevel()
                        : 0;
  if (titleTxt != nullptr) titleTxt->text = "Level " + std::to_string(level);
  UI::LoseProgressSteps::Show(losePanels);
  BasePopup::Show(data);
}

void PopupRetryLevel::Hide() {
  BasePopup::Hide();
  UI::PopupHeader::SwitchPrevious(true);
}

void PopupRetryLevel::OnClickRetry() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  // While a retry runs the flag stops the press before Warn. With two events at stake, the first
  // two presses warn and the third retries.
  if (retrying_ || UI::LoseProgressSteps::Warn(losePanels)) return;
  retrying_ = true;
  RetryLevel().Forget();
}

engine::Task<void> PopupRetryLevel::RetryLevel() {
  // The popup goes first, so an offer that follows the short delay does not open over it; neither
  // callback below has to hide it.
  Hide();
  co_await engine::Delay(200);
  Features::Feature* refuser = LevelStartRefuser();
  if (refuser == nullptr) {
    co_await Replay();
    co_return;
  }
  engine::Handle<PopupRetryLevel> self(this);
  // No refill: the level goes on, and the warnings are armed again.
  refuser->OfferLevelStart(
      "PopupRetryLevel",
      [self] {
        if (self) self->Replay().Forget();
      },
      [self] {
        if (self) UI::LoseProgressSteps::PlayOn(self->losePanels);
      });
}

// The progress at stake goes only with a replay that really runs.
engine::Task<void> PopupRetryLevel::Replay() {
  UI::LoseProgressSteps::GiveUp(losePanels);
  co_await ZIDeroRor::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Lose, "PopupRetryLevel",
                                       ZIDeroRor::AdsReason::level_quit);
  LevelExitSteps::Replay();
}

void PopupRetryLevel::OnClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (retrying_) return;
  UI::LoseProgressSteps::PlayOn(losePanels);
  Hide();
}

}  // namespace Velmora::App
