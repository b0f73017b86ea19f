#pragma once
// PopupForceUpdate: tells the player that a newer version is in the store.
// Its update button (shown only with a store address) opens the store page
// and leaves the popup open; its close button (shown only when the remote
// value allows) hides it. The header bar is hidden while it shows. Without a
// store address the panel keeps its room at the bottom (inset 296).
// Template children: Title, Message, UpdateButton, CloseButton, Panel.

#include <any>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "kit/ui/base_popup.hpp"

namespace ZIDeroRor::VersionControl {

class PopupForceUpdate : public UI::BasePopup {
 public:
  static constexpr float kBottomWithoutStore = 296;

  engine::Button* closeButton = nullptr;
  engine::Button* updateButton = nullptr;
  engine::RectTransform* panelRect = nullptr;
  std::string storeUrl;

  void Show(std::any data) override;
  void Hide() override;
  void OnClickUpdate();
  void OnClickClose();
  // The panel's bottom inset.
  void SetPanelBottom(float bottom);

 protected:
  void RegisterButtons() override;
};

// Registers the popup's template.
void RegisterPopupForceUpdateTemplate();

}  // namespace ZIDeroRor::VersionControl
