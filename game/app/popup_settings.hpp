#pragma once
// PopupSettings: the sound, music and vibration switches and, when opened
// from a level, the retry and home buttons. The switches belong to the audio
// and haptics managers, which store them at once ("SoundToggle",
// "MusicToggle", "Vibrate"); the popup only shows an off mark over each
// switch that is off. The marks are read when the popup is made and set on
// each press: this popup is the only place the switches change. Each press's
// click feedback comes after the switch, so turning sound or vibration off
// plays no click or haptic for that press.
// Template: rows of SoundButton, MusicButton, VibrateButton, each with its
// SoundOff, MusicOff, VibrateOff mark; Buttons (RetryButton, HomeButton);
// CloseButton.

#include <any>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/popup_settings_data.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

using UI::PopupSettingsData;
using UI::PopupSettingsType;

class PopupSettings : public ZIDeroRor::UI::BasePopup {
 public:
  engine::GameObject* m_DeactivateSoundGO = nullptr;
  engine::GameObject* m_DeactivateMusicGO = nullptr;
  engine::GameObject* m_DeactivateVibrateGO = nullptr;
  std::optional<PopupSettingsData> currentData;
  engine::GameObject* buttonParent = nullptr;
  UI::Header::GameHeaderSettings headerSettings;
  engine::VerticalLayoutGroup* verticalLayoutGroup = nullptr;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void UpdateUI();
  // Lays the rows out anew after the button set changed: the layout off,
  // three frames, on again.
  void ResetLayout();

  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickVibrateButton();
  void OnClickClose();
  void OnClickRetry();
  void OnClickHome();

 protected:
  void RegisterButtons() override;

 private:
  engine::Task<void> RelayOut();
};

// Registers the popup's template.
void RegisterPopupSettingsTemplate();

}  // namespace Velmora::App
