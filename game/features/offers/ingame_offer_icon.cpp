/*
 * Keeps an offer icon's countdown text current while it is shown, and opens the offer's popup on a
 * tap. Show subscribes to the per-second tick; Hide and OnDestroy end that.
 */
#include "game/features/offers/ingame_offer_icon.hpp"

#include "game/features/offers/base_offer.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Offers {

bool IngameOfferIcon::HasCountdown() const { return offer != nullptr && offer->Config && offer->Config->HasVisibleDuration; }

void IngameOfferIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (offer != nullptr) offer->ShowPopup().Forget();
}

void IngameOfferIcon::Show() {
  // A second subscription would overwrite timer_, and the first could no longer be removed.
  if (!HasCountdown() || !gameObject().activeSelf() || timing_) return;
  UpdateTimer();
  timer_ = GameUpdater::OnSecondTick.Add(std::function<void()>([this] { UpdateTimer(); }));
  timing_ = true;
}

void IngameOfferIcon::Hide() {
  if (HasCountdown()) StopTimer();
}

void IngameOfferIcon::StopTimer() {
  if (timing_) GameUpdater::OnSecondTick.Remove(timer_);
  timing_ = false;
}

void IngameOfferIcon::UpdateTimer() {
  if (HasCountdown() && textTimer != nullptr) textTimer->text = offer->GetRemainingVisibleTime();
}

// The tick's callback captures this, so it must not outlive the icon.
void IngameOfferIcon::OnDestroy() { StopTimer(); }

}  // namespace Velmora::Features::Offers
