/*
 * Gives the bank widget its win-popup behaviour: each popup show decides whether the widget is
 * visible, and each progress change runs a tween sequence instead of setting the values at once.
 * The base class's subscription reaches the progress method here through virtual dispatch. The
 * sequence carries this object as its id, which lets the next change or the destruction stop it.
 */
#include "game/features/piggy_bank/piggybank_win_icon.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_views.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

// The piggy-bank event is configured and visible now.
bool IsPiggyBankVisible() {
  using Events::EventController;
  using Events::GameEventType;
  // A missing controller or an unregistered event counts as not visible, so GetEvent is reached
  // only for an event the controller has.
  if (!EventController::HasInstance()) return false;
  if (!EventController::Instance()->HasEvent(GameEventType::PiggyBank)) return false;
  const auto* event = EventController::Instance()->GetEvent<EventPiggyBank>(GameEventType::PiggyBank);
  return event != nullptr && event->IsVisibleActive();
}

}  // namespace

void PiggybankWinIcon::OnWinPopupShow() { gameObject().SetActive(IsPiggyBankVisible()); }

void PiggybankWinIcon::OnClickPiggyBank() {
  using ZIDeroRor::UI::BaseUIManager;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!PiggyBankManager::HasInstance() || !BaseUIManager::HasInstance()) return;
  BaseUIManager::Instance()->ShowPopup<PopupPiggyBank>().Forget();
}

void PiggybankWinIcon::OnProgressUpdated_UpdateProgress(int from, int to) {
  // Stops a sequence still running from the last change, or two would write the same bar and
  // label.
  engine::Tweens::Kill(this);
  const int max = MaxCoin;
  ZIDeroRor::UI::UIProgressBar* bar = fill;
  engine::Text* label = progressText;
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(this);
  // The cast drops the fraction: halfway from 350 to 420 the count is 385, and 385.9 still shows
  // 385.
  sequence.Join(engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), 0.5f, [label, max](float value) {
                  if (label != nullptr) label->text = ProgressText(static_cast<int>(value), max);
                }).SetEase(engine::Ease::Linear));
  // A maximum of zero gives a fill of 0 instead of a division by zero; 350 of 700 starts at 0.5.
  const float start = max > 0 ? static_cast<float>(from) / static_cast<float>(max) : 0;
  const float end = max > 0 ? static_cast<float>(to) / static_cast<float>(max) : 0;
  sequence.Join(engine::Tweens::Float(start, end, 0.5f, [bar](float value) {
                  if (bar != nullptr) bar->SetProgress(value);
                }).SetEase(engine::Ease::Linear));
}

void PiggybankWinIcon::OnDestroy() {
  // The tween callbacks hold raw bar and label pointers, so they are stopped before the base
  // cleanup.
  engine::Tweens::Kill(this);
  PiggybankIcon::OnDestroy();
}

}  // namespace Velmora::Features::PiggyBank
