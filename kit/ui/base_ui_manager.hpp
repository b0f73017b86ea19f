#pragma once
// BaseUIManager: the one way every screen, popup, toast and overlay is made,
// shown, found and released. Five layers (scroll screen, screen, popup,
// notify, overlay), each a container under the manager's canvas, drawn in that
// order, with the input blocker over them all.
//
// An element is made on its first show from the template registered (in
// engine::Templates) under its layer's folder and class name
// ("Prefabs/UI/Popup/PopupWin", see TemplatePath): the template's build is the
// authored object tree with the named children the element reads. The load
// takes a frame; a show of a class whose first show is still loading waits
// for it and gets the same element. The new element is Init'ed (ends hidden,
// no OnHide), registered under its class name and kept, hidden, after it
// hides, unless its layer's release list names it: then it is destroyed when
// it hides, or at once (without OnHide) when another class is shown on its
// layer while it is current. A missing template faults the show with
// MissingReferenceException "Cant found <Class> popup. !!!" and registers
// nothing.
//
// Show rules: the current element of the layer becomes the previous one
// (screens: see ShowScreen); the asked element shows when it is hidden or the
// show is forced (toasts and overlays: always), becoming current and drawn
// last in its layer. The element above stays on screen: a popup shown over
// another leaves it under the new one.
//
// The manager owns its containers and the elements in them; callers hold the
// returned pointers for the moment only (or a Handle). Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/core/type_name.hpp"
#include "kit/ui/banner_ad_container.hpp"
#include "kit/ui/base_notify.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/menu_bar.hpp"
#include "kit/ui/ui_transition.hpp"

namespace ZIDeroRor::UI {

class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BaseUIManager : public SingletonComponent<BaseUIManager> {
 public:
  using Registry = std::map<std::string, engine::Handle<BaseUIElement>>;

  // The short class name of T, its registry key and template name.
  template <typename T>
  static std::string ClassName() {
    std::string name = TypeName<T>::Get();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }
  // The layer's template folder followed by the class name; empty for Unknow.
  static std::string TemplatePath(UIType layer, const std::string& className);
  // Registers the template of element class T on `layer`; `build` makes its
  // object tree under the given parent and returns the element's object.
  template <typename T>
  static void RegisterTemplate(UIType layer, std::function<engine::GameObject*(engine::GameObject*)> build) {
    engine::Templates::Register(TemplatePath(layer, ClassName<T>()), std::move(build));
  }

  // The registered manager, or null; never searches the scene.
  static BaseUIManager* Existing() { return HasInstance() ? Instance() : nullptr; }

  // Authored release lists: class names destroyed when released.
  std::vector<std::string> rmScrollScreens, rmScreens, rmPopups, rmNotifies, rmOverlays;

  template <typename T>
  engine::Task<T*> ShowPopup(std::any data = {}, bool forceShowData = false) {
    co_return dynamic_cast<T*>(co_await ShowElement(UIType::Popup, ClassName<T>(), std::move(data), forceShowData));
  }
  // As ShowPopup, except that the previous screen is set only by data: a
  // BaseScreen* as data becomes the previous screen, other data makes it none,
  // no data leaves it.
  template <typename T>
  engine::Task<T*> ShowScreen(std::any data = {}, bool forceShowData = false) {
    co_return dynamic_cast<T*>(co_await ShowElement(UIType::Screen, ClassName<T>(), std::move(data), forceShowData));
  }
  template <typename T>
  engine::Task<BaseNotify*> ShowNotify(std::any data = {}, bool forceShowData = false) {
    co_return dynamic_cast<BaseNotify*>(co_await ShowElement(UIType::Notify, ClassName<T>(), std::move(data), forceShowData));
  }
  template <typename T>
  engine::Task<T*> ShowOverlay(std::any data = {}, bool forceShowData = false) {
    co_return dynamic_cast<T*>(co_await ShowElement(UIType::Overlay, ClassName<T>(), std::move(data), forceShowData));
  }

  // Shows the popup and completes when its next Hide has finished (or when it
  // is released without hiding), at once when the popup declined to show
  // (it had nothing to show). When the show gives no T (its template holds
  // another class) it logs "<Class> is null" and completes.
  template <typename T>
  engine::Task<void> ShowPopupAndWaitForHideAsync(std::any data = {}) {
    return ShowAndWaitForHide(UIType::Popup, ClassName<T>(), std::move(data), &IsA<T>);
  }
  // The same for a screen; a screen already showing gets Show(data) again.
  template <typename T>
  engine::Task<void> ShowScreenAndWaitForHideAsync(std::any data = {}) {
    return ShowAndWaitForHide(UIType::Screen, ClassName<T>(), std::move(data), &IsA<T>);
  }

  template <typename T>
  T* GetExistPopup() const { return dynamic_cast<T*>(Exist(UIType::Popup, ClassName<T>())); }
  template <typename T>
  T* GetExistScreen() const { return dynamic_cast<T*>(Exist(UIType::Screen, ClassName<T>())); }
  template <typename T>
  T* GetExistNotify() const { return dynamic_cast<T*>(Exist(UIType::Notify, ClassName<T>())); }
  template <typename T>
  T* GetExistOverlay() const { return dynamic_cast<T*>(Exist(UIType::Overlay, ClassName<T>())); }
  template <typename T>
  T* GetExistScrollScreen() const { return dynamic_cast<T*>(Exist(UIType::ScrollScreen, ClassName<T>())); }

  // A new element of class T from its template: under the layer's container,
  // Init'ed (so hidden) and not registered; the show operations register what
  // they make. A missing template, or one without the layer's base class,
  // faults with MissingReferenceException "Cant found <Class> screen. !!!".
  template <typename T>
  engine::Task<BaseScreen*> GetNewScreen() {
    co_return dynamic_cast<BaseScreen*>(co_await Create(UIType::Screen, ClassName<T>()));
  }
  template <typename T>
  engine::Task<BasePopup*> GetNewPopup() {
    co_return dynamic_cast<BasePopup*>(co_await Create(UIType::Popup, ClassName<T>()));
  }
  template <typename T>
  engine::Task<BaseNotify*> GetNewNotify() {
    co_return dynamic_cast<BaseNotify*>(co_await Create(UIType::Notify, ClassName<T>()));
  }
  template <typename T>
  engine::Task<BaseOverlay*> GetNewOverlay() {
    co_return dynamic_cast<BaseOverlay*>(co_await Create(UIType::Overlay, ClassName<T>()));
  }
  template <typename T>
  engine::Task<BaseScrollScreen*> GetNewScrollScreen() {
    co_return dynamic_cast<BaseScrollScreen*>(co_await Create(UIType::ScrollScreen, ClassName<T>()));
  }

  // Release of the registered element of that class name when the layer's
  // release list names it: destroyed (at the frame's end, without its hide)
  // and forgotten, current and previous included; an unlisted name or one
  // not registered changes nothing. Hides release screens, popups and toasts
  // this way; nothing releases scroll screens or overlays but these calls.
  void RemoveScreen(const std::string& name) { Remove(UIType::Screen, name); }
  void RemovePopup(const std::string& name) { Remove(UIType::Popup, name); }
  void RemoveNotify(const std::string& name) { Remove(UIType::Notify, name); }
  void RemoveOverlay(const std::string& name) { Remove(UIType::Overlay, name); }
  void RemoveScrollScreen(const std::string& name) { Remove(UIType::ScrollScreen, name); }

  // The scroll screens: the strip of side-by-side main screens, each at its
  // place W·(type − centre) for the canvas width W, and the menu bar under
  // them. ShowScrollScreen swipes: every screen shows and stops taking
  // touches, the strip settles where the last swipe was heading, then all
  // slide together for swipeSpeed seconds (ease swipeEase) until the target
  // is centred; at the end only the target shows (Show(data)) and takes
  // touches, then onEndScroll runs. The target is current from the start.
  // A newer swipe takes over: the older one's target is not shown by it, but
  // its onEndScroll still runs then, so a caller waiting on it goes on.
  // A class that is not registered changes nothing (an error, and null); an
  // empty strip is spawned first.
  template <typename T>
  BaseScrollScreen* ShowScrollScreen(std::any data = {}, bool highlightTab = false, std::function<void()> onEndScroll = {}) {
    return ShowScrollScreen(ClassName<T>(), std::move(data), highlightTab, std::move(onEndScroll));
  }
  BaseScrollScreen* ShowScrollScreen(const std::string& name, std::any data = {}, bool highlightTab = false,
                                     std::function<void()> onEndScroll = {});
  // Makes the strip from every scroll-screen template, home centred; with a
  // default type that screen becomes current and shows (its tab selected).
  void SpawnScrollScreens(std::optional<ScrollScreenType> defaultType);
  // Every scroll screen's canvas on (IsHide unchanged), then the menu bar.
  void ShowAllScrollScreens();
  // Hides the shown scroll screens and the menu bar (before a level).
  void HideAllScrollScreens();
  void HideScrollScreensExcept(ScrollScreenType type);
  void ShowPreviousScrollScreen();
  BaseScrollScreen* PreviousScrollScreen() const { return dynamic_cast<BaseScrollScreen*>(Previous(UIType::ScrollScreen)); }
  // The places of `count` screens with the one of index `centre` at 0; at
  // least one place.
  std::vector<engine::Vector2> CalculateScrollScreenPosition(int count, int centre) const;
  void SelectLeaderBoardScrollScreen();
  float GetMenuBarHeight() const;
  MenuBarItem* GetMenuBarItem(ScrollScreenType type) const;
  bool IsScrollScreensLoaded() const { return !Elements(UIType::ScrollScreen).empty(); }
  // Whether the strip is sliding to a screen.
  bool IsSwiping() const;
  void LogScrollScreensStatus() const;
  // The scroll screen alone over all other UI, on the overlay container,
  // until its next Hide puts it back; the strip and the tabs are unchanged.
  template <typename T>
  engine::Task<void> ViewScrollScreenAsIndividualView(std::any data = {}) {
    return ViewAlone(ClassName<T>(), std::move(data));
  }
  void AttachToScrollScreen(BaseScrollScreen& screen);
  // Closes the door curtain, runs `callback` behind it and opens it again;
  // without a curtain it logs an error and runs `callback` at once.
  void Transition(std::function<void()> callback);
  engine::Handle<UITransition> transition;  // authored

  // Authored: the bar under the strip, and the swipe's duration and ease.
  engine::Handle<MenuBar> menuBar;
  // Authored: the strip that keeps room for the banner; initialised with the
  // manager, after the menu bar.
  engine::Handle<BannerAdContainer> bannerAdContainer;
  float swipeSpeed = 0.5f;
  engine::Ease swipeEase = engine::Ease::OutQuad;

  // Show of the layer's previous element with no data; it is then forgotten,
  // and the current element and the drawing order stay as they are.
  void ShowPreviousScreen() { ShowPrevious(UIType::Screen); }
  void ShowPreviousPopup() { ShowPrevious(UIType::Popup); }
  void ShowPreviousNotify() { ShowPrevious(UIType::Notify); }
  void ShowPreviousOverlay() { ShowPrevious(UIType::Overlay); }
  // Hides every registered, shown element of the layer (a hide may release).
  void HideAllScreens() { HideAll(UIType::Screen); }
  void HideAllPopups() { HideAll(UIType::Popup); }
  void HideAllNotify() { HideAll(UIType::Notify); }
  void HideAllOverlay() { HideAll(UIType::Overlay); }
  // The menu bar shows (true) or hides; without one nothing happens.
  void SetActiveMenuBar(bool value);
  // The banner strip's object on or off; without one nothing happens.
  void ToggleBannerAdContainer(bool value);
  // Told by every element when it hides (and at the end of its Init).
  void HideElementUI(BaseUIElement& element);

  // Switches the full-screen input blocker; the last call wins.
  void Block(bool value);
  bool IsBlocked() const;
  void LoadSpinner();
  void UnloadSpinner();

  BaseUIElement* Current(UIType layer) const;
  BaseUIElement* Previous(UIType layer) const;
  BaseScreen* CurScreen() const { return dynamic_cast<BaseScreen*>(Current(UIType::Screen)); }
  BasePopup* CurPopup() const { return dynamic_cast<BasePopup*>(Current(UIType::Popup)); }
  BaseNotify* CurNotify() const { return dynamic_cast<BaseNotify*>(Current(UIType::Notify)); }
  BaseOverlay* CurOverlay() const { return dynamic_cast<BaseOverlay*>(Current(UIType::Overlay)); }
  BaseScrollScreen* CurScrollScreen() const { return dynamic_cast<BaseScrollScreen*>(Current(UIType::ScrollScreen)); }
  BaseScreen* PreviousScreen() const { return dynamic_cast<BaseScreen*>(Previous(UIType::Screen)); }
  BasePopup* PreviousPopup() const { return dynamic_cast<BasePopup*>(Previous(UIType::Popup)); }
  BaseNotify* PreviousNotify() const { return dynamic_cast<BaseNotify*>(Previous(UIType::Notify)); }
  BaseOverlay* PreviousOverlay() const { return dynamic_cast<BaseOverlay*>(Previous(UIType::Overlay)); }
  const Registry& Elements(UIType layer) const;
  engine::GameObject* Container(UIType layer) const;
  // Puts a part of the canvas that is no element (the menu bar, the banner
  // strip) right over the layer's container: over that layer's elements,
  // under the next layer's and the blocker.
  void PlaceOver(UIType layer, engine::GameObject& part);
  engine::Canvas* MyCanvas() const { return canvas_; }
  // Authored: the spinner's template (a canvas group).
  engine::Template<engine::CanvasGroup> spinnerPf;

 protected:
  void Awake() override;
  engine::Task<void> OnInited() override;

 private:
  struct Layer {
    UIType type;
    engine::GameObject* container = nullptr;
    Registry registry;
    std::vector<std::string>* releaseList = nullptr;
    engine::Handle<BaseUIElement> current;
    engine::Handle<BaseUIElement> previous;
    std::map<std::string, engine::Task<BaseUIElement*>> loading;
  };

  Layer& LayerOf(UIType type);
  const Layer* FindLayer(UIType type) const;
  BaseUIElement* Exist(UIType type, const std::string& name) const;
  engine::Task<BaseUIElement*> ShowElement(UIType type, std::string name, std::any data, bool forceShowData,
                                           bool dataSetsPrevious = true);
  engine::Task<BaseUIElement*> Obtain(UIType type, std::string name);
  void ShowPrevious(UIType layer);
  void HideAll(UIType layer);
  engine::Task<BaseUIElement*> Create(UIType type, std::string name);
  engine::Task<bool> GetUITemplate(UIType type, std::string name);
  template <typename T>
  static bool IsA(const BaseUIElement* element) {
    return dynamic_cast<const T*>(element) != nullptr;
  }
  engine::Task<void> ShowAndWaitForHide(UIType type, std::string name, std::any data,
                                        bool (*isWanted)(const BaseUIElement*));
  void Remove(UIType type, const std::string& name);
  engine::Vector2 SlotOf(ScrollScreenType type, int centre) const;
  void PlaceScrollScreens(int centre);
  std::string ScrollScreenNames() const;
  engine::Task<void> ViewAlone(std::string name, std::any data);

  std::vector<Layer> layers_;
  engine::Canvas* canvas_ = nullptr;
  engine::CanvasGroup* blocker_ = nullptr;
  engine::Handle<engine::CanvasGroup> spinner_;
  // The onEndScroll of the swipe in flight, run when it ends or is taken over.
  std::function<void()> swipeEnd_;
};

}  // namespace ZIDeroRor::UI
