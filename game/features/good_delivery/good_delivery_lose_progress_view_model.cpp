#include "game/features/good_delivery/good_delivery_lose_progress_view_model.hpp"

#include "game/features/good_delivery/good_delivery_manager.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

GoodDeliveryManager* Delivery() { return GoodDeliveryManager::HasInstance() ? GoodDeliveryManager::Instance() : nullptr; }

}  // namespace

bool GoodDeliveryLoseProgressViewModel::IsInPlay() const {
  const GoodDeliveryManager* delivery = Delivery();
  return delivery != nullptr && delivery->IsActive();
}

bool GoodDeliveryLoseProgressViewModel::IsAtStake() const {
  const GoodDeliveryManager* delivery = Delivery();
  return IsInPlay() && delivery->CurrentMultiplier() != 1 && !delivery->IsLastMilestoneComplete();
}

void GoodDeliveryLoseProgressViewModel::RefreshBeforeWarning() {
  if (const GoodDeliveryManager* delivery = Delivery(); delivery != nullptr && multiplierStepViewModel != nullptr)
    multiplierStepViewModel->SetCurMultiplier(delivery->CurrentMultiplier());
}

void GoodDeliveryLoseProgressViewModel::GiveUpProgress() {
  if (GoodDeliveryManager* delivery = Delivery()) delivery->SetEventFailed();
}

}  // namespace Velmora::Features::GoodDelivery
