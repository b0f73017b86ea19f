#include "game/features/hearts/popup_refill_heart.hpp"

#include <utility>

#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Hearts {

void PopupRefillHeart::Show(std::any data) {
  const auto* given = std::any_cast<PopupRefillHeartData>(&data);
  data_ = given != nullptr ? *given : PopupRefillHeartData{};
  refilled_ = false;
  BasePopup::Show(std::move(data));
}

void PopupRefillHeart::Hide() {
  const bool wasShown = !IsHide();
  BasePopup::Hide();
  if (!wasShown) return;
  // Taken first: a callback may show the popup again.
  const PopupRefillHeartData data = std::exchange(data_, {});
  const std::function<void()>& callback = refilled_ ? data.OnRefillSuccessCallback : data.OnRefillFailCallback;
  if (callback) callback();
}

void PopupRefillHeart::ClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::Hearts
