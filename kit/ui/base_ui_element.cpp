/*
 * Holds the life shared by UI elements: setup, visibility, events and the report to the manager.
 * Init, Show and Hide all go through SetShown, which keeps the hide flag, the raycaster and the
 * canvas group in step.
 */
#include "kit/ui/base_ui_element.hpp"

#include "engine/ui/graphics.hpp"
#include "kit/core/type_name.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {

void BaseUIElement::Init() {
  isInited_ = true;
  engine::GameObject& object = gameObject();
  engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = object.AddComponent<engine::CanvasGroup>();
  canvasGroup_ = group;
  // Unlike the canvas group, a missing raycaster isn't added, hence the null check in SetShown.
  graphicRaycaster_ = object.GetComponent<engine::GraphicRaycaster>();
  object.SetActive(true);
  if (rtWrapper != nullptr) {
    SetStrechParent(*rtWrapper);
    if (auto* image = rtWrapper->gameObject().GetComponent<engine::Image>()) {
      image->sprite.clear();
      image->SetEnabled(false);
    }
  }
  RegisterButtons();
  SetShown(false);
  // The layer bases set uiType_ only after this Init returns, so the manager still sees Unknow
  // here and releases nothing.
  if (BaseUIManager* manager = BaseUIManager::Existing()) manager->HideElementUI(*this);
}

void BaseUIElement::Show(std::any) {
  gameObject().SetActive(true);
  SetShown(true);
  OnShow.Invoke();
}

void BaseUIElement::Hide() {
  SetShown(false);
  // A release here takes effect at the frame's end, so OnHide can still be invoked below.
  if (BaseUIManager* manager = BaseUIManager::Existing()) manager->HideElementUI(*this);
  OnHide.Invoke();
}

void BaseUIElement::SetShown(bool shown) {
  isHide_ = !shown;
  if (engine::GraphicRaycaster* raycaster = graphicRaycaster_.get()) raycaster->SetEnabled(shown);
  UIExtensions::SetActiveCanvasGroup(canvasGroup_.get(), shown);
}

std::string BaseUIElement::ClassName() const {
  // typeid gives the most derived class: "ZIDeroRor::UI::PopupWin" has its last "::" at 13, so the
  // name starts at 15, "PopupWin".
  std::string name = type_name_detail::Demangle(typeid(*this));
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void BaseUIElement::SetStrechParent(engine::RectTransform& rect) {
  rect.anchoredPosition = {0, 0};
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  rect.SetOffsetMax({0, 0});
  rect.SetOffsetMin({0, 0});
}

void BaseUIElement::OnDestroy() { OnReleased.Invoke(); }

}  // namespace ZIDeroRor::UI
