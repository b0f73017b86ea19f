#include "game/app/popup_quit_level.hpp"

#include "game/app/interstitial_step.hpp"
#include "game/app/level_exit_steps.hpp"
#include "game/app/popup_header.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {

bool CanPlay() {
  using Features::Hearts::HeartManager;
  return !HeartManager::HasInstance() || HeartManager::Instance()->CanPlay();
}

}  // namespace

void PopupQuitLevel::Init() {
  headerSettings = PopupHeader::CoinsAndLives();
  BasePopup::Init();
}

void PopupQuitLevel::Show(std::any data) {
  choosing_ = false;
  PopupHeader::Switch(headerSettings, true);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::LevelFailedNotContinue);
  BasePopup::Show(data);
}

void PopupQuitLevel::Hide() {
  BasePopup::Hide();
  PopupHeader::SwitchPrevious(false);
}

void PopupQuitLevel::OnClickRetry() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (choosing_) return;
  choosing_ = true;
  if (CanPlay()) {
    Replay().Forget();
    return;
  }
  engine::Handle<PopupQuitLevel> self(this);
  Features::Hearts::PopupRefillHeartData refill{
      .OnRefillSuccessCallback = [self] {
        if (self) self->Replay().Forget();
      },
      .OnRefillFailCallback = [self] {
        if (self) self->QuitToHome().Forget();
      }};
  if (ZIDeroRor::UI::BaseUIManager::HasInstance())
    ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<Features::Hearts::PopupRefillHeart>(refill).Forget();
  if (ZIDeroRor::AnalyticsManager::HasInstance())
    ZIDeroRor::AnalyticsManager::Instance()->KW_Track_Heart_Empty("PopupQuitLevel");
}

void PopupQuitLevel::OnClickClose() {
  if (choosing_) return;
  choosing_ = true;
  QuitToHome().Forget();
}

engine::Task<void> PopupQuitLevel::Replay() {
  co_await InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, "PopupQuitLevel", ZIDeroRor::AdsReason::level_lose);
  Hide();
  LevelExitSteps::Replay();
}

engine::Task<void> PopupQuitLevel::QuitToHome() {
  co_await InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, "PopupQuitLevel", ZIDeroRor::AdsReason::level_lose);
  Hide();
  co_await LevelExitSteps::GoHome();
}

}  // namespace Velmora::App
