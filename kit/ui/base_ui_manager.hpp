#pragma once
// BaseUIManager: the UI kit's manager of screens, popups, toasts and the
// full-screen input blocker. Elements are made from templates registered by
// their class's short name (engine::Templates, "PopupWin"), initialised once
// and kept; an element whose template is not registered is logged and
// skipped (the call gives null), so a missing popup never stops the caller.
// The layers are children of the manager's object; the manager owns them
// and the elements in them. Every request is kept in Requests(), in order
// ("ShowPopup PopupWin", "Block True" ...), for whoever needs to see what
// the game asked of its UI. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/core/type_name.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_screen.hpp"

namespace ZIDeroRor::UI {

class BaseUIManager : public SingletonComponent<BaseUIManager> {
 public:
  // The short class name by which an element's template is registered.
  template <typename T>
  static std::string ElementName() {
    std::string name = TypeName<T>::Get();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

  // The current popup becomes the previous one; a current popup of another
  // class is taken off first. The asked popup shows when it is hidden (or
  // when forced) with `data`.
  template <typename T>
  engine::Task<T*> ShowPopup(std::any data, bool forceShowData = false) {
    const std::string name = ElementName<T>();
    Record("ShowPopup " + name);
    T* popup = GetOrCreate<T>(name, popupLayer());
    if (popup == nullptr) co_return nullptr;
    BasePopup* current = currentPopup_.get();
    previousPopup_ = current;
    if (current != nullptr && current != popup) RemovePopup(current);
    if (!popup->IsShowing() || forceShowData) {
      currentPopup_ = popup;
      popup->gameObject().SetAsLastSibling();
      popup->Show(std::move(data));
    }
    co_return popup;
  }

  template <typename T>
  engine::Task<T*> ShowScreen(std::any data = {}, bool forceShowData = false) {
    const std::string name = ElementName<T>();
    Record("ShowScreen " + name);
    T* screen = GetOrCreate<T>(name, screenLayer());
    if (screen == nullptr) co_return nullptr;
    if (!screen->IsShowing() || forceShowData) {
      currentScreen_ = screen;
      screen->Show(std::move(data));
    }
    co_return screen;
  }

  // The loaded screen of that class, or null; loads nothing.
  template <typename T>
  T* GetExistScreen() const {
    auto found = elements_.find(ElementName<T>());
    return found == elements_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }

  // Brings the main scroll screen into view (the others hide), shows it, then
  // runs `onEnd` when given.
  template <typename T>
  void ShowScrollScreen(std::any data, bool highlightTab, std::function<void()> onEnd = {}) {
    const std::string name = ElementName<T>();
    Record("ShowScrollScreen " + name + (highlightTab ? " highlighted" : ""));
    T* screen = GetOrCreate<T>(name, screenLayer());
    if (screen == nullptr) return;
    for (auto& [other, element] : elements_) {
      auto* scroll = dynamic_cast<BaseScrollScreen*>(element.get());
      if (scroll != nullptr && scroll != screen && scroll->IsShowing()) scroll->Hide();
    }
    screen->Show(std::move(data));
    if (onEnd) onEnd();
  }

  // The scroll screen alone on the overlay layer, over everything.
  template <typename T>
  engine::Task<void> ViewScrollScreenAsIndividualView(std::any data) {
    const std::string name = ElementName<T>();
    Record("ViewScrollScreenAsIndividualView " + name);
    T* screen = GetOrCreate<T>(name, overlayLayer());
    if (screen == nullptr) co_return;
    screen->gameObject().SetParent(overlayLayer());
    screen->gameObject().SetAsLastSibling();
    screen->Show(std::move(data));
  }

  // A toast of `text`; it hides by itself after 2 s.
  template <typename T>
  engine::Task<void> ShowNotify(std::string text, bool forceShowData = false) {
    (void)forceShowData;
    Record("ShowNotify " + text);
    notifications_.push_back(text);
    T* toast = GetOrCreate<T>(ElementName<T>(), notifyLayer());
    if (toast != nullptr) toast->Show(std::any(text));
    co_return;
  }

  // Shows (true) or hides (false) the full-screen input blocker; the last
  // call wins. While shown, every tap lands on UI.
  void Block(bool value);
  bool IsBlocked() const;

  // Hides a popup and forgets it as the current one.
  void RemovePopup(BasePopup* popup);

  BasePopup* CurrentPopup() const { return currentPopup_.get(); }
  BaseScreen* CurrentScreen() const { return currentScreen_.get(); }
  const std::vector<std::string>& Requests() const { return requests_; }
  const std::vector<std::string>& Notifications() const { return notifications_; }

 protected:
  void Awake() override;

 private:
  template <typename T>
  T* GetOrCreate(const std::string& name, engine::GameObject* layer) {
    auto found = elements_.find(name);
    if (found != elements_.end() && found->second) return dynamic_cast<T*>(found->second.get());
    if (!engine::Templates::Has(name)) {
      engine::Log::Warning("[UI] No template for " + name + ", skipped");
      return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(name, layer);
    T* element = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (element == nullptr) {
      engine::Log::Error("[UI] The template " + name + " does not make a " + name);
      return nullptr;
    }
    object->SetActive(false);
    element->Init();
    elements_[name] = element;
    return element;
  }

  void Record(std::string request);
  engine::GameObject* Layer(engine::GameObject*& layer, const char* name);
  engine::GameObject* screenLayer() { return Layer(screenLayer_, "ScreenLayer"); }
  engine::GameObject* popupLayer() { return Layer(popupLayer_, "PopupLayer"); }
  engine::GameObject* notifyLayer() { return Layer(notifyLayer_, "NotifyLayer"); }
  engine::GameObject* overlayLayer() { return Layer(overlayLayer_, "OverlayLayer"); }

  std::map<std::string, engine::Handle<BaseUIElement>> elements_;
  engine::Handle<BasePopup> currentPopup_;
  engine::Handle<BasePopup> previousPopup_;
  engine::Handle<BaseScreen> currentScreen_;
  engine::GameObject* screenLayer_ = nullptr;
  engine::GameObject* popupLayer_ = nullptr;
  engine::GameObject* notifyLayer_ = nullptr;
  engine::GameObject* overlayLayer_ = nullptr;
  engine::GameObject* blocker_ = nullptr;
  std::vector<std::string> requests_;
  std::vector<std::string> notifications_;
};

}  // namespace ZIDeroRor::UI
