#pragma once
// EventFlowManager: loads the event-flow lists ("Config/EventFlowConfig")
// once during start-up and builds the flows from them; it also holds the
// offer actions the flows share and the game-wide GameConfig. Without the
// lists (missing, or not readable as them) its start fails, and with it the
// start-up sequence. Until its start has completed it holds no flow.

#include <memory>

#include "engine/tasks/task.hpp"
#include "game/app/after_win_flow.hpp"
#include "game/app/back_home_flow.hpp"
#include "game/app/event_flow_config.hpp"
#include "game/app/game_config.hpp"
#include "game/app/on_quit_flow.hpp"
#include "game/app/open_app_flow.hpp"
#include "game/features/events/game_event_type.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::EventFlow {

class EventFlowManager : public SingletonComponent<EventFlowManager> {
 public:
  using OfferType = Features::Offers::OfferType;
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

  // The offer's flag action: Start, Show, then ShowWithCondition when the
  // flow's condition holds; true.
  engine::Task<bool> ExecuteActionFlagOffer(EventFlowInfo info, OfferType type, bool fromInit,
                                            bool passedSpecificCondition);
  // Starts the offer when its rules allow, then waits a frame.
  engine::Task<void> HandleOffer_TryStart(OfferType type, bool fromInit);
  // Shows the offer's popup when it allows; only a shown popup is followed by
  // the 300 ms input block. True.
  engine::Task<bool> HandleOffer_TryShow(OfferType type);
  // No level race exists behind its entries: a frame, then true.
  engine::Task<bool> ExecuteActionFlagEventLevelRace(EventFlowInfo info, GameEventType type, bool passedSpecificCondition);
  // The season pass's final rewards at app open: with ShowWithCondition and
  // the condition, HandleEvent_TryShowFinalRewards; nothing is shown.
  engine::Task<bool> OpenApp_ExecuteActionFlagEventMasterPass(EventFlowInfo info, GameEventType type,
                                                             bool passedSpecificCondition);
  engine::Task<bool> HandleEvent_TryShowFinalRewards();
  // The after-win entry of the remove-ads bundle (flags ignored): when the
  // level qualifies, the bundle popup, followed by the win interstitial
  // ("popup") when the player closes it without taking the bundle; otherwise
  // the win interstitial ("PopupWin"). False.
  engine::Task<bool> OnWin_HandleOfferRemoveAdsBundle();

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
