/*
 * Turns events into what the header views show, sound and vibrate. A number enters through
 * ValueChangedNotify, which Awake sets, passes to OnValueChanged for its short or plain form, and
 * ends in SetQuantity. The icon, button and label may be missing and are then skipped.
 */
#include "game/ui/game_header_views.hpp"

#include "engine/core/game_object.hpp"
#include "kit/core/string_extensions.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

void GameHeaderMiscView::OnParticleHit() {
  if (iconRT != nullptr) ZIDeroRor::UI::UIExtensions::PunchScale(*iconRT, 0.5f, 0.25f);
  ZIDeroRor::PlaySoundIfAvailable(ZIDeroRor::SoundType::ParticleHit);
  // Null when there is no haptics service; the punch and the sound still happen.
  if (ZIDeroRor::QDHapticsManager* haptics = ZIDeroRor::QDHaptics::Service())
    haptics->TriggerPreset(engine::platform::HapticPreset::LightImpact);
}

void GameHeaderMiscView::OnClicked_PlayFeedback() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

engine::Vector3 GameHeaderMiscView::ViewTargetIcon() const {
  // Without an icon, rewards fly to the view itself.
  return iconRT != nullptr ? iconRT->position() : transform().position();
}

void GameHeaderMiscView::ToggleInteraction(bool toggle) {
  if (interactBtn != nullptr) interactBtn->interactable = toggle;
}

namespace Velmora::UI::Header {

void AvatarView::Init() {
  // A second Init keeps the picture already made; if no maker was installed before, it tries
  // again.
  if (uiProfile == nullptr && MakeProfilePicture) {
    uiProfile = MakeProfilePicture(gameObject());
    if (uiProfile != nullptr) uiProfile->gameObject().SetAsFirstSibling();  // under the avatar's button
  }
  if (uiProfile != nullptr) uiProfile->Init();
}

void GameHeaderConsumableView::Awake() {
  // Callers can wrap or replace this function, as it is a plain member.
  ValueChangedNotify = [this](int value) { OnValueChanged(value); };
}

void GameHeaderConsumableView::OnValueChanged(int value) {
  SetQuantity(UseFormatting ? GetFormattedString(value) : std::to_string(value));
}

void GameHeaderConsumableView::SetQuantity(const std::string& text) {
  if (quantityTxt != nullptr) quantityTxt->text = text;
}

std::string CoinView::GetFormattedString(int value) const { return StringExtensions::ToCurrencyString(value); }

std::string StarView::GetFormattedString(int value) const { return StringExtensions::ToCurrencyString(value); }

}  // namespace Velmora::UI::Header
