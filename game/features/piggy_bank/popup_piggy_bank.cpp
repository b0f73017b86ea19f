/*
 * Drives the popup from three manager events: reaching the maximum unlocks the open button,
 * progress tweens the bar and count, and a claim plays the break and the reward flights. Init
 * announces the popup, which gives a manager the chance to call BindDependencies. A tap on open
 * goes back to the manager through openCallback_, and the break animation starts from the claim
 * event, not from the tap. Show and Hide also switch the shared header, so they belong in pairs.
 */
#include "game/features/piggy_bank/popup_piggy_bank.hpp"

#include "engine/tween/tweens.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_views.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/input_block.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;
using UI::Header::HeaderViewType;

void ClickFeedback() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

}  // namespace

void PopupPiggyBank::Init() {
  BasePopup::Init();
  // Raised after the base setup, so a listener that binds here gets a popup whose base is
  // initialised.
  OnPopupSpawned.Invoke(this);
  headerSettings_ = GameHeaderBuilder::Instance()
                        .Avatar(true)
                        .Coin(false)
                        .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Avatar}))
                        .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Coin}))
                        .Interact(false)
                        .Build();
}

void PopupPiggyBank::Show(std::any data) {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings_);
  BasePopup::Show(std::move(data));
  OnShowPopup.Invoke();
}

void PopupPiggyBank::Hide() {
  BasePopup::Hide();
  OnHidePopup.Invoke();
  // IsLevelShown may hold no function; that counts as being outside a level, and the home banner
  // is then toggled.
  const bool inLevel = GameHeaderView::IsLevelShown && GameHeaderView::IsLevelShown();
  if (!inLevel && ZIDeroRor::AdsManager::HasInstance())
    ZIDeroRor::AdsManager::Instance()->ToggleBannerAdsInHome();
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeaderWithAnimation();
}

void PopupPiggyBank::BindDependencies(PiggyBankManager& manager) {
  if (unsubscribe_) unsubscribe_();
  MaxCoin = manager.MaxCoin();
  // The callbacks keep a handle, not the reference, so a tap or an unsubscribe after the manager
  // is gone does nothing.
  engine::Handle<PiggyBankManager> bank(&manager);
  openCallback_ = [bank] {
    if (PiggyBankManager* alive = bank.get()) alive->TakePiggyBank();
  };
  const auto full = manager.OnMaxCoinReached.Add(std::function<void()>([this] { OnMaxCoinReached_EnableOpenButton(); }));
  // The coroutine takes the rewards by value because it goes on after the event call has returned.
  const auto claimed = manager.OnClaimedPiggyBank.Add(std::function<void(std::vector<ZIDeroRor::Data::Item>)>(
      [this](std::vector<ZIDeroRor::Data::Item> rewards) { OnClaimPiggyBank_AnimateRewards(std::move(rewards)).Forget(); }));
  const auto progress = manager.OnProgressUpdated.Add(
      std::function<void(int, int)>([this](int from, int to) { OnProgressUpdated_AnimateProgress(from, to); }));
  unsubscribe_ = [bank, full, claimed, progress] {
    if (PiggyBankManager* alive = bank.get()) {
      alive->OnMaxCoinReached.Remove(full);
      alive->OnClaimedPiggyBank.Remove(claimed);
      alive->OnProgressUpdated.Remove(progress);
    }
  };
}

void PopupPiggyBank::InitRewards(const std::vector<ZIDeroRor::Data::Item>& rewards) {
  if (rewardViewer != nullptr && itemSO != nullptr) rewardViewer->SetupRewardsView(rewards, *itemSO);
}

void PopupPiggyBank::OnClickOpen() {
  ClickFeedback();
  if (openCallback_) openCallback_();
}

void PopupPiggyBank::OnClickClose() {
  ClickFeedback();
  Hide();
}

void PopupPiggyBank::SetDisallowBreakButton() {
  if (openButtonObject != nullptr) openButtonObject->SetActive(false);
  if (lockedButtonObject != nullptr) lockedButtonObject->SetActive(true);
  if (messageText != nullptr) messageText->text = COLLECT_MORE_MESSAGE;
  if (openButton != nullptr) openButton->interactable = false;
}

void PopupPiggyBank::SetAllowBreakButton(bool interactable) {
  if (openButtonObject != nullptr) openButtonObject->SetActive(true);
  if (lockedButtonObject != nullptr) lockedButtonObject->SetActive(false);
  if (messageText != nullptr) messageText->text = OPEN_MESSAGE;
  if (openButton != nullptr) openButton->interactable = interactable;
}

void PopupPiggyBank::OnProgressUpdated_AnimateProgress(int from, int to) {
  // Only an empty bank locks the button here; with MaxCoin 700, a change to 300 leaves it as it
  // was, and unlocking at 700 is left to the full event.
  if (to == 0) SetDisallowBreakButton();
  engine::Tweens::Kill(fill);
  const int max = MaxCoin;
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(fill);
  if (fill != nullptr) {
    ZIDeroRor::UI::UIProgressBar* bar = fill;
    // Starts from the width drawn now, not from the old count, so a change during a running tween
    // does not make the bar jump: a width of 150 with fillMaxWidth 300 starts at 0.5. A
    // fillMaxWidth of zero or less is replaced by 1 to keep the division valid.
    const float start = max > 0 ? bar->Width() / (bar->fillMaxWidth > 0 ? bar->fillMaxWidth : 1) : 0;
    sequence.Join(engine::Tweens::Float(start, max > 0 ? static_cast<float>(to) / max : 0, 0.5f,
                                        [bar](float value) { bar->SetProgress(value); })
                      .SetEase(engine::Ease::Linear));
  }
  engine::Text* label = progressText;
  sequence.Join(engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), 0.5f, [label, max](float value) {
                  if (label != nullptr) label->text = ProgressText(static_cast<int>(value), max);
                }).SetEase(engine::Ease::Linear));
}

engine::Task<void> PopupPiggyBank::OnClaimPiggyBank_AnimateRewards(std::vector<ZIDeroRor::Data::Item> rewards) {
  {
    // Lives in the coroutine frame until this scope closes, so its destructor runs on normal
    // completion, on an exception and when the frame is destroyed early.
    const ZIDeroRor::UI::InputBlock block;
    ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::PiggybankBreak);
    if (dissolve != nullptr) {
      engine::Tween gone = dissolve->TweenRate(1, 1.0f).SetEase(engine::Ease::InOutQuad);
      // The rewards leave only after the dissolve has finished.
      co_await gone.AwaitCompletion();
    }
    using Particles::VelmoraParticleSystem;
    if (VelmoraParticleSystem::HasInstance()) {
      const engine::Vector3 from =
          rewardSpawnPoint != nullptr ? rewardSpawnPoint->transform().position() : transform().position();
      // The flight tasks are all created before the first is awaited, and the input block holds
      // until the last has finished.
      std::vector<engine::Task<void>> flights;
      for (const ZIDeroRor::Data::Item& reward : rewards)
        flights.push_back(
            VelmoraParticleSystem::Instance()->CreateItemUIParticleToHeaderView(reward, from, reward.Amount, true).Play());
      for (engine::Task<void>& flight : flights) co_await flight;
    }
  }
  // Brings the picture back once the input block has ended; nothing waits for this tween.
  if (dissolve != nullptr) dissolve->TweenRate(0, 0.5f).SetEase(engine::Ease::InOutQuad);
}

void PopupPiggyBank::OnDestroy() {
  // The progress callbacks use raw bar and label pointers, so they are stopped before the rest is
  // torn down.
  engine::Tweens::Kill(fill);
  if (unsubscribe_) unsubscribe_();
  unsubscribe_ = {};
  OnShowPopup.Clear();
  OnHidePopup.Clear();
  BasePopup::OnDestroy();
}

}  // namespace Velmora::Features::PiggyBank
