/*
 * Shows a package's rewards, reveals them over several frames and lets a caller wait for the
 * close. Show keeps a copy of the rewards and starts Reveal without waiting for it; Reveal builds
 * the views at zero scale and then grows them in turn. Hide cancels a running Reveal by raising
 * reveals_, which Reveal compares with its own number after its waits. The coin amount noted by
 * Reveal goes to the header in Hide.
 */
#include "game/features/shop/popup_package_rewards.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tween/tweens.hpp"
#include "game/ui/game_header_controller.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Shop {

namespace {

using ZIDeroRor::SoundType;
using ZIDeroRor::UI::BaseUIManager;

}  // namespace

engine::Task<void> PopupPackageRewards::ShowAndWait(std::vector<ZIDeroRor::Data::Item> rewards) {
  BaseUIManager* ui = BaseUIManager::Existing();
  if (ui == nullptr) co_return;
  // Made before the await: a temporary in the awaited call would be destroyed twice.
  std::any data = PopupPackageRewardsData{std::move(rewards)};
  PopupPackageRewards* popup = co_await ui->ShowPopup<PopupPackageRewards>(std::move(data));
  // A popup that did not open would never hide: nothing to wait for.
  if (popup == nullptr || popup->IsHide()) co_return;
  // The popup may be destroyed during the wait, so it is reached afterwards through a handle that
  // then gives null.
  engine::Handle<PopupPackageRewards> held(popup);
  engine::CompletionSource<> hidden;
  // The handler's copy of the source completes the same task that is awaited below.
  const auto handler = popup->OnHide.Add(std::function<void()>([hidden]() mutable { hidden.TrySetResult(); }));
  co_await hidden.task();
  if (PopupPackageRewards* alive = held.get()) alive->OnHide.Remove(handler);
}

std::size_t PopupPackageRewards::KnownRewards(const std::vector<ZIDeroRor::Data::Item>& rewards) const {
  if (itemSO == nullptr) return 0;
  return static_cast<std::size_t>(std::count_if(rewards.begin(), rewards.end(), [this](const ZIDeroRor::Data::Item& item) {
    return itemSO->ContainsType(item.Type);
  }));
}

void PopupPackageRewards::Show(std::any data) {
  const auto* rewards = std::any_cast<PopupPackageRewardsData>(&data);
  // One known reward is enough to open. Without a catalogue the count is 0, so the popup stays
  // shut with no error logged.
  if (rewards == nullptr || KnownRewards(rewards->Rewards) == 0) {
    if (rewards == nullptr) engine::Log::Error("PopupPackageRewards shown without its data");
    return;
  }
  // Copied before data is moved on, since rewards points into it and Reveal reads data_ after its
  // first delay.
  data_ = *rewards;
  ClearItems();
  BasePopup::Show(std::move(data));
  ZIDeroRor::PlaySoundIfAvailable(SoundType::Confetti);
  Reveal().Forget();
}

engine::Task<void> PopupPackageRewards::Reveal() {
  // A hide, or a newer show, ends this reveal at its next step.
  const int reveal = ++reveals_;
  ZIDeroRor::PlaySoundIfAvailable(SoundType::LevelSuccess);
  if (layoutGroup != nullptr) layoutGroup->SetEnabled(true);
  // Delay takes milliseconds: 0.2 becomes 200.
  co_await engine::Delay(initialDelay * 1000);
  if (reveal != reveals_) co_return;
  for (const ZIDeroRor::Data::Item& reward : data_.Rewards) {
    if (itemSO == nullptr || !itemTemplate) break;
    ZIDeroRor::UI::ItemUI* view = engine::Instantiate(itemTemplate, itemsRewardParent);
    view->Init(reward, *itemSO);
    // Zero scale hides the views while the row is laid out with all of them in place.
    view->transform().localScale = {0, 0, 0};
    if (reward.Type == ZIDeroRor::Data::ItemType::Coin) amountCoinRewards = reward.Amount;
    items.emplace_back(view);
  }
  if (layoutGroup != nullptr && layoutGroup->enabled()) layoutGroup->RebuildLayout();
  co_await engine::Yield();
  // The reveal number is tested again after each delay, because a hide in between has emptied
  // items.
  for (std::size_t i = 0; reveal == reveals_ && i < items.size(); ++i) {
    ZIDeroRor::UI::ItemUI* view = items[i].get();
    if (view == nullptr) continue;
    // The view serves as the tween's id, so ClearItems can kill the tween by it.
    engine::Tweens::Scale(view->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetId(view);
    co_await engine::Delay(delayBetweenItems * 1000);
  }
  if (reveal != reveals_) co_return;
  for (engine::ParticleSystem* confetti : confettiEffects)
    if (confetti != nullptr) confetti->Play();
}

void PopupPackageRewards::OnClickCloseButton() {
  Hide();
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

void PopupPackageRewards::Hide() {
  using UI::Header::GameHeaderController;
  // Must run before amountCoinRewards is zeroed below, or the header would be given 0.
  if (GameHeaderController::HasInstance()) GameHeaderController::Instance()->UpdateCoin(amountCoinRewards, true, 0).Forget();
  ZIDeroRor::PlaySoundIfAvailable(SoundType::CoinCollect);
  amountCoinRewards = 0;
  ++reveals_;
  ClearItems();
  for (engine::ParticleSystem* confetti : confettiEffects) {
    if (confetti == nullptr) continue;
    confetti->Stop();
    confetti->Clear();
  }
  if (layoutGroup != nullptr) layoutGroup->SetEnabled(false);
  BasePopup::Hide();
}

void PopupPackageRewards::ClearItems() {
  for (const engine::Handle<ZIDeroRor::UI::ItemUI>& item : items) {
    if (ZIDeroRor::UI::ItemUI* view = item.get()) {
      // The tween goes first, as it would otherwise keep scaling the transform of a destroyed
      // view.
      engine::Tweens::Kill(view);
      engine::Destroy(&view->gameObject());
    }
  }
  items.clear();
}

}  // namespace Velmora::Features::Shop
