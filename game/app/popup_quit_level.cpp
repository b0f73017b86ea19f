/*
 * Both choices lead through an interstitial step to one of two endings, Replay or QuitToHome,
 * which hide the popup and then leave the level. Retry first asks whether some feature refuses a
 * level start, and if so lets that feature's offer pick the ending. The choosing_ flag is set by
 * the first choice and cleared only by Show, so later presses cannot start a second ending.
 */
#include "game/app/popup_quit_level.hpp"

#include "game/app/feature_list.hpp"
#include "game/app/level_exit_steps.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/interstitial_step.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

void PopupQuitLevel::Init() {
  headerSettings = UI::PopupHeader::CoinsAndLives();
  BasePopup::Init();
}

void PopupQuitLevel::Show(std::any data) {
  choosing_ = false;
  UI::PopupHeader::Switch(headerSettings, true);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::LevelFailedNotContinue);
  BasePopup::Show(data);
}

void PopupQuitLevel::Hide() {
  BasePopup::Hide();
  UI::PopupHeader::SwitchPrevious(false);
}

void PopupQuitLevel::OnClickRetry() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (choosing_) return;
  choosing_ = true;
  Features::Feature* refuser = LevelStartRefuser();
  if (refuser == nullptr) {
    Replay().Forget();
    return;
  }
  // The offer may outlast the popup, so its callbacks hold a handle and do nothing once the popup
  // is gone.
  engine::Handle<PopupQuitLevel> self(this);
  refuser->OfferLevelStart(
      "PopupQuitLevel",
      [self] {
        if (self) self->Replay().Forget();
      },
      [self] {
        if (self) self->QuitToHome().Forget();
      });
}

void PopupQuitLevel::OnClickClose() {
  if (choosing_) return;
  choosing_ = true;
  QuitToHome().Forget();
}

engine::Task<void> PopupQuitLevel::Replay() {
  // The popup stays up until the interstitial step is over; choosing_ keeps its buttons without
  // effect meanwhile.
  co_await ZIDeroRor::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, "PopupQuitLevel",
                                       ZIDeroRor::AdsReason::level_lose);
  Hide();
  LevelExitSteps::Replay();
}

engine::Task<void> PopupQuitLevel::QuitToHome() {
  co_await ZIDeroRor::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, "PopupQuitLevel",
                                       ZIDeroRor::AdsReason::level_lose);
  Hide();
  co_await LevelExitSteps::GoHome();
}

}  // namespace Velmora::App
