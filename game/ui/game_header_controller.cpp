/*
 * Brings stored amounts to the header's counting views, either at once or as a running count.
 * Changes in the player record arrive through FollowRecord, which stays out while a count runs on
 * that view; gains go through CountUp, which gets one view and a function that reads the held
 * amount. A count uses its view as tween id, which is how a newer count finds and stops the older.
 * Without a user data manager amounts read as 0, and calls for a view that is absent do nothing.
 */
#include "game/ui/game_header_controller.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/tweens.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/velmora_particle_system_extensions.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::UI::Header {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

namespace {

int Stored(ItemType type) {
  UserDataManager* users = UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
  return users != nullptr ? users->GetAmountItem(type) : 0;
}

int LevelStars() {
  using Gameplay::GameManager;
  return GameManager::HasInstance() ? GameManager::Instance()->TempStarCollected() : 0;
}

void Show(GameHeaderConsumableView& view, int value) {
  if (view.ValueChangedNotify) view.ValueChangedNotify(value);
}

// Plain numbers while it runs, each shown once; when it completes, the
// amount held then, formatted (a change during the count is not lost; a
// count stopped by a newer one leaves that to the newer one).
engine::Task<void> CountUp(GameHeaderConsumableView* view, std::function<int()> heldNow, int amount, bool animate,
                           float delay) {
  // A type whose view shows no number arrives here as null, and the task ends at once.
  if (view == nullptr) co_return;
  // The gain is already stored, so the count starts below the held amount: 1200 held after a gain
  // of 200 runs from 1000 to 1200. heldNow is taken by value because the task can outlive the
  // temporary lambda the callers pass.
  const int end = heldNow();
  if (!animate) {
    view->UseFormatting = true;
    Show(*view, end);
    co_return;
  }
  // Stopped without completing, the older count does not run its OnComplete, which would turn
  // formatting back on and show a final amount.
  engine::Tweens::Kill(engine::TweenId(view), false);
  view->UseFormatting = false;
  // The view can be destroyed during the delay or the count, so the callbacks ask the handle each
  // time instead of keeping the raw pointer.
  engine::Handle<GameHeaderConsumableView> held(view);
  // Shared, so copies of the callback remember the same last number. A gain of 3 up to 10 shows 7,
  // 8, 9 and 10 at most once each, however many updates round to the same number.
  auto last = std::make_shared<int>(-1);
  engine::Tween count = engine::Tweens::Float(static_cast<float>(end - amount), static_cast<float>(end), 0.75f,
                                              [held, last](float value) {
                                                const int shown = static_cast<int>(std::lround(value));
                                                GameHeaderConsumableView* alive = held.get();
                                                if (alive == nullptr || shown == *last) return;
                                                *last = shown;
                                                Show(*alive, shown);
                                              });
  // The amount is read again here: if 50 more came in during a count to 1200, the display ends at
  // 1250.
  count.SetEase(engine::Ease::Linear).SetDelay(delay).SetId(engine::TweenId(view)).OnComplete([held, heldNow] {
    if (GameHeaderConsumableView* alive = held.get()) {
      alive->UseFormatting = true;
      Show(*alive, heldNow());
    }
  });
  co_await count.AwaitCompletion();
}

}  // namespace

void GameHeaderController::ConnectTo(UserDataManager& users) {
  // The header is looked up when the event comes, so the listener can be added before one exists.
  // Each call adds another listener.
  users.OnItemDataUpdated.Add(std::function<void(ItemType, std::int32_t)>([](ItemType type, std::int32_t) {
    if (HasInstance()) Instance()->FollowRecord(type);
  }));
}

void GameHeaderController::FollowRecord(ItemType type) {
  if (type != ItemType::Coin && type != ItemType::Star) return;
  GameHeaderConsumableView* view = CountingView(type == ItemType::Coin ? HeaderViewType::Coin : HeaderViewType::Star);
  // A running count ends at the amount held when it completes.
  if (view == nullptr || engine::Tweens::IsTweening(engine::TweenId(view))) return;
  if (type == ItemType::Coin)
    UpdateCoin();
  else
    UpdateStar();
}

engine::Task<void> GameHeaderController::OnInited() {
  if (GameHeaderConsumableView* coins = CountingView(HeaderViewType::Coin)) Show(*coins, Stored(ItemType::Coin));
  if (GameHeaderConsumableView* stars = CountingView(HeaderViewType::Star)) Show(*stars, Stored(ItemType::Star));
  co_await SingletonComponent::OnInited();
}

engine::Task<void> GameHeaderController::UpdateCoin(int amount, bool animate, float delay) {
  return CountUp(CountingView(HeaderViewType::Coin), [] { return Stored(ItemType::Coin); }, amount, animate, delay);
}

// With 40 stars stored, 3 collected in the level and a gain of 1, the count runs from 42 to 43.
engine::Task<void> GameHeaderController::UpdateStar(int amount, bool animate, float delay) {
  return CountUp(CountingView(HeaderViewType::Star), [] { return Stored(ItemType::Star) + LevelStars(); }, amount,
                 animate, delay);
}

// Reads the record alone, so for stars those of the running level are not added, unlike in
// UpdateStar.
engine::Task<void> GameHeaderController::UpdateAmount(ItemType type, int amount, bool animate, float delay) {
  return CountUp(CountingView(VelmoraParticleSystemExtensions::ToHeaderViewType(type)), [type] { return Stored(type); },
                 amount, animate, delay);
}

// The flag is set before Show so that the view has it when the notification arrives; a stopped
// count leaves it off.
void GameHeaderController::UpdateCoin() {
  if (GameHeaderConsumableView* coins = CountingView(HeaderViewType::Coin)) {
    coins->UseFormatting = true;
    Show(*coins, Stored(ItemType::Coin));
  }
}

void GameHeaderController::UpdateStar() {
  if (GameHeaderConsumableView* stars = CountingView(HeaderViewType::Star)) {
    stars->UseFormatting = true;
    Show(*stars, Stored(ItemType::Star));
  }
}

GameHeaderMiscView* GameHeaderController::GetHeaderView(HeaderViewType type) const {
  return headerView != nullptr ? headerView->ViewOf(type) : nullptr;
}

// Only the coin and star views show a number.
GameHeaderConsumableView* GameHeaderController::CountingView(HeaderViewType type) const {
  // Null comes back for a missing view as well as for one of another type, so callers need a
  // single check.
  return dynamic_cast<GameHeaderConsumableView*>(GetHeaderView(type));
}

}  // namespace Velmora::UI::Header
