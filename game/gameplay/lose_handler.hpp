#pragma once
// LoseHandler: shows the lose popup with the reason of a loss and carries out
// the continue the player picks: for coins, for a rewarded advertisement,
// free once per install ("FreePlayOn"), or through one of the popup's
// packages. A continue frees the board: after a lane-blocker dead end every
// basic lane blocker opens; after full slots the extra slot, else the magnet,
// acts for free. A continue is taken only while a loss waits for one, and
// only when it can free the board: otherwise the toast "Fail to continue
// game" shows, nothing is paid and the popup stays for the player to leave or
// retry. Owned by the level run.

#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "game/level/gameplay_config.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class LoseHandler {
 public:
  static constexpr const char* OUT_OF_PARKING_SLOT_MESSAGE = "Free 3 cars to continue";
  static constexpr const char* LANE_BLOCKER_DEADEND_MESSAGE = "Open all lane blockers";
  static constexpr const char* FREE_PLAY_ON = "FreePlayOn";

  explicit LoseHandler(std::shared_ptr<const GamePlayConfig> gamePlayConfig);
  ~LoseHandler();
  LoseHandler(const LoseHandler&) = delete;
  LoseHandler& operator=(const LoseHandler&) = delete;

  // Raised when a continue has freed the board; the level plays on.
  MulticastEvent<> OnContinueGame;

  engine::Task<void> Execute(LoseReason loseReason);

  void HandleContinueByCoin();
  void HandleContinueByWatchAds();
  void HandleFreeContinue();
  void HandleContinueByPurchasePackage();

  void ExecuteContinueGame();
  void ExecuteMoveCarsToBonusSlot();
  void ExecuteOpenLaneBlockers();
  bool CanUseBonusSlot() const;
  bool CanUseMagnet() const;
  // Whether a continue now would free the board.
  bool CanContinue() const;

  LoseReason LastLoseReason() const { return loseReason; }
  bool IsWaitingForContinue() const { return waitingForContinue_; }
  bool IsExecuting() const { return *executing_ > 0; }

 private:
  void OnRewardedAdWatched();
  bool TakeContinue();

  LoseReason loseReason = LoseReason::None;
  std::shared_ptr<const GamePlayConfig> gameplayConfig;
  bool waitingForContinue_ = false;
  std::shared_ptr<int> executing_ = std::make_shared<int>(0);
  // Ads answer later; a reward for a loss already continued is not a continue.
  int lossNumber_ = 0;
  int adLossNumber_ = -1;
};

}  // namespace Velmora::Gameplay
