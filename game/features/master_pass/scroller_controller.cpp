/*
 * Feeds the reward list with one entry per rank plus a footer, and keeps those entries in step
 * with the manager's events. Rank and point changes are queued and applied only after the list has
 * scrolled to the rank, so that the player sees them fill; claims and the premium unlock change
 * the entries at once. Claim animations may overlap: a shared lock count makes the first one stop
 * the scroll and swap in the game header, and the last one undo both. BindDependencies has to run
 * first, because it loads the entries and subscribes to the manager.
 */
#include "game/features/master_pass/scroller_controller.hpp"

#include <algorithm>
#include <limits>

#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::MasterPass {

using UI::Header::GameHeaderView;
using ZIDeroRor::Data::Item;

// May be called again for another manager: the old subscriptions are dropped first, so no event
// arrives twice. The entries are then rebuilt from the manager's current data.
void ScrollerController::BindDependencies(MasterPassManager& pass) {
  if (DisposeHandler) std::exchange(DisposeHandler, nullptr)();
  manager = &pass;
  passItemClaimer = &pass;
  pass.OnRankCompleted.Add(Listener(this, &ScrollerController::OnRankCompleted_UpdateData));
  pass.OnProgressUpdated.Add(Listener(this, &ScrollerController::OnProgressUpdated_UpdateData));
  pass.OnClaimedFreePassItem.Add(Listener(this, &ScrollerController::OnClaimedFreePassItem_UpdateData));
  pass.OnClaimedPremiumPassItem.Add(Listener(this, &ScrollerController::OnClaimedPremiumPassItem_UpdateData));
  pass.OnClaimedAllAvailableRewards.Add(Listener(this, &ScrollerController::OnClaimedAllAvailableRewards_UpdateData));
  pass.OnMasterPassEnded.Add(Listener(this, &ScrollerController::OnMasterPassEnded_UpdateData));
  pass.OnClaimedFinalRewards.Add(Listener(this, &ScrollerController::OnClaimedFinalRewards_UpdateData));
  LoadData(pass, pass.Data(), pass.Config().Items);
  // A season that is already premium loads its rows unlocked, so it has no unlock to wait for.
  if (!pass.Data().IsPremium)
    pass.OnNotifyUnlockPremiumItems.Add(Listener(this, &ScrollerController::OnNotifyUnlockPremiumItems_UpdateData));
  // The entries were just read from the manager, so older queued changes are already in them;
  // replaying one could put a row back to fewer points.
  ApplyNewDataHandler.clear();
  // The manager is held through a handle because it may be destroyed before the track. In that
  // case there is nothing left to unsubscribe from.
  DisposeHandler = [this, held = engine::Handle<MasterPassManager>(&pass)] {
    // Cleared before the liveness check, so the rows' claim handlers turn into no-ops even when
    // the manager is already gone.
    passItemClaimer = nullptr;
    MasterPassManager* alive = held.get();
    if (alive == nullptr) return;
    alive->OnRankCompleted.Remove(Listener(this, &ScrollerController::OnRankCompleted_UpdateData));
    alive->OnProgressUpdated.Remove(Listener(this, &ScrollerController::OnProgressUpdated_UpdateData));
    alive->OnClaimedFreePassItem.Remove(Listener(this, &ScrollerController::OnClaimedFreePassItem_UpdateData));
    alive->OnClaimedPremiumPassItem.Remove(Listener(this, &ScrollerController::OnClaimedPremiumPassItem_UpdateData));
    alive->OnClaimedAllAvailableRewards.Remove(
        Listener(this, &ScrollerController::OnClaimedAllAvailableRewards_UpdateData));
    alive->OnMasterPassEnded.Remove(Listener(this, &ScrollerController::OnMasterPassEnded_UpdateData));
    alive->OnClaimedFinalRewards.Remove(Listener(this, &ScrollerController::OnClaimedFinalRewards_UpdateData));
    alive->OnNotifyUnlockPremiumItems.Remove(Listener(this, &ScrollerController::OnNotifyUnlockPremiumItems_UpdateData));
  };
}

void ScrollerController::OnDestroy() {
  // The member is emptied before the handler runs, so it cannot run a second time.
  if (DisposeHandler) std::exchange(DisposeHandler, nullptr)();
  // The queued updates and the list's data source both point back at this object, and its
  // sequences use it as their target, so all three are cut before it goes away.
  ApplyNewDataHandler.clear();
  if (scroller != nullptr) scroller->dataSource = nullptr;
  engine::Tweens::KillTarget(this);
}

// Rows come first and the footer last. Row and Footer depend on that order: with three ranks the
// rows are 0 to 2 and the footer is 3.
void ScrollerController::LoadData(MasterPassManager& pass, const UserMasterPass& data,
                                  const std::vector<MasterPassItem>& entries) {
  if (scroller != nullptr) scroller->dataSource = this;
  _data.clear();
  _data.reserve(entries.size() + 1);
  AddRowEntries(data, entries);
  auto footer = std::make_unique<FooterData>();
  // The bonus opens only when both hold: the tier is active and the season is over.
  footer->IsUnlocked = data.IsPremium && data.State == Status::Ended;
  footer->IsPremiumActive = data.IsPremium;
  footer->IsClaimed = data.IsClaimedFinalReward;
  footer->ClaimRewardHandler = [held = engine::Handle<MasterPassManager>(&pass)] {
    if (MasterPassManager* alive = held.get()) alive->ClaimFinalReward();
  };
  footer->CurrentCoins = pass.FinalBonusCoins();
  footer->TotalCoinsConfig = pass.Config().MaximumCoinsBonusConfig;
  _data.push_back(std::move(footer));
}

void ScrollerController::AddRowEntries(const UserMasterPass& data, const std::vector<MasterPassItem>& entries) {
  // Chosen once per load. Rows loaded before a purchase keep the first-tap version, which itself
  // returns false once the tier is active.
  PromptPremiumPass prompt = data.IsPremium ? PromptPremiumPass([] { return false; })
                                            : PromptPremiumPass([this] { return FirstTapPrompt(); });
  const int completed = data.CompletedRanks();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const MasterPassItem& entry = entries[static_cast<std::size_t>(i)];
    auto row = std::make_unique<RowData>();
    row->Rank = i;
    row->PointsRequired = entry.Points;
    // Ranks before the current one show full points, the current one its real points, later ones
    // 0. With ranks of 1, 1 and 5 points, CurrentRank 2 and 3 points earned, the rows hold 1, 1
    // and 3.
    row->CurrentPoints = i < data.CurrentRank ? entry.Points : i == data.CurrentRank ? data.CurrentPoints : 0;
    row->IsFreeUnlocked = i < completed;
    row->IsPremiumUnlocked = row->IsFreeUnlocked && data.IsPremium;
    if (row->IsFreeUnlocked) {
      // Claim flags are read for completed ranks only, so the progress list is never indexed past
      // them; other rows keep their defaults.
      const MasterPassItemStatus& status = (*data.Progress)[static_cast<std::size_t>(i)];
      row->IsFreeClaimed = status.IsFreeClaimed;
      row->IsPremiumClaimed = status.IsPremiumClaimed;
    }
    row->FreeItems = entry.FreeReward;
    row->PremiumItems = entry.PremiumReward;
    row->ShowPremiumPassPrompt = prompt;
    row->IsInProgress = i == data.CurrentRank;
    row->NextActiveRank = i == data.CurrentRank + 1;
    // The rank is captured by value, as the loop variable is gone by the time the player taps. The
    // claimer is looked up at the tap, since it is cleared when the track detaches.
    row->ClaimFreeHandler = [this, i] {
      if (passItemClaimer != nullptr) passItemClaimer->ClaimFree(i);
    };
    row->ClaimPremiumHandler = [this, i] {
      if (passItemClaimer != nullptr) passItemClaimer->ClaimPremium(i);
    };
    _data.push_back(std::move(row));
  }
}

// Returns true when the tap was used up by the gold pass offer, which happens at most once for the
// saved data. Every other tap gets false and is left to the caller.
bool ScrollerController::FirstTapPrompt() {
  if (manager == nullptr || !manager->Data().IsFirstTimeClickPremiumItem) return false;
  // The flag is cleared and saved before the premium check, so a first tap made after buying the
  // tier also uses it up, without an offer.
  manager->data->IsFirstTimeClickPremiumItem = false;
  manager->data->Save();
  if (manager->Data().IsPremium) return false;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupGoldPass>().Forget();
  if (runTutorialCleanUps) runTutorialCleanUps();
  return true;
}

// Null for a rank outside the track. The queued updates count on this when they ask for rank + 1
// or rank + 2 near the end. The static cast holds because every entry below RankCount is a row.
RowData* ScrollerController::Row(int rank) const {
  if (rank < 0 || rank >= RankCount()) return nullptr;
  return static_cast<RowData*>(_data[static_cast<std::size_t>(rank)].get());
}

FooterData* ScrollerController::Footer() const {
  return _data.empty() ? nullptr : dynamic_cast<FooterData*>(_data.back().get());
}

void ScrollerController::ReloadData() {
  // Passes the current position back in, so the views are rebuilt without the list jumping.
  if (scroller != nullptr) scroller->ReloadData(scroller->NormalizedScrollPosition());
}

int ScrollerController::GetNumberOfCells(engine::RecyclingList&) { return static_cast<int>(_data.size()); }

float ScrollerController::GetCellViewSize(engine::RecyclingList&, int dataIndex) {
  const Data* item = _data[static_cast<std::size_t>(dataIndex)].get();
  if (dynamic_cast<const HeaderData*>(item) != nullptr) return CellViewHeaderHeight;
  if (dynamic_cast<const FooterData*>(item) != nullptr) return CellViewFooterHeight;
  return CellViewRowHeight;
}

// Picks the prefab by the entry's type, with a separate one for the first row; whatever is neither
// header nor row gets the footer's.
engine::RecyclingCellView* ScrollerController::GetCellView(engine::RecyclingList& list, int dataIndex) {
  Data* item = _data[static_cast<std::size_t>(dataIndex)].get();
  PassCellView* view = nullptr;
  if (dynamic_cast<HeaderData*>(item) != nullptr)
    view = list.GetCellView(cellViewHeaderPf);
  else if (dynamic_cast<RowData*>(item) != nullptr)
    view = list.GetCellView(dataIndex == 0 ? firstCellViewRowPf : cellViewRowPf);
  else
    view = list.GetCellView(cellViewFooterPf);
  // A recycled view may still show another row, so its data is set each time it is handed out.
  if (view != nullptr) view->SetData(item);
  return view;
}

// Queues the change in place of making it, so the row can fill in front of the player. Completing
// rank 0 of three fills row 0, puts row 1 in progress and marks row 2 as next; past the last rank
// the later steps find no row and do nothing.
void ScrollerController::OnRankCompleted_UpdateData(int rank, MasterPassItemStatus status, bool isPremium) {
  ApplyNewDataHandler.push_back([this, rank, status, isPremium] {
    if (RowData* row = Row(rank)) {
      row->IsFreeUnlocked = true;
      row->CurrentPoints = row->PointsRequired;
      row->IsPremiumUnlocked = isPremium;
      row->IsFreeClaimed = status.IsFreeClaimed;
      row->IsPremiumClaimed = status.IsPremiumClaimed;
    }
  });
  ApplyNewDataHandler.push_back([this, rank] {
    if (RowData* next = Row(rank + 1)) {
      next->IsInProgress = true;
      next->NextActiveRank = false;
    }
  });
  ApplyNewDataHandler.push_back([this, rank] {
    if (RowData* after = Row(rank + 2)) after->NextActiveRank = true;
  });
}

void ScrollerController::OnProgressUpdated_UpdateData(int currentPoints, int, int rank) {
  ApplyNewDataHandler.push_back([this, currentPoints, rank] {
    if (RowData* row = Row(rank)) row->CurrentPoints = currentPoints;
  });
  // The bonus is read when the update is applied, not when it is queued, so after several wins
  // each queued update writes the latest total.
  ApplyNewDataHandler.push_back([this] {
    FooterData* footer = Footer();
    if (footer == nullptr || manager == nullptr) return;
    footer->CurrentCoins = manager->FinalBonusCoins();
  });
}

void ScrollerController::OnClaimedFreePassItem_UpdateData(int rank, std::vector<Item> reward) {
  // Claims skip the queue: the flag has to be set before the animation below, which draws the row
  // from this data.
  if (RowData* row = Row(rank)) row->IsFreeClaimed = true;
  AnimateRewards(rank, false, std::move(reward)).Forget();
}

void ScrollerController::OnClaimedPremiumPassItem_UpdateData(int rank, std::vector<Item> reward) {
  if (RowData* row = Row(rank)) row->IsPremiumClaimed = true;
  AnimateRewards(rank, true, std::move(reward)).Forget();
}

void ScrollerController::OnClaimedAllAvailableRewards_UpdateData(std::vector<int> ranks, std::vector<Item> rewards,
                                                                 bool isPremium) {
  for (const int rank : ranks)
    if (RowData* row = Row(rank)) {
      row->IsFreeClaimed = true;
      if (isPremium) row->IsPremiumClaimed = true;
    }
  // Many rows may pay at once, so the rewards fly from the track's own position and not from a
  // single row.
  AnimateRewards(std::move(rewards), transform().position()).Forget();
}

void ScrollerController::OnNotifyUnlockPremiumItems_UpdateData(int progressSoFar) {
  for (int rank = 0; rank <= progressSoFar; ++rank)
    if (RowData* row = Row(rank)) row->IsPremiumUnlocked = row->IsFreeUnlocked;
  if (FooterData* footer = Footer()) footer->IsPremiumActive = true;
  ScrollToRankAndAnimUpdateCellViewThenReloadData(progressSoFar, 0.5f).Forget();
}

void ScrollerController::OnMasterPassEnded_UpdateData(bool hasClaimed) {
  if (FooterData* footer = Footer()) {
    // Without the premium tier the footer stays locked after the season ends; only its claimed
    // flag is updated.
    if (footer->IsPremiumActive) footer->IsUnlocked = true;
    footer->IsClaimed = hasClaimed;
  }
}

void ScrollerController::OnClaimedFinalRewards_UpdateData(Item reward) {
  if (FooterData* footer = Footer()) footer->IsClaimed = true;
  ScrollToFooterThenAnimate({reward}).Forget();
}

engine::Task<void> ScrollerController::ScrollToFooterThenAnimate(std::vector<Item> rewards) {
  co_await ScrollToDataIndex(RankCount() + 1, 0.5f);
  // The footer's data index equals the number of ranks. If its view is not there after the scroll,
  // the rewards start from the track itself.
  auto* footer = scroller != nullptr ? dynamic_cast<FooterView*>(scroller->GetCellViewAtDataIndex(RankCount())) : nullptr;
  engine::GameObject* spawn = footer != nullptr ? footer->SpawnRewardsParticleTF : nullptr;
  const engine::Vector3 from = spawn != nullptr ? spawn->transform().position() : transform().position();
  co_await AnimateRewards(std::move(rewards), from);
}

engine::Task<void> ScrollerController::ScrollToRank(int rank, float duration) { return ScrollToDataIndex(rank, duration); }

// Turns the list's completion callback into something a coroutine can wait for. Without a list it
// returns at once.
engine::Task<void> ScrollerController::ScrollToDataIndex(int idx, float duration) {
  if (scroller == nullptr) co_return;
  engine::CompletionSource<void> done;
  scroller->JumpToDataIndex(idx, 0, 0, duration, [](float t) { return engine::Evaluate(engine::Ease::InOutQuad, t); },
                            [done]() mutable { done.TrySetResult(); });
  // A jump with no duration is completed here, so the wait does not depend on the list calling
  // back.
  if (duration <= 0) done.TrySetResult();
  co_await done.task();
}

engine::Task<void> ScrollerController::FirstReload() {
  if (IsInitialized) co_return;
  co_await engine::NextFrame();
  ReloadData();
  IsInitialized = true;
}

// The order matters: scroll while the rows still show their old state, then apply the queue, then
// animate from old to new. The reload comes last because it sets every visible view to its final
// state, which would cut the fill short.
engine::Task<void> ScrollerController::ScrollToRankAndAnimUpdateCellViewThenReloadData(int rank, float scrollDuration) {
  co_await FirstReload();
  // Aims one row above the rank, so the row just completed is in view with it: for rank 2 the list
  // goes to row 1.
  co_await ScrollToRank(rank - 1, scrollDuration);
  // The queue is moved out before it runs, so an update queued meanwhile waits for the next round
  // and does not disturb the loop. The clear is needed because a moved-from vector has no
  // guaranteed content.
  std::vector<std::function<void()>> pending = std::move(ApplyNewDataHandler);
  ApplyNewDataHandler.clear();
  for (const auto& update : pending) update();
  engine::Sequence fill = AnimateUpdateCellViewData(rank);
  co_await fill.AwaitCompletion();
  ReloadData();
}

engine::Task<void> ScrollerController::ScrollToFooterAndReloadData(float scrollDuration) {
  co_await FirstReload();
  co_await ScrollToDataIndex(RankCount() + 2, scrollDuration);
}

// Plays the visible rows up to the rank side by side, with input blocked from the first step to
// the last. Even with no row in view the sequence still blocks, unblocks and completes, so waiting
// on it is fine.
engine::Sequence ScrollerController::AnimateUpdateCellViewData(int rank) {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(this);
  sequence.AppendCallback([] {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->Block(true);
  });
  int visibleRows = 0;
  for (int d = 0; d <= rank && scroller != nullptr; ++d) {
    auto* cell = dynamic_cast<CellViewRow*>(scroller->GetCellViewAtDataIndex(d));
    // Rows scrolled out of view have no cell to animate; they take their new state from the data
    // when they are next shown.
    if (cell == nullptr || cell->Row() == nullptr) continue;
    bool animatesFill = false;
    engine::Sequence row = cell->AnimateSetDataSequence(animatesFill);
    // Delays a filling row by its place among the visible ones: the first starts at once, the
    // third after 2 x kRowStagger. Rows without a fill get no delay but still count towards the
    // place.
    if (animatesFill) row.PrependInterval(static_cast<float>(visibleRows) * kRowStagger);
    sequence.Join(row);
    ++visibleRows;
  }
  sequence.AppendCallback([] {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->Block(false);
  });
  return sequence;
}

// The one-row form used by claims. If the row is out of view, only the input block and its release
// remain, and the caller's wait still ends.
engine::Sequence ScrollerController::AnimateExactCellViewData(int rank) {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(this);
  sequence.AppendCallback([] {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->Block(true);
  });
  if (scroller != nullptr)
    if (auto* cell = dynamic_cast<CellViewRow*>(scroller->GetCellViewAtDataIndex(rank))) {
      bool animatesFill = false;
      sequence.Append(cell->AnimateSetDataSequence(animatesFill));
    }
  sequence.AppendCallback([] {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->Block(false);
  });
  return sequence;
}

// Each call needs one matching EnableScroll, since overlapping claims share the count.
void ScrollerController::LockScroll() {
  if (scroller != nullptr) scroller->SetEnabled(false);
  ++ScrollLockCounter;
}

void ScrollerController::EnableScroll() {
  // Only the last holder turns scrolling back on. With two claims running the count is 2: the
  // first to end brings it to 1 and the list stays locked, the second brings it to 0 and frees it.
  if (ScrollLockCounter == 1 && scroller != nullptr) scroller->SetEnabled(true);
  ScrollLockCounter = std::max(ScrollLockCounter - 1, 0);
}

engine::Sequence ScrollerController::SwapOrignalHeaderToGameHeader() {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(this);
  engine::CanvasGroup* bar = headerBar;
  if (bar != nullptr) {
    bar->interactable = false;
    sequence.Append(engine::Tweens::Fade(*bar, 0, 0.25f).SetEase(engine::Ease::InOutQuad).SetId("HeaderBarFadeOut"));
  }
  // Inserted at time 0, so the game header comes in during the bar's fade and not after it.
  sequence.InsertCallback(0, [] {
    if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->ShowHeader(0.25f, 0, false, false);
  });
  return sequence;
}

engine::Sequence ScrollerController::SwapGameHeaderToOrignalHeader() {
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetTarget(this);
  engine::CanvasGroup* bar = headerBar;
  if (bar != nullptr)
    sequence.Append(engine::Tweens::Fade(*bar, 1, 0.25f).SetEase(engine::Ease::InOutQuad).SetId("HeaderBarFadeIn"));
  sequence.InsertCallback(0, [] {
    if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->HideHeader(0.25f, 0, true, false);
  });
  // Appended, so the bar takes taps again only once it has fully faded in.
  sequence.AppendCallback([bar] {
    if (bar != nullptr) bar->interactable = true;
  });
  return sequence;
}

engine::Task<void> ScrollerController::LockScrollAndSwapHeader() {
  LockScroll();
  // Only the claim that took the count from 0 to 1 swaps the header; later ones go straight on, as
  // the swap has already been started.
  if (ScrollLockCounter != 1) co_return;
  engine::Sequence swap = SwapOrignalHeaderToGameHeader();
  co_await swap.AwaitCompletion();
}

void ScrollerController::EnableScrollAndReload() {
  EnableScroll();
  // While another claim still holds the lock, neither the header nor the views may change, because
  // a reload would reset the rows that claim is animating.
  if (ScrollLockCounter != 0) return;
  SwapGameHeaderToOrignalHeader();
  ReloadData();
}

// Sound and haptic come after the wait, when the box is open, and not with the trigger. Delay
// takes milliseconds, hence the factor 1000: 2/3 s becomes about 667.
engine::Task<void> ScrollerController::OpenGiftBox(engine::Animator* box) {
  if (box != nullptr) box->SetTrigger("Open");
  co_await engine::Delay(kGiftBoxSeconds * 1000.0);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::OpenGiftBox);
  if (auto* haptics = ZIDeroRor::QDHaptics::Service()) haptics->TriggerEmphasis(0.69f, 0.19f);
}

// Plays one row's claim: lock and swap the header, open the box for two or more rewards, send the
// particles, update the row, close the box, release. Once the lock is taken, each way out must go
// through EnableScrollAndReload, or the list stays locked.
engine::Task<void> ScrollerController::AnimateRewards(int rank, bool isPremium, std::vector<Item> rewards) {
  co_await LockScrollAndSwapHeader();
  // Held by handle, because the view can be destroyed during the waits below; it is looked up
  // again after the box has opened.
  engine::Handle<CellViewRow> cell(
      scroller != nullptr ? dynamic_cast<CellViewRow*>(scroller->GetCellViewAtDataIndex(rank)) : nullptr);
  if (!cell) {
    co_await AnimateExactCellViewData(rank).AwaitCompletion();
    EnableScrollAndReload();
    co_return;
  }
  const bool box = rewards.size() >= 2;
  engine::Handle<engine::Animator> boxAnimator(isPremium ? cell->premiumRewardBoxAnim : cell->freeRewardBoxAnim);
  if (box) co_await OpenGiftBox(boxAnimator.get());
  std::vector<engine::Task<void>> tasks;
  using Particles::VelmoraParticleSystem;
  if (CellViewRow* row = cell.get(); row != nullptr && VelmoraParticleSystem::HasInstance()) {
    engine::GameObject* spawn = isPremium ? row->PremiumItemSpawnTF : row->FreeItemSpawnTF;
    const engine::Vector3 from = spawn != nullptr ? spawn->transform().position() : row->transform().position();
    for (const Item& reward : rewards)
      tasks.push_back(
          VelmoraParticleSystem::Instance()->CreateItemUIParticleToHeaderView(reward.Type, from, reward.Amount, true).Play());
  }
  tasks.push_back(AnimateExactCellViewData(rank).AwaitCompletion());
  if (box) {
    // Close is a flag, not a trigger, so it is held while the box shuts and then cleared. The
    // animator is checked again after the wait, as it may be gone by then.
    if (engine::Animator* animator = boxAnimator.get()) animator->SetBool("Close", true);
    co_await engine::Delay(kGiftBoxSeconds * 1000.0);
    if (engine::Animator* animator = boxAnimator.get()) animator->SetBool("Close", false);
  }
  // Waits for every particle and the row's own animation before releasing, so the game header
  // stays up until the last reward has arrived.
  for (engine::Task<void>& task : tasks) co_await task;
  EnableScrollAndReload();
}

engine::Task<void> ScrollerController::AnimateRewards(std::vector<Item> rewards, engine::Vector3 startPosition) {
  // Leaves before the lock is taken, so there is nothing to release on this path.
  if (rewards.empty()) co_return;
  co_await LockScrollAndSwapHeader();
  using Particles::VelmoraParticleSystem;
  if (VelmoraParticleSystem::HasInstance()) {
    // Starts all rewards but the last without waiting for them, 400 ms apart; the last one is
    // awaited below. Three rewards start at about 0, 400 and 800 ms. Writing the bound as i + 1
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < rewards.size(); ++i) {
      VelmoraParticleSystem::Instance()
          ->CreateItemUIParticleToHeaderViewWithLimitedParticle(rewards[i].Type, startPosition, rewards[i].Amount, true)
          .Play()
          .Forget();
      co_await engine::Delay(400);
    }
    const Item& last = rewards.back();
    co_await VelmoraParticleSystem::Instance()
        ->CreateItemUIParticleToHeaderViewWithLimitedParticle(last.Type, startPosition, last.Amount, true)
        .Play();
  }
  EnableScrollAndReload();
}

}  // namespace Velmora::Features::MasterPass
