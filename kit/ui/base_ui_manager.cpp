/*
 * Keeps UI elements by layer and class name, and creates, shows and releases them. ShowElement
 * updates the layer's current and previous, lets Obtain find or create the element, then raises
 * and shows it; a hide comes back through HideElementUI, which releases only names on the layer's
 * release list. Scroll screens take another path: they are spawned together and slid side by side
 * by ShowScrollScreen. Awake builds the layers all of this works on, so it has to run first.
 */
#include "kit/ui/base_ui_manager.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/ui_click.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {
namespace {

// The fixed part of a layer. `word` starts with a space because Create appends it straight to the
// name: "Cant found PopupWin popup. !!!".
struct LayerInfo {
  UIType type;
  const char* container;
  const char* folder;
  const char* word;
};

// In drawing order: later layers draw over earlier ones.
constexpr LayerInfo kLayers[] = {
    {UIType::ScrollScreen, "ScrollScreenLayer", "Prefabs/UI/ScrollScreen/", " scroll screen. !!!"},
    {UIType::Screen, "ScreenLayer", "Prefabs/UI/Screen/", " screen. !!!"},
    {UIType::Popup, "PopupLayer", "Prefabs/UI/Popup/", " popup. !!!"},
    {UIType::Notify, "NotifyLayer", "Prefabs/UI/Notify/", " notify. !!!"},
    {UIType::Overlay, "OverlayLayer", "Prefabs/UI/Overlay/", " overlay. !!!"},
};

// Null for Unknow, which has no row in kLayers.
const LayerInfo* InfoOf(UIType type) {
  for (const LayerInfo& info : kLayers)
    if (info.type == type) return &info;
  return nullptr;
}

engine::GameObject* StretchedChild(const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return object;
}

// The layer's base class component of a new element's object.
BaseUIElement* LayerBase(UIType type, engine::GameObject& object) {
  // A template whose object lacks the base class of its layer gives null, which Create turns into
  // an exception.
  switch (type) {
    case UIType::ScrollScreen: return object.GetComponent<BaseScrollScreen>();
    case UIType::Screen: return object.GetComponent<BaseScreen>();
    case UIType::Popup: return object.GetComponent<BasePopup>();
    case UIType::Notify: return object.GetComponent<BaseNotify>();
    case UIType::Overlay: return object.GetComponent<BaseOverlay>();
    case UIType::Unknow: break;
  }
  return nullptr;
}

// A screen handed as data: the previous screen to remember.
BaseUIElement* ScreenIn(const std::any& data) {
  // any_cast matches the stored type exactly: a pointer stored as a subclass of BaseScreen matches
  // neither cast and counts as no screen. The pointer form returns null on a mismatch instead of
  // throwing.
  if (const auto* screen = std::any_cast<BaseScreen*>(&data)) return *screen;
  if (const auto* element = std::any_cast<BaseUIElement*>(&data)) return dynamic_cast<BaseScreen*>(*element);
  return nullptr;
}

}  // namespace

// Popup and "PopupWin" give "Prefabs/UI/Popup/PopupWin". Unknow gives an empty path, which
// GetUITemplate reports as not found.
std::string BaseUIManager::TemplatePath(UIType layer, const std::string& className) {
  const LayerInfo* info = InfoOf(layer);
  return info != nullptr ? info->folder + className : std::string();
}

void BaseUIManager::Awake() {
  SingletonComponent<BaseUIManager>::Awake();
  engine::GameObject* root = engine::GameObject::CreateUI("Canvas", &gameObject());
  canvas_ = root->AddComponent<engine::Canvas>();
  // The strip's width W is the canvas's: the screen's.
  root->rectTransform()->sizeDelta = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
  root->AddComponent<engine::GraphicRaycaster>();
  // Paired with kLayers by index, so both must keep the same order and length.
  std::vector<std::string>* lists[] = {&rmScrollScreens, &rmScreens, &rmPopups, &rmNotifies, &rmOverlays};
  for (std::size_t i = 0; i < std::size(kLayers); ++i) {
    Layer layer;
    layer.type = kLayers[i].type;
    layer.container = StretchedChild(kLayers[i].container, root);
    layer.releaseList = lists[i];
    // ShowElement and Obtain hold references to a Layer across awaits, so layers_ must not grow
    // after Awake.
    layers_.push_back(std::move(layer));
  }
  // Over every layer; takes every touch while it is up.
  engine::GameObject* blocker = StretchedChild("UIBlocker", root);
  blocker->AddComponent<engine::Image>()->color = engine::Color::clear();
  blocker_ = blocker->AddComponent<engine::CanvasGroup>();
  blocker->AddComponent<engine::InputBlocker>();
  Block(false);
}

engine::Task<void> BaseUIManager::OnInited() {
  // The menu bar comes before the spawn, which selects the home tab on it.
  if (menuBar) menuBar->Init();
  if (bannerAdContainer) bannerAdContainer->Init();
  SpawnScrollScreens(ScrollScreenType::HomeScreen);
  co_await engine::Yield();
}

// Throws for a type without a layer. The const queries go through FindLayer instead and answer
// null or empty.
BaseUIManager::Layer& BaseUIManager::LayerOf(UIType type) {
  for (Layer& layer : layers_)
    if (layer.type == type) return layer;
  throw std::invalid_argument("No UI layer of type " + std::to_string(static_cast<int>(type)));
}

const BaseUIManager::Layer* BaseUIManager::FindLayer(UIType type) const {
  for (const Layer& layer : layers_)
    if (layer.type == type) return &layer;
  return nullptr;
}

BaseUIElement* BaseUIManager::Exist(UIType type, const std::string& name) const {
  const Layer* layer = FindLayer(type);
  if (layer == nullptr) return nullptr;
  auto found = layer->registry.find(name);
  // An entry whose element has been destroyed reads as null, so Obtain makes a new element and
  // overwrites the entry.
  return found != layer->registry.end() ? found->second.get() : nullptr;
}

BaseUIElement* BaseUIManager::Current(UIType type) const {
  const Layer* layer = FindLayer(type);
  return layer != nullptr ? layer->current.get() : nullptr;
}

BaseUIElement* BaseUIManager::Previous(UIType type) const {
  const Layer* layer = FindLayer(type);
  return layer != nullptr ? layer->previous.get() : nullptr;
}

const BaseUIManager::Registry& BaseUIManager::Elements(UIType type) const {
  // Gives the function something lasting to return by reference when the type has no layer.
  static const Registry none;
  const Layer* layer = FindLayer(type);
  return layer != nullptr ? layer->registry : none;
}

engine::GameObject* BaseUIManager::Container(UIType type) const {
  const Layer* layer = FindLayer(type);
  return layer != nullptr ? layer->container : nullptr;
}

void BaseUIManager::PlaceOver(UIType type, engine::GameObject& part) {
  engine::GameObject* container = LayerOf(type).container;
  part.SetParent(&canvas_->gameObject(), false);
  // Its own place counts while it is still a sibling; leave it out.
  part.SetAsLastSibling();
  // With only Awake's children under the canvas, the Screen container is at 1, so the part goes to
  // 2 and the popups move up to 3.
  part.SetSiblingIndex(container->GetSiblingIndex() + 1);
}

// Returns the element even when it isn't shown again: one that is already visible keeps its
// content and drops the new data, unless forceShowData is set or the layer is Notify or Overlay.
engine::Task<BaseUIElement*> BaseUIManager::ShowElement(UIType type, std::string name, std::any data,
                                                        bool forceShowData, bool dataSetsPrevious) {
  Layer& layer = LayerOf(type);
  BaseUIElement* result = nullptr;
  if (BaseUIElement* current = layer.current.get()) {
    // Screens are left out because their previous comes only from a screen handed over as data,
    // below.
    if (type != UIType::Screen) layer.previous = current;
    // The replaced element isn't hidden here: it is released if its name is on the release list
    // and otherwise stays registered. A released one raises OnReleased, not OnHide, and Remove
    // also clears it from `previous`.
    if (current->ClassName() == name)
      result = current;
    else
      Remove(type, current->ClassName());
  }
  // Data that holds no screen sets previous to null. This reads the data before Show moves it
  // away.
  if (type == UIType::Screen && dataSetsPrevious && data.has_value()) layer.previous = ScreenIn(data);
  if (result == nullptr) result = co_await Obtain(type, name);
  const bool always = type == UIType::Notify || type == UIType::Overlay;
  if (result != nullptr && (always || forceShowData || result->IsHide())) {
    layer.current = result;
    // Puts it on top within its own layer; the layers after it still draw over it.
    result->gameObject().SetAsLastSibling();
    result->Show(std::move(data));
  }
  co_return result;
}

// The registered element, or the one being made for an earlier show, or a new
// one; the registry takes it once.
engine::Task<BaseUIElement*> BaseUIManager::Obtain(UIType type, std::string name) {
  Layer& layer = LayerOf(type);
  if (BaseUIElement* kept = Exist(type, name)) co_return kept;
  // A second show of the same name, made while the first still waits for its template, awaits the
  // same task, so one element is made and not two.
  if (auto loading = layer.loading.find(name); loading != layer.loading.end()) {
    engine::Task<BaseUIElement*> pending = loading->second;
    co_return co_await pending;
  }
  engine::Task<BaseUIElement*> creating = Create(type, name);
  // A task that is already complete has nobody to share it, so it isn't recorded.
  if (!creating.IsCompleted()) layer.loading.emplace(name, creating);
  BaseUIElement* made = nullptr;
  try {
    made = co_await creating;
  } catch (...) {
    // Without this, later shows of the name would keep getting the failed task and never try
    // again.
    layer.loading.erase(name);
    throw;
  }
  layer.loading.erase(name);
  layer.registry[name] = made;
  co_return made;
}

engine::Task<BaseUIElement*> BaseUIManager::Create(UIType type, std::string name) {
  const bool found = co_await GetUITemplate(type, name);
  const LayerInfo* info = InfoOf(type);
  Layer& layer = LayerOf(type);
  // Runs after at least one frame's wait. `name` is a parameter by value, here and in the other
  // coroutines, so that it outlives the caller's string.
  engine::GameObject* object = found ? engine::Templates::Instantiate(TemplatePath(type, name), layer.container) : nullptr;
  BaseUIElement* element = object != nullptr ? LayerBase(type, *object) : nullptr;
  if (element == nullptr) {
    // Nothing has registered the object yet, so it has to be removed here before the throw.
    if (object != nullptr) engine::DestroyImmediate(object);
    throw MissingReferenceException("Cant found " + name + (info != nullptr ? info->word : ""));
  }
  object->SetName(name);
  object->SetParent(layer.container, true);
  object->transform().localScale = {1, 1, 1};
  object->transform().localPosition = {0, 0, 0};
  // Popups and overlays stretch themselves in their own Init, and a notify keeps the place its
  // template gives it.
  if (engine::RectTransform* rect = object->rectTransform();
      rect != nullptr && (type == UIType::Screen || type == UIType::ScrollScreen)) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  // Comes last, with name and parent already in place. It leaves the element hidden, which is why
  // ShowElement then shows a new element without forceShowData.
  element->Init();
  co_return element;
}

// Templates are code here; the load still takes a frame, as a resource load
// would, so that callers never rely on a show finishing within their call.
engine::Task<bool> BaseUIManager::GetUITemplate(UIType type, std::string name) {
  const std::string path = TemplatePath(type, name);
  co_await engine::Yield();
  co_return !path.empty() && engine::Templates::Has(path);
}

// Completes when the element is hidden or destroyed, whichever comes first. It also ends early if
// the element isn't wanted or stayed hidden.
engine::Task<void> BaseUIManager::ShowAndWaitForHide(UIType type, std::string name, std::any data,
                                                     bool (*isWanted)(const BaseUIElement*)) {
  engine::CompletionSource<void> hidden;
  BaseUIElement* element = Exist(type, name);
  const bool wasShowing = element != nullptr && !element->IsHide();
  // A screen is shown once, with its data: showing it bare and then again
  // with data would push its header settings twice.
  // Made before the await: a temporary in the awaited call would be destroyed twice.
  std::any shown = wasShowing ? std::any() : data;
  // The last argument is false for a screen, so its data doesn't change which screen counts as
  // previous.
  element = co_await ShowElement(type, name, std::move(shown), false, type != UIType::Screen);
  // isWanted must reject null, since the element is dereferenced right after.
  if (!isWanted(element)) {
    engine::Log::Error(name + " is null");
    co_return;
  }
  // A popup that declined to show (nothing to show) would never hide.
  if (type != UIType::Screen && element->IsHide()) co_return;
  engine::Handle<BaseUIElement> held(element);
  // Shared because the ids are known only once Add returns, while both copies of `done` need them.
  // Whichever copy runs first removes both handlers.
  auto ids = std::make_shared<std::pair<MulticastEvent<>::HandlerId, MulticastEvent<>::HandlerId>>();
  auto done = [held, ids, hidden]() mutable {
    if (BaseUIElement* alive = held.get()) {
      alive->OnHide.Remove(ids->first);
      alive->OnReleased.Remove(ids->second);
    }
    hidden.TrySetResult();
  };
  ids->first = element->OnHide.Add(std::function<void()>(done));
  ids->second = element->OnReleased.Add(std::function<void()>(done));
  // Shown only now that the handlers are attached, so a hide from within this Show still ends the
  // wait.
  if (type == UIType::Screen && wasShowing) element->Show(std::move(data));
  co_await hidden.task();
}

// Does nothing for a name that isn't on the layer's release list; such elements stay registered
// and are reused by later shows.
void BaseUIManager::Remove(UIType type, const std::string& name) {
  Layer& layer = LayerOf(type);
  const auto& list = *layer.releaseList;
  if (std::find(list.begin(), list.end(), name) == list.end()) return;
  auto found = layer.registry.find(name);
  if (found == layer.registry.end()) return;
  if (BaseUIElement* element = found->second.get()) {
    engine::Destroy(&element->gameObject());
    // Gone at the frame's end: a show before then must not reuse it.
    if (layer.current == element) layer.current = nullptr;
    if (layer.previous == element) layer.previous = nullptr;
  }
  // Changes the registry, so a loop that may lead here has to walk a copy, as HideAll does.
  layer.registry.erase(found);
}

// Hiding an overlay keeps it for its next show. Scroll screens report Unknow and so are kept as
// well.
void BaseUIManager::HideElementUI(BaseUIElement& element) {
  const UIType type = element.GetUIType();
  if (type == UIType::Screen || type == UIType::Popup || type == UIType::Notify) Remove(type, element.ClassName());
}

void BaseUIManager::ShowPrevious(UIType type) {
  Layer& layer = LayerOf(type);
  BaseUIElement* previous = layer.previous.get();
  if (previous == nullptr) return;
  // Cleared before Show, so a second call does nothing. `current` stays as it was.
  layer.previous = nullptr;
  previous->Show({});
}

void BaseUIManager::HideAll(UIType type) {
  const Registry copy = LayerOf(type).registry;  // a hide may release
  for (const auto& [name, handle] : copy) {
    if (LayerOf(type).registry.empty()) break;
    // The copy may name elements that an earlier hide in this loop has already hidden or
    // destroyed; both are skipped.
    if (BaseUIElement* element = handle.get(); element != nullptr && !element->IsHide()) element->Hide();
  }
}

// Returns the target as soon as the swipe starts; its Show and onEnd come when the swipe
// completes. On failure it returns null and never calls onEnd.
BaseScrollScreen* BaseUIManager::ShowScrollScreen(const std::string& name, std::any data, bool highlightTab,
                                                   std::function<void()> onEnd) {
  Layer& layer = LayerOf(UIType::ScrollScreen);
  if (layer.registry.empty()) {
    engine::Log::Warning("No scroll screens loaded. Attempting to spawn them now...");
    SpawnScrollScreens(ScrollScreenType::HomeScreen);
    if (Exist(UIType::ScrollScreen, name) == nullptr) {
      engine::Log::Error("Still cannot find scroll screen " + name + " after spawning attempt.");
      return nullptr;
    }
  }
  auto* target = dynamic_cast<BaseScrollScreen*>(Exist(UIType::ScrollScreen, name));
  if (target == nullptr) {
    // Before anything moves: a swipe to nowhere must leave the strip as it is.
    engine::Log::Error("Cannot find scroll screen " + name + " in scroll screen dictionary! Available screens: [" +
                       ScrollScreenNames() + "]");
    return nullptr;
  }
  if (BaseScrollScreen* current = CurScrollScreen()) {
    layer.previous = current;
    current->OnSwitchScreen();
  }
  ShowAllScrollScreens();
  // Settle where the last swipe was heading, then slide from there.
  PlaceScrollScreens(static_cast<int>((CurScrollScreen() != nullptr ? CurScrollScreen() : target)->scrollScreenType));
  // Set before the slide ends, so a swipe that overtakes this one settles the strip at this target
  // first.
  layer.current = target;
  target->OnBeforeShowScreen();
  if (highlightTab && menuBar) menuBar->Select(target->scrollScreenType);

  engine::GameObject* strip = layer.container;
  engine::Tweens::Kill(strip);
  // The killed swipe won't reach its OnComplete, so its callback is called here; otherwise its
  // caller would wait for good.
  if (std::function<void()> overtaken = std::exchange(swipeEnd_, {})) overtaken();
  swipeEnd_ = std::move(onEnd);
  engine::Sequence swipe = engine::Sequence::Create();
  // The container serves as the id by which Kill above and IsSwiping find the running swipe.
  swipe.SetId(strip);
  const int centre = static_cast<int>(target->scrollScreenType);
  for (const auto& [other, handle] : layer.registry) {
    auto* screen = dynamic_cast<BaseScrollScreen*>(handle.get());
    if (screen == nullptr) continue;
    // No screen takes touches while it slides; on completion only the target gets them back.
    screen->SetBlockRaycasts(false);
    if (engine::RectTransform* rect = screen->RectTransform()) {
      swipe.Join(engine::Tweens::AnchorPos(*rect, SlotOf(screen->scrollScreenType, centre), swipeSpeed).SetEase(swipeEase));
    }
  }
  // The manager or the target may be gone by the time the swipe completes, so the callback checks
  // both.
  engine::Handle<BaseUIManager> self(this);
  engine::Handle<BaseScrollScreen> held(target);
  swipe.OnComplete([self, held, data]() {
    BaseUIManager* ui = self.get();
    BaseScrollScreen* screen = held.get();
    if (ui == nullptr || screen == nullptr) return;
    ui->HideScrollScreensExcept(screen->scrollScreenType);
    screen->SetBlockRaycasts(true);
    screen->Show(data);
    if (std::function<void()> end = std::exchange(ui->swipeEnd_, {})) end();
  });
  return target;
}

// Doesn't go through Create, so the screens exist when this returns, with no frame in between.
// Names already registered are skipped, and a repeated call adds only what is absent. Without a
// default type, all new screens stay hidden.
void BaseUIManager::SpawnScrollScreens(std::optional<ScrollScreenType> defaultType) {
  if (defaultType && menuBar) menuBar->Select(*defaultType);
  Layer& layer = LayerOf(UIType::ScrollScreen);
  const std::string folder = TemplatePath(UIType::ScrollScreen, "");
  std::vector<std::pair<std::string, BaseScrollScreen*>> made;
  for (const std::string& path : engine::Templates::NamesUnder(folder)) {
    // The rest of the path is the registry key: "Prefabs/UI/ScrollScreen/HomeScreen" becomes
    // "HomeScreen".
    const std::string name = path.substr(folder.size());
    if (Exist(UIType::ScrollScreen, name) != nullptr) continue;
    engine::GameObject* object = engine::Templates::Instantiate(path, layer.container);
    if (object == nullptr) continue;
    auto* screen = object->GetComponent<BaseScrollScreen>();
    if (screen == nullptr) {
      engine::DestroyImmediate(object);
      continue;
    }
    made.emplace_back(name, screen);
  }
  // Makes the sibling order follow the screen types, whatever order the templates are listed in.
  std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
    return a.second->scrollScreenType < b.second->scrollScreenType;
  });
  // Home is the strip's centre whatever the default type.
  const int centre = static_cast<int>(ScrollScreenType::HomeScreen);
  for (auto& [name, screen] : made) {
    engine::GameObject& object = screen->gameObject();
    object.SetName(name);
    object.SetParent(layer.container, false);
    object.transform().localScale = {1, 1, 1};
    if (engine::RectTransform* rect = object.rectTransform()) {
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
      rect->anchoredPosition = SlotOf(screen->scrollScreenType, centre);
    }
    // Registered before Init and Show, so code they run can already find the screen by name.
    layer.registry[name] = screen;
    screen->Init();
    if (defaultType && screen->scrollScreenType == *defaultType) {
      layer.current = screen;
      screen->OnBeforeShowScreen();
      screen->Show({});
    }
  }
}

// One slot per index, a canvas width apart, with `centre` at 0: a width of 1080, five slots and
// centre 2 give -2160, -1080, 0, 1080, 2160. There is at least one slot, so SlotOf can take the
// last.
std::vector<engine::Vector2> BaseUIManager::CalculateScrollScreenPosition(int count, int centre) const {
  const float width = canvas_ != nullptr ? canvas_->gameObject().rectTransform()->sizeDelta.x : 0;
  std::vector<engine::Vector2> slots;
  for (int i = 0; i < std::max(count, 1); ++i) slots.push_back({width * static_cast<float>(i - centre), 0});
  return slots;
}

// A screen's slot is its type's index, so a strip with gaps in its types
// still puts every screen in its own place.
engine::Vector2 BaseUIManager::SlotOf(ScrollScreenType type, int centre) const {
  // Builds the slots up to this type and takes the last: type 3 with centre 2 makes four, the last
  // one width to the right.
  return CalculateScrollScreenPosition(static_cast<int>(type) + 1, centre).back();
}

void BaseUIManager::PlaceScrollScreens(int centre) {
  for (const auto& [name, handle] : LayerOf(UIType::ScrollScreen).registry)
    if (auto* screen = dynamic_cast<BaseScrollScreen*>(handle.get()))
      if (engine::RectTransform* rect = screen->RectTransform()) rect->anchoredPosition = SlotOf(screen->scrollScreenType, centre);
}

// The neighbours must be visible while they slide past; HideScrollScreensExcept turns them off
// again at the end.
void BaseUIManager::ShowAllScrollScreens() {
  for (const auto& [name, handle] : LayerOf(UIType::ScrollScreen).registry)
    if (auto* screen = dynamic_cast<BaseScrollScreen*>(handle.get())) screen->ShowCanvas();
  if (menuBar) menuBar->Show();
}

void BaseUIManager::HideAllScrollScreens() {
  HideAll(UIType::ScrollScreen);
  if (menuBar) menuBar->Hide();
}

// Has no IsHide check, unlike HideAll: ShowCanvas makes a screen visible while IsHide stays true,
// so a check would leave such screens on view after the swipe.
void BaseUIManager::HideScrollScreensExcept(ScrollScreenType type) {
  const Registry copy = LayerOf(UIType::ScrollScreen).registry;
  for (const auto& [name, handle] : copy)
    if (auto* screen = dynamic_cast<BaseScrollScreen*>(handle.get()); screen != nullptr && screen->scrollScreenType != type)
      screen->Hide();
}

void BaseUIManager::ShowPreviousScrollScreen() { ShowPrevious(UIType::ScrollScreen); }

void BaseUIManager::SetActiveMenuBar(bool value) {
  if (!menuBar) return;
  if (value)
    menuBar->Show();
  else
    menuBar->Hide();
}

void BaseUIManager::ToggleBannerAdContainer(bool value) {
  if (bannerAdContainer) bannerAdContainer->gameObject().SetActive(value);
}

void BaseUIManager::SelectLeaderBoardScrollScreen() {
  if (menuBar) menuBar->OnClickLeaderBoard();
}

bool BaseUIManager::IsSwiping() const {
  const Layer* strip = FindLayer(UIType::ScrollScreen);
  return strip != nullptr && engine::Tweens::IsTweening(strip->container);
}

float BaseUIManager::GetMenuBarHeight() const { return menuBar ? menuBar->Height() : 0; }

MenuBarItem* BaseUIManager::GetMenuBarItem(ScrollScreenType type) const {
  return menuBar ? menuBar->GetMenuBarItem(type) : nullptr;
}

std::string BaseUIManager::ScrollScreenNames() const {
  std::string names;
  for (const auto& [name, handle] : Elements(UIType::ScrollScreen)) names += (names.empty() ? "" : ", ") + name;
  return names;
}

void BaseUIManager::LogScrollScreensStatus() const {
  engine::Log::Info("BaseUIManager Status - ScrollScreens Count: " + std::to_string(Elements(UIType::ScrollScreen).size()) +
                    ", Available: [" + ScrollScreenNames() + "]");
}

engine::Task<void> BaseUIManager::ViewAlone(std::string name, std::any data) {
  // Obtain is used instead of ShowElement, so the strip's current and previous screens stay as
  // they are.
  auto* screen = dynamic_cast<BaseScrollScreen*>(co_await Obtain(UIType::ScrollScreen, name));
  if (screen == nullptr) co_return;
  // Lifts the screen over the other layers until EndOverlay has AttachToScrollScreen put it back.
  screen->gameObject().SetParent(LayerOf(UIType::Overlay).container, true);
  screen->gameObject().SetAsLastSibling();
  screen->transform().localPosition = {0, 0, 0};
  screen->Show(std::move(data));
  // Marks the view as an overlay, so the next Hide goes through the overlay sequences.
  screen->ShowOverlay();
}

// Changes only the parent and sibling order; the next ShowScrollScreen places the screen in its
// slot again.
void BaseUIManager::AttachToScrollScreen(BaseScrollScreen& screen) {
  screen.gameObject().SetParent(LayerOf(UIType::ScrollScreen).container, true);
  screen.gameObject().SetAsLastSibling();
}

void BaseUIManager::Transition(std::function<void()> callback) {
  if (UITransition* doors = transition.get()) {
    doors->Close(std::move(callback));
    return;
  }
  engine::Log::Error("BaseUIManager has no transition: the step runs without the doors");
  // The step still runs without a transition, so a caller that depends on it isn't left waiting.
  if (callback) callback();
}

// Calls aren't counted: one Block(false) lifts the block however many times it was set.
void BaseUIManager::Block(bool value) {
  UIExtensions::SetActiveCanvasGroup(blocker_, value);
  engine::Log::Info(std::string("Block: ") + (value ? "True" : "False"));
}

bool BaseUIManager::IsBlocked() const { return blocker_ != nullptr && blocker_->blocksRaycasts; }

void BaseUIManager::LoadSpinner() {
  // Created on first use and then kept, as UnloadSpinner only hides it.
  if (!spinner_ && spinnerPf) spinner_ = engine::Instantiate(spinnerPf, &canvas_->gameObject());
  engine::CanvasGroup* spinner = spinner_.get();
  if (spinner == nullptr) return;
  UIExtensions::SetActiveCanvasGroup(spinner, true);
  // Moves it above the layers and the blocker, which are its siblings under the canvas.
  spinner->gameObject().SetAsLastSibling();
}

void BaseUIManager::UnloadSpinner() { UIExtensions::SetActiveCanvasGroup(spinner_.get(), false); }

}  // namespace ZIDeroRor::UI
