#pragma once
// UIEventIconController: the home screen's icons of the live events, in a
// left and a right column. An event's icon is made from its template the
// first time it is to show (under the column of its alignment, at its index
// among the icons there), kept by event type, and from then on only shown and
// hidden. Init (after EventController's start-up) registers the controller
// and shows the icons of the events visible at that moment.

#include <map>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "game/features/events/base_event.hpp"

namespace Velmora::Features::Events {

class UIEventIconController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> LeftHolder;
  engine::Handle<engine::GameObject> RightHolder;

  void Init();
  bool IsInited() const { return inited_; }

  void SetActiveIcon(BaseEvent* event, bool value);
  BaseEventIcon* GetEventIcon(GameEventType type) const;
  engine::Transform* GetEventIconTF(GameEventType type) const;

 private:
  std::map<GameEventType, engine::Handle<BaseEventIcon>> eventIcons_;
  bool inited_ = false;
};

}  // namespace Velmora::Features::Events
