/*
 * Shows the player's lives by listening to the static events of LivesSource and, while the lives
 * are not full, to the kit's second tick. Init subscribes and then calls EnableUpdate, which reads
 * the source's present state; becoming active again does the same reading. State changes switch
 * the icons and start or stop the tick.
 */
#include "game/ui/life_view.hpp"

#include "kit/core/date_time_extensions.hpp"
#include "kit/core/game_updater.hpp"

namespace Velmora::UI::Header {

namespace {

// Checked twice: calling an empty std::function would throw, and an installed one may still answer
// null.
const LivesSource* Hearts() { return LivesSource::Current ? LivesSource::Current() : nullptr; }

}  // namespace

void LifeView::Init() {
  // Removed before being added, so a second Init does not leave the view subscribed twice.
  LivesSource::OnChangeHeartState.Remove(Listener(this, &LifeView::OnHeartStateChanged));
  LivesSource::OnUpdateHeart.Remove(Listener(this, &LifeView::OnUpdateHeart));
  LivesSource::OnChangeHeartState.Add(Listener(this, &LifeView::OnHeartStateChanged));
  LivesSource::OnUpdateHeart.Add(Listener(this, &LifeView::OnUpdateHeart));
  isInited = true;
  EnableUpdate();
}

void LifeView::EnableUpdate() {
  const LivesSource* hearts = Hearts();
  // Without a source the texts and icons stay as they are and no tick is started here.
  if (hearts == nullptr) return;
  currentState = hearts->GetHeartState();
  OnHeartStateChanged(currentState);
  OnUpdateHeart(hearts->CurrentHeart());
  if (currentState == HeartState::Full) {
    SetStateText("Full");
    return;
  }
  // OnHeartStateChanged has already done this for the same state; repeating it is harmless because
  // FollowSecondTick keeps a single subscription.
  FollowSecondTick();
  UpdateQuantity();
}

void LifeView::StopUpdate() { GameUpdater::OnSecondTick.Remove(Listener(this, &LifeView::UpdateQuantity)); }

void LifeView::OnHeartStateChanged(HeartState state) {
  currentState = state;
  const bool infinite = state == HeartState::Infinite;
  if (infiniteHeartObj != nullptr) infiniteHeartObj->SetActive(infinite);
  if (normalHeartObj != nullptr) normalHeartObj->SetActive(!infinite);
  if (state == HeartState::Full) {
    StopUpdate();
    SetStateText("Full");
    return;
  }
  FollowSecondTick();
  // Written at once, or the old text would stand until the next tick.
  UpdateQuantity();
}

void LifeView::OnUpdateHeart(int heart) {
  if (heartCountText != nullptr) heartCountText->text = std::to_string(heart);
}

void LifeView::UpdateQuantity() {
  if (const LivesSource* hearts = Hearts())
    SetStateText(DateTimeExtensions::ToTime(hearts->GetTimeRemaining(), TimeFormat::Verbose));
}

void LifeView::OnEnable() {
  // Before Init there is nothing to catch up with.
  if (isInited) EnableUpdate();
}

void LifeView::OnDisable() { StopUpdate(); }

void LifeView::OnDestroy() {
  // The events are static and outlive the view, so a listener left behind would call a destroyed
  // object.
  LivesSource::OnChangeHeartState.Remove(Listener(this, &LifeView::OnHeartStateChanged));
  LivesSource::OnUpdateHeart.Remove(Listener(this, &LifeView::OnUpdateHeart));
  StopUpdate();
}

// Once: unsubscribed first, then subscribed.
void LifeView::FollowSecondTick() {
  StopUpdate();
  GameUpdater::OnSecondTick.Add(Listener(this, &LifeView::UpdateQuantity));
}

void LifeView::SetStateText(const std::string& text) {
  if (quantityTxt != nullptr) quantityTxt->text = text;
}

}  // namespace Velmora::UI::Header
