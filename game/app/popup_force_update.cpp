/*
 * Show unpacks the popup's data into storeUrl and into the state of the buttons, the panel and the
 * header, and the click handlers later work from storeUrl alone. RegisterButtons ties the buttons
 * to those handlers, and the close handler ends in Hide, which gives the header back. The template
 * function builds the object tree and fills the pointers. The methods test these for null, so a
 * layout that lacks one of the parts still works.
 */
#include "game/app/popup_force_update.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/store_page.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/version_control.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/ui_rect_extensions.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::VersionControl {

using engine::platform::HapticPreset;
using Velmora::UI::Header::GameHeaderView;

namespace {

void SetHeaderVisible(bool visible) {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->ToggleHeaderVisibility(visible);
}

}  // namespace
void PopupForceUpdate::RegisterButtons() {
  // The listeners hold a handle instead of this: a click that comes after the popup is gone gets
  // null from the handle and does nothing.
  engine::Handle<PopupForceUpdate> self(this);
  if (updateButton != nullptr)
    updateButton->onClick.AddListener([self] {
      if (PopupForceUpdate* alive = self.get()) alive->OnClickUpdate();
    });
  if (closeButton != nullptr)
    closeButton->onClick.AddListener([self] {
      if (PopupForceUpdate* alive = self.get()) alive->OnClickClose();
    });
}

void PopupForceUpdate::Show(std::any data) {
  // The pointer form of any_cast gives null for an empty any or another type instead of throwing,
  // so a show with wrong data is logged and goes on.
  const auto* update = std::any_cast<PopupForceUpdateData>(&data);
  if (update == nullptr) engine::Log::Error("PopupForceUpdate shown without its data");
  // The address is copied because OnClickUpdate needs it later, when data has long been handed to
  // the base.
  storeUrl = update != nullptr ? update->StoreUrl : std::string();
  // Without its data the player can still close it.
  const bool closable = update == nullptr || update->ShowCloseButton;
  if (updateButton != nullptr) updateButton->gameObject().SetActive(!storeUrl.empty());
  if (closeButton != nullptr) closeButton->gameObject().SetActive(closable);
  SetPanelBottom(storeUrl.empty() ? kBottomWithoutStore : 0);
  SetHeaderVisible(false);
  // The move comes last: update points into data, so it must not be read after this line.
  BasePopup::Show(std::move(data));
}

void PopupForceUpdate::SetPanelBottom(float bottom) {
  if (panelRect != nullptr) UIRectExtensions::SetBottom(*panelRect, bottom);
}

void PopupForceUpdate::Hide() {
  BasePopup::Hide();
  SetHeaderVisible(true);
}

void PopupForceUpdate::OnClickUpdate() {
  UI::UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  if (!storeUrl.empty()) engine::platform::StorePage::OpenURL(storeUrl);
}

void PopupForceUpdate::OnClickClose() {
  UI::UIExtensions::TriggerButtonClick(HapticPreset::LightImpact);
  Hide();
}

void RegisterPopupForceUpdateTemplate() {
  UI::BaseUIManager::RegisterTemplate<PopupForceUpdate>(UI::UIType::Popup, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("PopupForceUpdate", parent);
    auto* popup = object->AddComponent<PopupForceUpdate>();
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", object);
    popup->panelRect = panel->rectTransform();
    const auto text = [](const char* name, engine::GameObject* under, const char* value) {
      engine::GameObject::CreateUI(name, under)->AddComponent<engine::Text>()->text = value;
    };
    text("Title", panel, "Update Available");
    text("Message", panel, "A new version is ready in the store.");
    const auto button = [&](const char* name, const char* label, float x) {
      engine::GameObject* buttonObject = engine::GameObject::CreateUI(name, panel);
      engine::RectTransform* rect = buttonObject->rectTransform();
      rect->sizeDelta = {240, 80};
      rect->anchoredPosition = {x, -400};
      auto* image = buttonObject->AddComponent<engine::Image>();
      image->sprite = "button";
      auto* made = buttonObject->AddComponent<engine::Button>();
      made->targetGraphic = image;
      text("Label", buttonObject, label);
      return made;
    };
    // The anchors are 280 apart and each button is 240 wide, which leaves a gap of 40 between
    // them.
    popup->updateButton = button("UpdateButton", "Update", -140);
    popup->closeButton = button("CloseButton", "Close", 140);
    return object;
  });
}

}  // namespace ZIDeroRor::VersionControl
