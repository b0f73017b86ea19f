#pragma once
// EventController: the owner of the configured live events. GetEvent finds
// the first configured event of a type and class; the event flows reach every
// event through it. The events' saved windows, their once-a-second tick and
// their home icons come with the live-event framework.

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "game/features/events/base_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::Events {

class EventController : public SingletonComponent<EventController> {
 public:
  // Authored: the configured events, in the order they initialise.
  std::vector<std::unique_ptr<BaseEvent>> events;

  // Whether the build configures an event of that type.
  bool HasEvent(GameEventType type) const {
    for (const auto& event : events)
      if (event->Type() == type) return true;
    return false;
  }

  // The first configured event of that type that is a T; none (logged) when
  // the build configures no such event.
  template <class T>
  T* GetEvent(GameEventType type) const {
    for (const auto& event : events)
      if (event->Type() == type)
        if (auto* wanted = dynamic_cast<T*>(event.get())) return wanted;
    engine::Log::Error("Cannot get Event of type: " + ToString(type));
    return nullptr;
  }
};

// The home screen's holder of the icons of visible live events.
class UIEventIconController : public engine::Component {
 public:
  void Init() { inited_ = true; }
  bool IsInited() const { return inited_; }

 private:
  bool inited_ = false;
};

}  // namespace Velmora::Features::Events
