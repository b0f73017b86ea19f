#include "kit/ui/base_ui_manager.hpp"

#include "engine/core/transform.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tasks/awaitables.hpp"

namespace ZIDeroRor::UI {

void BaseUIManager::Awake() {
  SingletonComponent<BaseUIManager>::Awake();
  // A UI tree of its own, so it covers the whole screen; a raycaster on it
  // makes every tap land on UI while it is shown.
  blocker_ = engine::GameObject::CreateUI("Blocker", &gameObject());
  blocker_->AddComponent<engine::GraphicRaycaster>();
  blocker_->AddComponent<engine::Graphic>();
  if (engine::RectTransform* rect = blocker_->rectTransform()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
  }
  blocker_->SetActive(false);
}

void BaseUIManager::Block(bool value) {
  Record(std::string("Block ") + (value ? "True" : "False"));
  if (blocker_ != nullptr) blocker_->SetActive(value);
  engine::Log::Info(std::string("Block: ") + (value ? "True" : "False"));
}

bool BaseUIManager::IsBlocked() const { return blocker_ != nullptr && blocker_->activeSelf(); }

void BaseUIManager::RemovePopup(BasePopup* popup) {
  if (popup == nullptr) return;
  if (currentPopup_.get() == popup) currentPopup_ = nullptr;
  popup->Hide();
}

void BaseUIManager::Record(std::string request) { requests_.push_back(std::move(request)); }

engine::GameObject* BaseUIManager::Layer(engine::GameObject*& layer, const char* name) {
  if (layer == nullptr) layer = engine::GameObject::Create(name, &gameObject());
  return layer;
}

namespace {

engine::Task<void> HideAfter(engine::Handle<NotifyMessage> toast, int show) {
  co_await engine::Delay(NotifyMessage::kShowMilliseconds);
  if (NotifyMessage* alive = toast.get(); alive != nullptr && alive->ShowCount() == show) alive->Hide();
}

}  // namespace

void NotifyMessage::Show(std::any data) {
  BaseUIElement::Show(std::move(data));
  HideAfter(this, ++shows_).Forget();
}

}  // namespace ZIDeroRor::UI
