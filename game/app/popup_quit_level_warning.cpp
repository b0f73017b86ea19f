/*
 * Leaving is a chain: the row's warnings, then hiding, paying for the exit, an interstitial and
 * the way home. The leaving_ flag is set once the warnings are used up and is cleared by Show, so
 * neither button acts again in between.
 */
#include "game/app/popup_quit_level_warning.hpp"

#include "game/app/feature_list.hpp"
#include "game/app/level_exit_steps.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/services/interstitial_step.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

void PopupQuitLevelWarning::Init() {
  headerSettings = UI::PopupHeader::Lives();
  BasePopup::Init();
}

void PopupQuitLevelWarning::Show(std::any data) {
  leaving_ = false;
  UI::PopupHeader::Switch(headerSettings, true);
  UI::LoseProgressSteps::Show(losePanels);
  BasePopup::Show(data);
}

void PopupQuitLevelWarning::Hide() {
  BasePopup::Hide();
  UI::PopupHeader::SwitchPrevious(true);
}

void PopupQuitLevelWarning::OnClickLeave() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  // The flag is tested first, so a press during the exit does not reach Warn. With one event at
  // stake, the first press warns and the second leaves.
  if (leaving_ || UI::LoseProgressSteps::Warn(losePanels)) return;
  leaving_ = true;
  QuitToHome().Forget();
  UI::LoseProgressSteps::GiveUp(losePanels);
}

engine::Task<void> PopupQuitLevelWarning::QuitToHome() {
  Hide();
  // The exit is paid before the first wait, so the cost does not depend on how the interstitial
  // goes.
  PayForLevelExit();
  co_await ZIDeroRor::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Home, "PopupQuitLevelWarning",
                            ZIDeroRor::AdsReason::level_quit);
  co_await LevelExitSteps::GoHome();
}

void PopupQuitLevelWarning::OnClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (leaving_) return;
  Hide();
  UI::LoseProgressSteps::PlayOn(losePanels);
}

}  // namespace Velmora::App
