#pragma once
// LuckySpinIcon: the wheel's home icon. Its badge shows while today's free
// spin is left (updated when the manager binds it and at each BackHome); a
// tap opens the wheel's popup when the manager exists. The event icons make
// it; the manager binds it when it announces its creation. A tutorial step
// can lift it above its dimmer.

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/highlight_view.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager;

class LuckySpinIcon : public Events::BaseEventIcon, public ZIDeroRor::UI::Highlightable {
 public:
  static inline MulticastEvent<LuckySpinIcon*> OnIconSpawned;

  // Authored.
  engine::GameObject* notifierGO = nullptr;
  engine::Text* progressTxt = nullptr;

  void BindDependencies(LuckySpinManager* manager);
  void Init() override;
  void UpdateNotify() override;
  void OnClickIcon() override;
  // Nothing raises it: the progress keeps its authored look.
  void OnProgressUpdated_UpdateProgress(int current, int max);

 protected:
  void Start() override;
  engine::GameObject* HighlightOwner() override { return &gameObject(); }
  void OnDestroy() override;

 private:
  std::function<void()> unsubscribe_;
  bool announced_ = false;
  bool listening_ = false;
};

}  // namespace Velmora::Features::LuckySpin
