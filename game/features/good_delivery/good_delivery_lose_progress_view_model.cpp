/*
 * Decides whether leaving a level must first warn about a raised multiplier, and carries out the
 * player's answer. Each command pairs an action with a condition and is built on first request;
 * the conditions read the manager and the try counter when they are evaluated. Showing the warning
 * raises the counter, which turns the swipe command off until playing on or giving up sets it back
 * to 0.
 */
#include "game/features/good_delivery/good_delivery_lose_progress_view_model.hpp"

#include "game/features/good_delivery/good_delivery_manager.hpp"

namespace Velmora::Features::GoodDelivery {

void GoodDeliveryLoseProgressViewModel::Awake() {
  _goodDeliveryManager = GoodDeliveryManager::HasInstance() ? GoodDeliveryManager::Instance() : nullptr;
}

bool GoodDeliveryLoseProgressViewModel::IsEventActive() const {
  const GoodDeliveryManager* delivery = _goodDeliveryManager.get();
  return delivery != nullptr && delivery->IsActive();
}

bool GoodDeliveryLoseProgressViewModel::HasProgressAtStake() const {
  const GoodDeliveryManager* delivery = _goodDeliveryManager.get();
  // IsEventActive comes first because it also proves the manager non-null for the two calls after
  // it.
  return IsEventActive() && delivery->CurrentMultiplier() != 1 && !delivery->IsLastMilestoneComplete();
}

GoodDeliveryLoseProgressViewModel::RelayCommand& GoodDeliveryLoseProgressViewModel::OnSwipeToShowLoseProgressCommand() {
  if (!_onSwipeToShowLoseProgressCommand)
    _onSwipeToShowLoseProgressCommand.emplace([this] { OnExecuteSwipeToShowLoseProgressCommand(); },
                                              [this] { return HasProgressAtStake() && _userTryToGiveUpCount == 0; });
  return *_onSwipeToShowLoseProgressCommand;
}

GoodDeliveryLoseProgressViewModel::RelayCommand& GoodDeliveryLoseProgressViewModel::OnPlayOnCommand() {
  if (!_onPlayOnCommand) _onPlayOnCommand.emplace([this] { OnExecutePlayOn(); }, [this] { return IsEventActive(); });
  return *_onPlayOnCommand;
}

GoodDeliveryLoseProgressViewModel::RelayCommand& GoodDeliveryLoseProgressViewModel::OnGiveUpCommand() {
  if (!_onGiveUpCommand) _onGiveUpCommand.emplace([this] { OnExecuteGiveUp(); }, [this] { return IsEventActive(); });
  return *_onGiveUpCommand;
}

void GoodDeliveryLoseProgressViewModel::OnExecuteSwipeToShowLoseProgressCommand() {
  // The highlighted step is set before the slide, so the panel comes in with the current
  // multiplier.
  if (const GoodDeliveryManager* delivery = _goodDeliveryManager.get(); delivery != nullptr && multiplierStepViewModel != nullptr)
    multiplierStepViewModel->SetCurMultiplier(delivery->CurrentMultiplier());
  UI::SlideLoseProgress(view, *this, true);
  ++_userTryToGiveUpCount;
}

void GoodDeliveryLoseProgressViewModel::OnExecutePlayOn() {
  _userTryToGiveUpCount = 0;
  UI::SlideLoseProgress(view, *this, false);
}

void GoodDeliveryLoseProgressViewModel::OnExecuteGiveUp() {
  UI::SlideLoseProgress(view, *this, false);
  // This puts the multiplier back to 1, so the swipe command stays off until a win raises it
  // again, even though the counter returns to 0.
  if (GoodDeliveryManager* delivery = _goodDeliveryManager.get()) delivery->SetEventFailed();
  _userTryToGiveUpCount = 0;
}

}  // namespace Velmora::Features::GoodDelivery
