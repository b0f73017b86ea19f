/*
 * Each show puts the lives header up and each hide goes back to the header before it, so the two
 * calls must stay paired. Derived popups that override these methods need to call them to keep the
 * header in step.
 */
#include "game/app/popup_lose_heart_base.hpp"

#include <string>

#include "game/ui/popup_header.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::App {

void PopupLoseHeartBase::Init() {
  BasePopup::Init();
  headerSettings = UI::PopupHeader::Lives();
}

void PopupLoseHeartBase::Show(std::any data) {
  UI::PopupHeader::Switch(headerSettings, true);
  BasePopup::Show(data);
  using ZIDeroRor::Data::UserDataManager;
  // Without a user data manager the text keeps what it had.
  if (level != nullptr && UserDataManager::HasInstance())
    level->text = "LEVEL " + std::to_string(UserDataManager::Instance()->CurrentLevel());
}

void PopupLoseHeartBase::Hide() {
  BasePopup::Hide();
  UI::PopupHeader::SwitchPrevious(true);
}

void PopupLoseHeartBase::OnClickCloseButton() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

void PopupLoseHeartBase::OnClickActionButton() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
}

}  // namespace Velmora::App
