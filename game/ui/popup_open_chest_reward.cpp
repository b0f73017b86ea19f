/*
 * Opens a popup on a row of reward views, holds them at zero scale until the show animation ends,
 * then grows them together. Show checks the data, clears the old row, opens the base popup and
 * starts PopRewards, which runs on as a coroutine. The counter showing_ ties each coroutine to its
 * showing: Show and Hide both advance it, so an outdated run stops at its next check. Hide also
 * undoes what Show and PopRewards set up, from tweens to header.
 */
#include "game/ui/popup_open_chest_reward.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::UI {

namespace {

using Header::GameHeaderView;

GameHeaderView* HeaderView() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }

}  // namespace

void PopupOpenChestReward::Init() {
  BasePopup::Init();
  items.clear();
  headerSettings = Header::GameHeaderBuilder::Instance().Coin(true).Build();
}

void PopupOpenChestReward::Show(std::any data) {
  const auto* rewards = std::any_cast<PopupOpenChestRewardData>(&data);
  if (rewards == nullptr) {
    engine::Log::Error("PopupOpenChestReward shown without its data");
    return;
  }
  popupdata = *rewards;
  // One known reward is enough to open: with one known and one unknown, the popup shows a single
  // view. This test comes before any change to the row or the header, so a refused call leaves
  // both as they were.
  const bool anyKnown = std::any_of(popupdata.Rewards.begin(), popupdata.Rewards.end(),
                                    [this](const ZIDeroRor::Data::Item& item) { return Knows(item); });
  if (!anyKnown) return;
  // The loop takes child 0 each time and relies on the count falling at once; a deferred destroy
  // would keep it from ending.
  if (itemsRewardParent != nullptr)
    while (itemsRewardParent->childCount() > 0) engine::DestroyImmediate(itemsRewardParent->GetChild(0));
  items.clear();
  // The rewards pointer looks into data, so it must not be read after this move; popupdata already
  // holds a copy.
  BasePopup::Show(std::move(data));
  PopRewards(++showing_).Forget();
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::Confetti);
  if (GameHeaderView* header = HeaderView()) header->SwitchHeaderWithAnimation(headerSettings);
}

engine::Task<void> PopupOpenChestReward::PopRewards(int showing) {
  if (layoutGroup != nullptr) layoutGroup->SetEnabled(true);
  for (const ZIDeroRor::Data::Item& reward : popupdata.Rewards) {
    if (!Knows(reward) || !itemRewardPf) continue;
    ZIDeroRor::UI::ItemUI* view = engine::Instantiate(itemRewardPf, itemsRewardParent);
    view->Init(itemSO->GetRewardSprite(reward.Type), itemSO->GetAmountItem(reward), {});
    view->transform().localScale = {0, 0, 0};
    items.emplace_back(view);
  }
  // The number is compared after every yield, so a run whose popup was hidden meanwhile leaves
  // before it animates anything.
  while (!IsShowAnimCompleted()) {
    co_await engine::Yield();
    if (showing != showing_) co_return;
  }
  engine::Sequence sequence = engine::Sequence::Create();
  // Hide kills by this same id, which stops the growth before the views are destroyed.
  sequence.SetId(engine::TweenId(this));
  // Every tween gets the same delay, so the views grow side by side: with the default 0.15 s they
  // start at 0.15 s and reach full size at 0.65 s.
  for (const engine::Handle<ZIDeroRor::UI::ItemUI>& item : items)
    if (ZIDeroRor::UI::ItemUI* view = item.get())
      sequence.Join(engine::Tweens::Scale(view->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(delayBetweenItems));
  PlayUIParticles();
  co_await sequence.AwaitCompletion();
}

void PopupOpenChestReward::PlayUIParticles() {
  for (engine::ParticleSystem* effect : uIParticles) {
    if (effect == nullptr) continue;
    effect->gameObject().SetActive(true);
    effect->Play();
  }
}

void PopupOpenChestReward::OnClickCloseButton() {
  if (!IsShowAnimCompleted()) return;
  Hide();
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

void PopupOpenChestReward::Hide() {
  // Read before BasePopup::Hide changes the state. A Hide on a popup that is already hidden must
  // not switch the header back a second time.
  const bool wasShown = !IsHide();
  ++showing_;
  engine::Tweens::Kill(engine::TweenId(this));
  for (const engine::Handle<ZIDeroRor::UI::ItemUI>& item : items)
    if (ZIDeroRor::UI::ItemUI* view = item.get()) engine::Destroy(&view->gameObject());
  items.clear();
  for (engine::ParticleSystem* effect : uIParticles) {
    if (effect == nullptr) continue;
    effect->Stop();
    effect->Clear();
    effect->gameObject().SetActive(false);
  }
  if (layoutGroup != nullptr) layoutGroup->SetEnabled(false);
  BasePopup::Hide();
  if (GameHeaderView* header = HeaderView(); header != nullptr && wasShown) header->SwitchPreviousHeader();
}

}  // namespace Velmora::UI
