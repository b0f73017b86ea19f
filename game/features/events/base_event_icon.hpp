#pragma once
// BaseEventIcon: the base of a live event's home-screen icon. Each feature
// derives its icon and announces a new one through SpawnedIcons<Icon>, which
// its manager listens to in order to bind the icon to its data. Bindings are
// undone by the handlers the manager stored in the icon, which the icon runs
// when it goes.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::Events {

// Undoes one binding of a view to a manager.
using CustomEventHandler = std::function<void()>;

class BaseEventIcon : public engine::Component {
 public:
  bool isEventActive = false;
  bool isInited = false;
  // Set once the popup or screen the icon opened has loaded (the feature
  // tutorials wait for it).
  bool IsLoadedPopup = false;
  engine::Handle<engine::Button> ClickOpenButton;
  engine::Transform* MiddleTF = nullptr;  // a transform of the icon itself

  virtual void SetActive(bool value) { gameObject().SetActive(value); }
  // The first showing of the icon's data, once its manager has bound it.
  virtual void Init() { isInited = true; }
  // The icon was tapped.
  virtual void OnClickIcon() {}

  // What undoes the manager's bindings; run when the icon goes.
  void AddUnbinding(CustomEventHandler unbind) { unbindings_.push_back(std::move(unbind)); }

  // An unset open button becomes the first button among the children
  // (inactive ones included), an unset centre the child named "Middle".
  void FillUnsetParts();

 protected:
  void OnDestroy() override;
  // The icon's badge, from the data its manager hands it.
  virtual void UpdateNotify() {}

 private:
  std::vector<CustomEventHandler> unbindings_;
};

// The icons of one feature's class that are alive, and the event that
// announces each new one. Bind runs `bind` for every living icon and then for
// each one spawned later, so a manager that starts after its icon was made
// still binds it; the id it gives removes the listener.
template <class Icon>
class SpawnedIcons {
 public:
  static inline MulticastEvent<Icon*> OnIconSpawned;

  static void Spawned(Icon* icon) {
    Living().push_back(engine::Handle<Icon>(icon));
    OnIconSpawned.Invoke(icon);
  }
  static typename MulticastEvent<Icon*>::HandlerId Bind(std::function<void(Icon*)> bind) {
    for (const engine::Handle<Icon>& icon : LivingNow())
      if (Icon* alive = icon.get()) bind(alive);
    return OnIconSpawned.Add(std::move(bind));
  }

 private:
  static std::vector<engine::Handle<Icon>>& Living() {
    static std::vector<engine::Handle<Icon>> living;
    return living;
  }
  static std::vector<engine::Handle<Icon>> LivingNow() {
    std::erase_if(Living(), [](const engine::Handle<Icon>& icon) { return icon.get() == nullptr; });
    return Living();
  }
};

}  // namespace Velmora::Features::Events
