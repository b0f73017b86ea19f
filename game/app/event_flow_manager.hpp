#pragma once
// EventFlowManager: loads the event-flow lists ("Config/EventFlowConfig")
// once during start-up and builds the flows from them; it also holds the
// game-wide GameConfig and the level race's placeholder entry. Without the
// lists (missing, or not readable as them) its start fails, and with it the
// start-up sequence. Until its start has completed it holds no flow.

#include <memory>

#include "engine/tasks/task.hpp"
#include "game/app/after_win_flow.hpp"
#include "game/app/back_home_flow.hpp"
#include "game/app/event_flow_config.hpp"
#include "game/app/on_quit_flow.hpp"
#include "game/app/open_app_flow.hpp"
#include "game/features/events/game_event_type.hpp"
#include "game/level/game_config.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::EventFlow {

class EventFlowManager : public SingletonComponent<EventFlowManager> {
 public:
  using GameEventType = Features::Events::GameEventType;

  // The game-wide settings, the shared instance the win popup reads too (the
  // remote "game_config" overwrites them).
  std::shared_ptr<Tutorial::GameConfig> gameConfig = ShippedConfig<Tutorial::GameConfig>();

  // The flows; none before the manager has started.
  ::OpenAppFlow* OpenAppFlow() const { return openAppFlow_.get(); }
  ::OnWinFlow* OnWinFlow() const { return onWinFlow_.get(); }
  ::OnQuitFlow* OnQuitFlow() const { return onQuitFlow_.get(); }
  ::BackHomeFlow* BackHomeFlow() const { return backHomeFlow_.get(); }
  const Tutorial::GameConfig& GameConfig() const { return *gameConfig; }
  // Whether the way home would offer something now: an entry of the
  // back-home list whose condition holds, taken in order. False for an empty
  // list and before the start.
  bool ShouldGoBackHome() const;

  // No level race exists behind its entries: a frame, then true.
  engine::Task<bool> ExecuteActionFlagEventLevelRace(EventFlowInfo info, GameEventType type, bool passedSpecificCondition);

 protected:
  engine::Task<void> OnInited() override;

 private:
  std::shared_ptr<const EventFlowConfig> config_;
  std::unique_ptr<::OpenAppFlow> openAppFlow_;
  std::unique_ptr<::OnQuitFlow> onQuitFlow_;
  std::unique_ptr<::BackHomeFlow> backHomeFlow_;
  std::unique_ptr<::OnWinFlow> onWinFlow_;
};

}  // namespace Velmora::EventFlow
