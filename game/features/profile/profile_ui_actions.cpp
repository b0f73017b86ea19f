/*
 * Small helpers that hold no state.
 */
#include "game/features/profile/profile_ui_actions.hpp"

#include "engine/ui/canvas.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Profile {

void ClickFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClickWithQDHaptic(ZIDeroRor::HapticType::LIGHT); }

void ShowToast(const std::string& text) {
  // Without a UI manager the notice is dropped; otherwise nobody waits for it to end.
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
}

void ShowCanvasGroup(engine::CanvasGroup* group, bool shown) {
  if (group == nullptr) return;
  group->alpha = shown ? 1.0f : 0.0f;
  // Alpha alone would leave an invisible group that still catches touches.
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

}  // namespace Velmora::Features::Profile
