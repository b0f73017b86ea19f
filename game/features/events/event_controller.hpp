#pragma once
// EventController: the owner of the configured live events. At start-up it
// loads the shared UserEvent record, initialises the events in list order,
// then wires each: its visible-window callbacks show and hide its home icon
// through the registered icon controller, and it is ticked once a second
// (once more while an active window it opened during the run lasts, as each
// start-active adds a subscription and each end-active removes one). The
// event flows reach every event through GetEvent. A destroyed controller
// leaves no handler behind.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "game/features/events/base_event.hpp"
#include "game/features/events/user_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/core/type_name.hpp"

namespace Velmora::Features::Events {

class UIEventIconController;

class EventController : public SingletonComponent<EventController> {
 public:
  // Authored: the configured events, in the order they initialise; an entry
  // may be empty.
  std::vector<std::unique_ptr<BaseEvent>> events;

  // Whether the build configures an event of that type.
  bool HasEvent(GameEventType type) const { return FirstOfType(type) != nullptr; }

  // The first configured event of that type, as a T; none when there is no
  // such event (logged) or it is of another class (logged).
  template <class T>
  T* GetEvent(GameEventType type) const {
    BaseEvent* event = FirstOfType(type);
    if (event == nullptr) {
      engine::Log::Error("Cannot get Event of type: " + ToString(type));
      return nullptr;
    }
    auto* wanted = dynamic_cast<T*>(event);
    if (wanted == nullptr)
      engine::Log::Error("The Event of type " + ToString(type) + " is not a " + TypeName<T>::Get());
    return wanted;
  }

  // Shows or hides the icon of the first event of that type (no event or no
  // icon controller: nothing).
  void ForceSetVisible(GameEventType type, bool visible);
  // Clears the type's saved windows in memory; the record is not saved here.
  void ResetEventTimeData(GameEventType type) { userEvent_->ResetEventTimeData(type); }

  void InitUIEventIconController(UIEventIconController* controller);
  UIEventIconController* GetUIEventIconController() const;
  const std::shared_ptr<UserEvent>& User() const { return userEvent_; }

  // The handlers wired to every event.
  void OnEventStartVisible(BaseEvent* event);
  void OnEventEndVisible(BaseEvent* event);
  void OnEventStartActive(BaseEvent* event);
  void OnEventEndActive(BaseEvent* event);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  BaseEvent* FirstOfType(GameEventType type) const;

  // What the controller added to one event, so it can take all of it back.
  struct Wiring {
    BaseEvent* event = nullptr;
    MulticastEvent<BaseEvent*>::HandlerId startVisible = 0, endVisible = 0, startActive = 0, deactive = 0;
    std::vector<MulticastEvent<>::HandlerId> ticks;
  };
  Wiring* WiringOf(BaseEvent* event);
  void Wire(BaseEvent& event);
  void AddTick(Wiring& wiring);

  std::shared_ptr<UserEvent> userEvent_ = std::make_shared<UserEvent>();
  engine::Handle<UIEventIconController> iconController_;
  std::vector<Wiring> wirings_;
};

}  // namespace Velmora::Features::Events
