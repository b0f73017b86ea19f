/*
 * Runs the end of a won level: it shows the reward, flies the coins and then leads on to the next
 * level or home. Show resets the state of the showing and starts two tasks beside it, the coin
 * flight and the entrance of the continue button. Both ways out wait for coinFlightLanded_ and are
 * guarded by leaving_, so one showing is left once, by continue or by the double-coins claim. Hide
 * starts the after-win flow, and BackToHome or ContinueNextLevel changes the header and the level.
 */
#include "game/app/popup_win.hpp"

#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/sdk/mediation.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "game/app/after_win_flow.hpp"
#include "game/app/show_screen_soft_loading_disposable.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/popup_header.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

namespace {

using engine::platform::HapticPreset;
using Gameplay::GameManager;
using UI::Header::GameHeaderBuilder;
using UI::Header::HeaderViewType;
using ZIDeroRor::AnalyticsManager;
using ZIDeroRor::EarnName;
using ZIDeroRor::SpendName;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;
namespace UIExtensions = ZIDeroRor::UI::UIExtensions;

// Null when there is no game manager; callers test the result, so the popup also works without
// one.
GameManager* Game() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }
UserDataManager* User() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }

void TrackCoins(SpendName spend, int spendValue, int coins) {
  if (AnalyticsManager::HasInstance())
    AnalyticsManager::Instance()->KW_Track_Soft_Currency("PopupWin", spend, spendValue, EarnName::coin, coins);
}

void Block(bool value) {
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->Block(value);
}

}  // namespace

void PopupWin::Init() {
  // Show reads the configuration without a null check, so Init has to run before the first Show. A
  // configuration set by the template is kept.
  if (!gameConfig) gameConfig = ShippedConfig<::Velmora::Tutorial::GameConfig>();
  headerSettings = GameHeaderBuilder::Instance()
                       .Coin(true)
                       .Star(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin, HeaderViewType::Star}))
                       .Build();
  BasePopup::Init();
  // Every win of the run is paid once, by the next show.
  if (GameManager* game = Game())
    winListener_ = game->OnWinLevel.Add(std::function<void()>([this] { winUnpaid_ = true; }));
}

void PopupWin::OnDestroy() {
  // The listener captures this, so it must be gone before the popup is; otherwise the next win
  // would call into a destroyed object.
  if (GameManager* game = Game()) game->OnWinLevel.Remove(winListener_);
  BasePopup::OnDestroy();
}

int PopupWin::CurrentLevel() const {
  const UserDataManager* user = User();
  // Without user data the level is 0, which makes the won level -1 in Show.
  return user != nullptr ? user->CurrentLevel() : 0;
}


// Switches every car off before switching one on, so a popup reused for another level does not
// show two. It hands out no coins itself: it records the amount already paid and has the coin item
// announced.
void PopupWin::UpdateUIDifficult(int coinsPaid) {
  coinCollect = 0;
  const GameManager* game = Game();
  const std::shared_ptr<Velmora::LevelData> level = game != nullptr ? game->LevelData() : nullptr;
  const LevelDifficulty difficulty = level ? level->Difficulty : LevelDifficulty::Normal;
  for (engine::GameObject* visual : carDifficult)
    if (visual != nullptr) visual->SetActive(false);
  // The value of the difficulty is the index into carDifficult, so the list must keep the order of
  // the enum. A value past its end, or an empty entry, shows no car.
  const auto index = static_cast<std::size_t>(difficulty);
  if (index < carDifficult.size() && carDifficult[index] != nullptr) carDifficult[index]->SetActive(true);
  coinCollect = coinsPaid;
  if (UserDataManager* user = User()) user->AnnounceItem(ItemType::Coin);
}

void PopupWin::Show(std::any data) {
  const auto* win = std::any_cast<PopupWinData>(&data);
  // Goes on after the error with 0 coins and the way home, so the player is not left without a
  // popup.
  if (win == nullptr) engine::Log::Error("PopupWin shown without its data");
  isContinueToTheNextLevel = win != nullptr && win->IsContinueNextLevel;
  // Starts true and is set again by a win. A second Show for the same win skips this block and
  // keeps the earlier coinCollect.
  if (winUnpaid_) {
    winUnpaid_ = false;
    UpdateUIDifficult(win != nullptr ? win->CoinsPaid : 0);
  }
  if (ZIDeroRor::AdsManager::HasInstance())
    if (ZIDeroRor::QDBannerAd* banner = ZIDeroRor::AdsManager::Instance()->BannerAd.get())
      banner->SetActiveBannerView(false);
  // The current level has already moved on, so the won level is one less. With 4 configured,
  // winning level 3 gives 4 - 1 = 3 and no offer, while winning level 4 gives 5 - 1 = 4 and the
  // offer.
  const bool isShowClaimX2 = CurrentLevel() - 1 >= gameConfig->LevelShowClaimX2WinPopup;
  if (claimAdsBtn != nullptr) claimAdsBtn->SetActive(isShowClaimX2);
  ActiveContinueButton(isShowClaimX2).Forget();
  for (Features::WinPopupExtra* extra : extras) extra->OnWinPopupShow();
  // The popup is reused, so the state of the last showing is cleared before the flight starts
  // below. Left over, leaving_ would make continue ignore its presses.
  leaving_ = false;
  coinFlightLanded_ = false;
  continuePressed_ = false;
  SetClaimX2Interactable(false);
  flowsPending_ = true;
  BasePopup::Show(data);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::LevelSuccess);
  SetParticles(true);
  UI::PopupHeader::Switch(headerSettings, true);
  if (winCoinsRewardText != nullptr) winCoinsRewardText->text = std::to_string(coinCollect);
  RunCoinFlight().Forget();
}

void PopupWin::Hide() {
  BasePopup::Hide();
  SetParticles(false);
  // Once per show, however often the hide is asked for.
  if (std::exchange(flowsPending_, false)) Velmora::EventFlow::AfterWinThenBackHome().Forget();
}

// On: each effect active and playing from its start. Off: stopped, cleared
// and inactive, so the next show starts it afresh.
void PopupWin::SetParticles(bool on) {
  for (engine::ParticleSystem* effect : particles) {
    if (effect == nullptr) continue;
    if (on) {
      effect->gameObject().SetActive(true);
      effect->Play();
    } else {
      effect->Stop();
      effect->Clear();
      effect->gameObject().SetActive(false);
    }
  }
}

engine::Task<void> PopupWin::FlyCoins(int icons) {
  // The sound plays even when there is no particle system. In that case the task ends at once and
  // its callers go on as if the coins had landed.
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::SoundEndingCoin);
  using Particles::VelmoraParticleSystem;
  if (!VelmoraParticleSystem::HasInstance()) co_return;
  // The icons start at the reward when the template has one, else at the popup's own position.
  const engine::Vector3 from = CoinRewardTF != nullptr ? CoinRewardTF->position() : transform().position();
  co_await VelmoraParticleSystem::Instance()->CreateLinearParticleToHeaderView(ItemType::Coin, icons, from, true).Play();
}

engine::Task<void> PopupWin::RunCoinFlight() {
  // The popup can be destroyed during either wait, so the handle is checked after each one before
  // a member is touched.
  const engine::Handle<PopupWin> self(this);
  co_await engine::Delay(1000);
  if (!self) co_return;
  co_await FlyCoins(kCoinIcons);
  if (!self) co_return;
  coinFlightLanded_ = true;
  SetClaimX2Interactable(true);
  // The exchange comes first, so the remembered press is used up even when the popup is already
  // leaving or hidden.
  if (std::exchange(continuePressed_, false) && !leaving_ && !IsHide()) Continue();
}

void PopupWin::SetClaimX2Interactable(bool value) {
  if (claimAdsBtn != nullptr)
    if (auto* button = claimAdsBtn->GetComponent<engine::Button>()) button->interactable = value;
}

engine::Task<void> PopupWin::ActiveContinueButton(bool isShowClaimX2) {
  // Without the offer there is no entrance, and the button keeps the scale it has.
  if (!isShowClaimX2 || continueBtn == nullptr) co_return;
  continueBtn->localScale = {0, 0, 0};
  const engine::Handle<PopupWin> self(this);
  co_await engine::Delay(2000);
  if (!self || continueBtn == nullptr) co_return;
  // An entrance left from an earlier showing has the same id and would pull at the same scale, so
  // it is ended first.
  engine::Tweens::Kill(kContinueButtonTween);
  engine::Sequence grow = engine::Sequence::Create();
  grow.SetId(kContinueButtonTween);
  grow.SetTarget(&continueBtn->gameObject());  // gone with the button
  // Three steps of half a second: from 0 to 1.1, back to 0.9, then to 1. With the two-second wait
  // the button is at full size 3.5 seconds after the show.
  for (float scale : {1.1f, 0.9f, 1.0f})
    grow.Append(engine::Tweens::Scale(*continueBtn, scale, 0.5f).SetEase(engine::Ease::InOutQuad));
}

void PopupWin::OnClickContinueButton() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  if (leaving_) return;
  // A press while the coins fly is carried out once they have landed.
  if (!coinFlightLanded_) {
    continuePressed_ = true;
    return;
  }
  Continue();
}

void PopupWin::Continue() {
  // Set before anything else, so further presses on continue or on the offer return early.
  leaving_ = true;
  TrackCoins(SpendName::undefined, 0, coinCollect);
  if (!isContinueToTheNextLevel) {
    Hide();
    BackToHome();
    return;
  }
  ContinueNextLevel().Forget();
}

engine::Task<void> PopupWin::ContinueNextLevel() {
  // Closed when the next level has started, or its start has failed.
  ShowScreenSoftLoadingDisposable softLoading;
  Hide();
  // The in-game screen stays up into the next level: back to its header.
  UI::PopupHeader::SwitchPrevious(false);
  if (GameManager* game = Game()) co_await game->PlayGame();
}

void PopupWin::OnClickX2Button() {
  UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  // A tap before the landing is dropped here, unlike one on continue, which is remembered.
  if (!coinFlightLanded_ || leaving_) return;
  // One ad at a time: a tap while the ad plays asks for no second one.
  if (engine::sdk::Mediation::Showing(engine::sdk::AdKind::Rewarded)) return;
  if (!ZIDeroRor::AdsManager::HasInstance()) return;
  engine::Handle<PopupWin> self(this);
  ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
      ZIDeroRor::AdRequest("PopupWin", ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::win_x2_reward),
      [self] {
        // The reward arrives later, when the popup may be gone, hidden or on its way out through
        // continue. leaving_ is set here and not at the tap, so an ad that ends without a reward
        // leaves both buttons usable.
        if (PopupWin* popup = self.get(); popup != nullptr && !popup->leaving_ && !popup->IsHide()) {
          popup->leaving_ = true;
          popup->ClaimX2().Forget();
        }
      });
}

engine::Task<void> PopupWin::ClaimX2() {
  Block(true);
  // The win has already paid the coins once, so adding the same amount doubles them: 35 and 35
  // make 70. The tracking call below reports the doubled total, not the added half.
  if (UserDataManager* user = User()) user->AddItem(ItemType::Coin, coinCollect);
  TrackCoins(SpendName::watch_ads, 1, engine::SaturatingMultiply(2, coinCollect));
  if (winCoinsRewardText != nullptr) {
    engine::Text& label = *winCoinsRewardText;
    const engine::Color color = label.color;
    engine::Handle<engine::Text> held(&label);
    // The count runs every frame in floats; the text is written again only when the whole number
    // changes. The start value of -1 differs from a count that begins at 0 or above, so the first
    // value is written.
    auto lastWritten = std::make_shared<int>(-1);
    engine::Tweens::TextColor(label, engine::Color{0, 1, 0, 1}, 0.1f).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(label.transform(), 1.25f, 0.25f).SetEase(engine::Ease::OutSine);
    // The multiplication saturates, so a very large reward stops at the limit instead of
    // overflowing.
    engine::Tween count = engine::Tweens::Float(static_cast<float>(coinCollect), static_cast<float>(engine::SaturatingMultiply(2, coinCollect)),
                                                0.5f, [held, lastWritten](float value) {
                                                  const int shown = static_cast<int>(value);
                                                  if (!held || shown == *lastWritten) return;
                                                  *lastWritten = shown;
                                                  held->text = "+" + std::to_string(shown);
                                                });
    // Brings back the colour and size saved before the count, so the next showing starts from the
    // normal label.
    count.SetEase(engine::Ease::Linear).OnComplete([held, color] {
      if (!held) return;
      engine::Tweens::TextColor(*held, color, 0.1f).SetEase(engine::Ease::Linear);
      engine::Tweens::Scale(held->transform(), 1.f, 0.25f).SetEase(engine::Ease::InSine);
    });
    co_await count.AwaitCompletion();
  }
  co_await FlyCoins(kDoubleCoinIcons);
  co_await engine::Delay(1500);
  if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateCoin();
  co_await engine::Delay(500);
  // Input stays blocked from the start of the claim through the count, the flight and both delays.
  // It is released before the popup hides and the level is left.
  Block(false);
  Hide();
  BackToHome();
}

void PopupWin::BackToHome() {
  // A current level of 2 means level 1 was just won. In that case the header is taken off and
  // hidden instead of giving way to the previous one.
  if (CurrentLevel() == 2)
    UI::PopupHeader::PopAndHide();
  else
    UI::PopupHeader::SwitchPrevious(true);
  if (GameManager* game = Game()) game->LeaveGame().Forget();
}

}  // namespace Velmora::App
