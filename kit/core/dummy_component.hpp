#pragma once
// DummyComponent: forwards the engine's per-frame, first-frame and destruction
// calls to actions, for plain objects (timers) that need a frame of their own.

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::QDUtilities {

class DummyComponent : public engine::Component {
 public:
  MulticastEvent<> OnUpdate;
  MulticastEvent<> OnStart;
  MulticastEvent<> OnDestroyObject;

 protected:
  void Update() override { OnUpdate.Invoke(); }
  void Start() override { OnStart.Invoke(); }
  void OnDestroy() override { OnDestroyObject.Invoke(); }
};

}  // namespace ZIDeroRor::QDUtilities
