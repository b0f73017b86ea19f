#pragma once
// MasterPassIcon: the season pass's event icon on the home screen: the
// season's countdown ("End" once it is over) and a badge with the number of
// rewards to claim ("1" while the season's first-time tutorial has not run).
// A tap opens the season screen when the manager exists. A tutorial step can
// lift it above its dimmer.

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "kit/ui/highlight_view.hpp"

namespace Velmora::Features::Events {
class ITimerProvider;
}

namespace Velmora::Features::MasterPass {

class MasterPassManager;

class MasterPassIcon : public Events::BaseEventIcon, public ZIDeroRor::UI::Highlightable {
 public:
  // Authored.
  engine::Text* timerText = nullptr;
  engine::GameObject* badge = nullptr;
  engine::Text* badgeText = nullptr;

  void BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider);
  void OnUpdatedRemainingRewardsToClaim_ShowNotify(int count);
  void OnProgressUpdated_UpdateProgress(int current, int max, int rank);
  void UpdateTimer();
  void OnClickIcon() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateNotify() override;
  engine::GameObject* HighlightOwner() override { return &gameObject(); }

 private:
  engine::Task<void> OpenScreen();

  const Events::ITimerProvider* timeProvider_ = nullptr;
  Events::CustomEventHandler UnsubscribeEventHandler;
  bool announced_ = false;
};

}  // namespace Velmora::Features::MasterPass
