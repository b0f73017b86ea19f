/*
 * Runs the lucky wheel popup from button tap to presented prize. Each of the three buttons checks
 * its own conditions and ends in Spin, which takes a result from the matching spinner, turns the
 * wheel to that result's slot and then presents the prize. BindDependencies must run first, since
 * the spinners and the manager come from there and a spin without them does nothing. Two counters,
 * one for spins and one for countdowns, let a coroutine that wakes late see that it has been
 * superseded and stop without touching newer state.
 */
#include "game/features/lucky_spin/popup_lucky_spin.hpp"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/popup_header.hpp"
#include "game/ui/popup_open_gift_reward.hpp"
#include "game/ui/shop_access.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/core/game_day.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::LuckySpin {

namespace {

using engine::platform::HapticPreset;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;

constexpr const char* kScreen = "PopupLuckySpin";

// Cubic ease-out, fast at first and slow at the end: t = 0.5 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
// The clamp matters because the last frame of a turn usually overshoots its duration, and anything
// above 1 must still land exactly on 1.
float EaseOut(float t) {
  const float x = std::clamp(t, 0.0f, 1.0f);
  return 1 - (1 - x) * (1 - x) * (1 - x);
}

void Haptic(HapticPreset preset) {
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service()) haptics->TriggerPreset(preset);
}

// Until the midnight after the wheel's day, never below zero.
engine::TimeSpan UntilNextDay(std::int64_t day) {
  const engine::DateTime next = GameDay::DateOf(day).AddDays(1);
  // Once the clock has passed that midnight the difference is negative, so the result is zero; the
  // countdown loop uses exactly that zero as its sign that a new day is due.
  const engine::TimeSpan left =
      engine::TimeSpan::FromTicks(next.Ticks() - RealTimeUtility::GetCurrentTime().Ticks());
  return left < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : left;
}

}  // namespace

// ---- the wheel

std::string LuckySpinRenderer::AmountText(const Item& prize) {
  if (prize.Type == ItemType::InfiniteHeart) return std::to_string(prize.Amount) + "m";
  if (prize.Type == ItemType::Coin) return std::to_string(prize.Amount);
  return "x" + std::to_string(prize.Amount);
}

// Fills the slots in order, prize i into slot i. With fewer prizes than slots it logs the first
// slot left without one and stops, so the later slots keep what they had.
void LuckySpinRenderer::InitItems(const std::vector<Item>& rewards, const std::optional<std::vector<int>>& ids) {
  for (std::size_t i = 0; i < spinItems.size(); ++i) {
    if (i >= rewards.size()) {
      engine::Log::Error("[LuckySpin] No prize for wheel slot " + std::to_string(i) + ".");
      break;
    }
    const ZIDeroRor::Data::Sprite icon = itemSOConfig ? itemSOConfig->GetRewardSprite(rewards[i].Type) : "";
    spinItems[i]->Init(icon, AmountText(rewards[i]), {});
  }
  // Has to follow the loop, because the check mark replaces the icon that Init was just given. No
  // ids means there is nothing to mark.
  if (ids) OnUpdatedOneTimeRewards_MarkWinOneTimeItems(*ids);
}

void LuckySpinRenderer::OnUpdatedOneTimeRewards_MarkWinOneTimeItems(std::vector<int> ids) {
  for (int id : ids) {
    if (id < 0 || static_cast<std::size_t>(id) >= spinItems.size()) break;
    spinItems[static_cast<std::size_t>(id)]->SetItemSprite(checkMarkSprite);
  }
}

// Turns the board to a slot's absolute angle, wherever the last spin left it. With 45 degrees per
// slot, rs = 3 and a start of 90, the way is 4 * 360 + 135 - 90 = 1485, so the board ends at 1575,
// which is four turns plus 135.
engine::Task<void> LuckyDrawAnimation::Rotate(int rs, std::function<void()> onCompleteRotate) {
  engine::Handle<LuckyDrawAnimation> self(this);
  rotating_ = true;
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::LuckyDrawSpin);
  if (wheelAnimator != nullptr) wheelAnimator->ToggleAnim(true);
  if (rs > NumberOfItems) rs -= NumberOfItems;
  // Drops the full turns of earlier spins; without this the subtraction below would eat into the
  // next spin's turns. fmod keeps the sign, so -30 is moved up to 330.
  float start = spinBoard != nullptr ? std::fmod(spinBoard->localRotationZ, Wheel) : 0;
  if (start < 0) start += Wheel;
  const float want = static_cast<float>(numberOfCircle) * Wheel + anglePerItem * static_cast<float>(rs) - start;
  const std::function<float(float)> ease = curve ? curve : EaseOut;
  float timer = 0;
  // The body runs at least once, so a timeRotate of 0 puts the wheel on its slot after a single
  // frame instead of dividing by zero or skipping the turn.
  do {
    co_await engine::Yield();
    // The component may have been destroyed during the yield, so the handle is tested before any
    // member is read; the callback is then not run.
    if (!self) co_return;
    timer += engine::Time::deltaTime();
    const float z = ease(timeRotate > 0 ? timer / timeRotate : 1) * want + start;
    if (spinBoard != nullptr) spinBoard->localRotationZ = z;
  } while (timer < timeRotate);
  if (wheelAnimator != nullptr) wheelAnimator->ToggleAnim(false);
  // Cleared before the callback, so that code run from it no longer finds the wheel rotating.
  rotating_ = false;
  if (onCompleteRotate) onCompleteRotate();
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::LuckySpin_ShowReward);
}

// ---- the popup

void PopupLuckySpin::Init() {
  BasePopup::Init();
  OnScreenSpawned.Invoke(this);
  using UI::Header::GameHeaderBuilder;
  using UI::Header::HeaderViewType;
  headerSettings = GameHeaderBuilder::Instance()
                       .Coin(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin}))
                       .Interact(true)
                       .Build();
}

// Connects the popup to its manager in both directions. The spinner pointers refer to objects
// reached through the manager's service and stay null without one, in which case Spin gets no
// result. OnDestroy removes the same three listeners, so one added here needs its counterpart
// there.
void PopupLuckySpin::BindDependencies(LuckySpinManager* manager) {
  manager_ = engine::Handle<LuckySpinManager>(manager);
  if (manager->luckySpinService) {
    coinSpinner = &manager->luckySpinService->Coin();
    watchAdsSpinner = &manager->luckySpinService->Ads();
    freeSpinner = &manager->luckySpinService->Free();
  }
  OnSpinAnimationCompleted.Add(Listener(manager, &LuckySpinManager::OnSpinAnimationCompleted_UpdateWheelSpinUI));
  if (drawRenderer != nullptr)
    manager->OnUpdatedOneTimeRewards.Add(
        Listener(drawRenderer, &LuckySpinRenderer::OnUpdatedOneTimeRewards_MarkWinOneTimeItems));
  manager->OnUsedFreeSpin.Add(Listener(this, &PopupLuckySpin::CheckFreeSpinStatus));
}

void PopupLuckySpin::Show(std::any data) {
  BasePopup::Show(std::move(data));
  HideScreen = false;
  OnCheckFreeSpin.Invoke();
  StartLightAnimations();
  UI::PopupHeader::Switch(headerSettings, true);
  UpdateUI();
}

void PopupLuckySpin::Hide() {
  // Read before the base class hides the popup, so that the previous header is restored just for a
  // popup that was really showing, and not again on a repeated Hide.
  const bool wasShown = !IsHide();
  BasePopup::Hide();
  HideScreen = true;
  StopLightAnimations();
  // HideScreen alone would not end a sleeping countdown: reopening within its one-second wait
  // clears the flag again. The new number makes the old loop stop when it wakes.
  ++countdowns_;
  // A popup closed mid-spin gives the input back; the prize was granted with
  // the spin.
  if (spinning_) EndSpin();
  if (wasShown) UI::PopupHeader::SwitchPrevious(true);
}

// Each rim light blinks twice, the even ones with the second blink at 1 s, the
// odd ones at 2 s, then plays it all back, without end; the back light turns
// once every 5 s.
void PopupLuckySpin::StartLightAnimations() {
  // Showing the popup twice would otherwise stack a second set of endless tweens on the same
  // lights.
  StopLightAnimations();
  constexpr float kBlink = 0.3f;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    engine::Image* light = lights[i];
    if (light == nullptr) continue;
    // A stopped fade leaves the alpha wherever it was, so each light is put back to dim before its
    // sequence starts.
    light->color.a = lightDimAlpha;
    // An even light's sequence lasts 1.6 s and an odd one's 2.6 s, so neighbours drift in and out
    // of step.
    const float second = i % 2 == 0 ? 1.0f : 2.0f;
    engine::Sequence blink = engine::Sequence::Create();
    blink.Append(engine::Tweens::Fade(*light, 1, kBlink).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Fade(*light, lightDimAlpha, kBlink).SetEase(engine::Ease::Linear))
        .Insert(second, engine::Tweens::Fade(*light, 1, kBlink).SetEase(engine::Ease::Linear))
        .Insert(second + kBlink, engine::Tweens::Fade(*light, lightDimAlpha, kBlink).SetEase(engine::Ease::Linear));
    blink.SetLoops(-1, engine::LoopType::Yoyo).SetId(LightFadeName(i)).SetTarget(light);
  }
  if (lightBack != nullptr) {
    engine::Transform* back = &lightBack->transform();
    engine::Tweens::To([back] { return back->localRotationZ; }, [back](float z) { back->localRotationZ = z; }, 360, 5)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(kLightBackRotation)
        .SetTarget(&lightBack->gameObject());
  }
}

void PopupLuckySpin::StopLightAnimations() {
  for (std::size_t i = 0; i < lights.size(); ++i) engine::Tweens::Kill(LightFadeName(i));
  engine::Tweens::Kill(kLightBackRotation);
}

void PopupLuckySpin::UpdateUI() {
  LuckySpinManager* manager = Manager();
  if (manager == nullptr) return;
  if (watchAdsTxt != nullptr)
    watchAdsTxt->text = std::to_string(manager->GetCurrentWatchAds()) + "/" + std::to_string(manager->GetAdsSpinCost());
  if (spinCoinCostTxt != nullptr) spinCoinCostTxt->text = std::to_string(manager->GetSpinCost());
}

// Spins for coins if the spinner allows it, and otherwise reports the shortage and opens the shop.
// While a tutorial step holds LockCloseScreen the tap gives just a click sound and a light haptic.
void PopupLuckySpin::OnClickSpin() {
  if (LockCloseScreen) {
    ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::UIButton);
    Haptic(HapticPreset::LightImpact);
    return;
  }
  if (Busy()) return;
  if (coinSpinner != nullptr && coinSpinner->CanSpin()) {
    ZIDeroRor::UI::UIExtensions::TriggerButtonClick(HapticPreset::Success);
    Spin(SpinState::Coin);
    if (ZIDeroRor::AnalyticsManager::HasInstance()) {
      ZIDeroRor::AnalyticsManager* analytics = ZIDeroRor::AnalyticsManager::Instance();
      const int cost = Manager() != nullptr ? Manager()->GetSpinCost() : 0;
      analytics->KW_Track_Soft_Currency(kScreen, ZIDeroRor::SpendName::coin, cost, ZIDeroRor::EarnName::lucky_spin, 1);
      analytics->KW_Track_Use_Item(ZIDeroRor::ToolName::lucky_spin);
    }
    return;
  }
  if (BaseUIManager* ui = BaseUIManager::Existing())
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string("Not enough coins!")).Forget();
  Haptic(HapticPreset::Failure);
  if (UI::ShopAccess::Open) UI::ShopAccess::Open(true);
}

// Counts one watched advert and spins once enough have been counted. If two are needed, the first
// only refreshes the label, while the second resets the count and starts the spin.
void PopupLuckySpin::OnClickWatchAdsSpin() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  LuckySpinManager* manager = Manager();
  if (LockCloseScreen || Busy() || manager == nullptr || manager->CanAdSpins()) return;
  if (!ZIDeroRor::AdsManager::HasInstance()) return;
  // The advert can outlast the popup, so the callback holds a handle and gives up if the popup or
  // its manager is gone.
  engine::Handle<PopupLuckySpin> held(this);
  ZIDeroRor::AdsManager::Instance()->WatchRewardedAds(
      ZIDeroRor::AdRequest(kScreen, ZIDeroRor::AdsFormat::rewarded_ad, ZIDeroRor::AdsReason::lucky_spin), [held] {
        PopupLuckySpin* popup = held.get();
        LuckySpinManager* wheel = popup != nullptr ? popup->Manager() : nullptr;
        if (wheel == nullptr) return;
        // Held to the end of the callback, so the counted advert, the reset and the prize granted
        // by Spin are committed together.
        auto commit = ZIDeroRor::Data::data_store::Together();
        wheel->IncreaseAdSpin();
        if (!wheel->CanAdSpins()) {
          popup->UpdateUI();
          return;
        }
        wheel->ResetAdSpin();
        popup->UpdateUI();
        popup->Spin(SpinState::Ads);
      });
}

// Does not look at LockCloseScreen, unlike the other buttons: the tutorial step sets that flag
// while it waits for a tap on this very button.
void PopupLuckySpin::OnClickFreeSpin() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  LuckySpinManager* manager = Manager();
  // A second tap, or a tap once today's is used, spins nothing.
  if (Busy() || manager == nullptr || manager->UsedFreeSpinToday()) return;
  // The prize and today's free spin used are one commit.
  auto commit = ZIDeroRor::Data::data_store::Together();
  Spin(SpinState::Free);
  // Spin sets spinning_ only when a prize was given, so a refused spin does not raise the event.
  // It is raised while the commit above is still open.
  if (spinning_) OnFreeSpinClicked.Invoke();
}

void PopupLuckySpin::OnClickClose() {
  // Taps are ignored until the show animation has ended, and for as long as a tutorial step keeps
  // the popup locked.
  if (!IsShowAnimCompleted() || LockCloseScreen) return;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  Hide();
}

// Common path of all three buttons. A missing spinner or a refused spin leaves no result, and the
// method returns before any state, haptics or input block has changed.
void PopupLuckySpin::Spin(SpinState state) {
  std::optional<LuckySpinRewardResult> result;
  if (state == SpinState::Free && freeSpinner != nullptr) result = freeSpinner->Spin();
  if (state == SpinState::Ads && watchAdsSpinner != nullptr) result = watchAdsSpinner->Spin();
  if (state == SpinState::Coin && coinSpinner != nullptr) result = coinSpinner->Spin();
  if (!result) return;
  spinning_ = true;
  // This spin's number travels with it to OnWheelSpinCompleted, where a mismatch with spins_ shows
  // that a later spin has taken over.
  const int spin = ++spins_;
  StopHaptics();
  hapticCTS.emplace();
  HapticLoop(hapticCTS->Token()).Forget();
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->Block(true);
  // Without a wheel to turn, the prize is presented straight away. The haptics then run on until
  // EndSpin instead of stopping when the wheel lands.
  if (drawAnimation == nullptr) {
    OnWheelSpinCompleted(*result, state, spin).Forget();
    return;
  }
  engine::Handle<PopupLuckySpin> held(this);
  const LuckySpinRewardResult won = *result;
  drawAnimation->Rotate(won.OrderUI, [held, won, state, spin] {
    if (PopupLuckySpin* popup = held.get()) {
      popup->StopHaptics();
      popup->OnWheelSpinCompleted(won, state, spin).Forget();
    }
  }).Forget();
}

// Gives a light pulse every 200 ms until cancelled. It reads nothing but its own token, so a loop
// that wakes after StopHaptics ends without another pulse.
engine::Task<void> PopupLuckySpin::HapticLoop(engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    Haptic(HapticPreset::LightImpact);
    co_await engine::Delay(200);
  }
}

void PopupLuckySpin::StopHaptics() {
  // Cancelling has to come before the reset, as the running loop learns of the stop only through
  // its token.
  if (hapticCTS) hapticCTS->Cancel();
  hapticCTS.reset();
}

// Presents the prize of a landed spin, then gives the input back. The result is taken by value
// because the coroutine outlives its caller.
engine::Task<void> PopupLuckySpin::OnWheelSpinCompleted(LuckySpinRewardResult result, SpinState state, int spin) {
  engine::Handle<PopupLuckySpin> self(this);
  // Lets Rotate's callback return before anything is presented; the popup and the spin number are
  // checked again afterwards.
  co_await engine::Yield();
  if (!self || spin != spins_) co_return;
  if (resultTxt != nullptr) resultTxt->text = LuckySpinRenderer::AmountText(result.Reward);
  if (IsHide()) {
    // Closed mid-spin: the prize is already the player's; nothing to present.
    EndSpin();
    OnSpinAnimationCompleted.Invoke();
    co_return;
  }
  // Prizes fly from the popup's own position unless the winning slot exists, in which case they
  // start there.
  engine::Vector3 start = transform().position();
  if (drawRenderer != nullptr && result.OrderUI >= 0 && static_cast<std::size_t>(result.OrderUI) < drawRenderer->spinItems.size())
    start = drawRenderer->spinItems[static_cast<std::size_t>(result.OrderUI)]->transform().position();
  if (result.Reward.Type != ItemType::GiftBox) {
    // An advert spin's prize flies to the advert button; coin and free spins both use the coin
    // button.
    engine::GameObject* target = state == SpinState::Ads ? spinAdsBtn : spinCoinBtn;
    using Particles::VelmoraParticleSystem;
    if (target != nullptr && VelmoraParticleSystem::HasInstance())
      co_await VelmoraParticleSystem::Instance()
          ->CreateLinearItemUIParticleToTransform(result.Reward, start, &target->transform(), result.Reward.Amount, true)
          .Play();
  } else if (BaseUIManager* ui = BaseUIManager::Existing()) {
    // The contents were granted with the spin; the box only shows them.
    std::any gift = UI::OpenGiftPopupParam{{}, result.GiftBoxChildItems};
    co_await ui->ShowPopup<UI::PopupOpenGiftReward>(std::move(gift));
  }
  // During the wait the popup may have been destroyed, or closed and spun again. The newer spin
  // then owns the input block, and ending it here would unlock the buttons too early.
  if (!self || spin != spins_) co_return;
  EndSpin();
  OnSpinAnimationCompleted.Invoke();
}

void PopupLuckySpin::EndSpin() {
  spinning_ = false;
  StopHaptics();
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->Block(false);
}

// Taking a new number retires any countdown still waiting, which keeps it to one loop however
// often the manager raises its event.
void PopupLuckySpin::CheckFreeSpinStatus() { UpdateFreeSpinButton(++countdowns_).Forget(); }

// Puts the button in its used state, then loops once a second. The first pass comes before any
// wait, so a free spin that is still available switches the button back at once.
engine::Task<void> PopupLuckySpin::UpdateFreeSpinButton(int countdown) {
  engine::Handle<PopupLuckySpin> self(this);
  HideScreen = false;
  if (freeSpinBtnActive != nullptr) freeSpinBtnActive->interactable = false;
  if (freeSpinBtnUnactive != nullptr) freeSpinBtnUnactive->SetActive(true);
  if (freeSpinTxt != nullptr) freeSpinTxt->gameObject().SetActive(true);
  // The handle is tested first because the other two conditions read members of a popup that may
  // be gone after the delay.
  while (self && !HideScreen && countdown == countdowns_) {
    const LuckySpinManager* wheel = Manager();
    const engine::TimeSpan left = UntilNextDay(wheel != nullptr ? wheel->Today() : GameDay::Today());
    if (freeSpinTxt != nullptr) {
      char text[64];
      // Uses total hours, so a span of a day or more is not cut to its remainder; 3 h 5 min 7 s
      // reads 03:05:07.
      std::snprintf(text, sizeof text, "Free Spin in: <color=yellow>%02d:%02d:%02d</color>",
                    static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
      freeSpinTxt->text = text;
    }
    LuckySpinManager* manager = Manager();
    if (manager != nullptr && !manager->UsedFreeSpinToday()) {
      // A new day in a popup kept open: its free spin is back.
      if (freeSpinBtnActive != nullptr) freeSpinBtnActive->interactable = true;
      if (freeSpinBtnUnactive != nullptr) freeSpinBtnUnactive->SetActive(false);
      if (freeSpinTxt != nullptr) freeSpinTxt->gameObject().SetActive(false);
      co_return;
    }
    co_await engine::Delay(1000);
    // The time left was measured before the delay, so the manager is asked about the new day one
    // second after the text has shown 00:00:00.
    if (self && left == engine::TimeSpan::Zero() && manager != nullptr) manager->CheckFreeSpin();
  }
}

engine::Transform* PopupLuckySpin::FreeSpinBtnTF() const {
  return freeSpinBtnActive != nullptr ? &freeSpinBtnActive->transform() : nullptr;
}

// A spin's coroutines stop silently once the popup is gone, so the input block of an unfinished
// spin has to be lifted here.
void PopupLuckySpin::OnDestroy() {
  StopHaptics();
  StopLightAnimations();
  if (spinning_) {
    spinning_ = false;
    if (BaseUIManager* ui = BaseUIManager::Existing()) ui->Block(false);
  }
  // The manager may have been destroyed first; the handle is then empty and there is nothing to
  // detach from it.
  if (LuckySpinManager* manager = Manager()) {
    OnSpinAnimationCompleted.Remove(Listener(manager, &LuckySpinManager::OnSpinAnimationCompleted_UpdateWheelSpinUI));
    if (drawRenderer != nullptr)
      manager->OnUpdatedOneTimeRewards.Remove(
          Listener(drawRenderer, &LuckySpinRenderer::OnUpdatedOneTimeRewards_MarkWinOneTimeItems));
    manager->OnUsedFreeSpin.Remove(Listener(this, &PopupLuckySpin::CheckFreeSpinStatus));
  }
  BasePopup::OnDestroy();
}

}  // namespace Velmora::Features::LuckySpin
