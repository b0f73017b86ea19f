#pragma once
// PopupRoadRaceGame: the race's main popup: the cards on the stones, the
// player's stones, the racers still in, the prize pool and the time left.
// Each showing joins a race not joined yet (its roster built, the rules
// opened), replays the cards' moves since the last showing, and pays a
// finished race's prize before the reward popup opens; a failed race is shown
// once with its own panel (tap to continue, after 2 s). Closing (or the
// reward's claim) completes the show step that waits on it.
// The chest at the finish pulses while the popup is up, sparkles, and shows
// the prize pool in a bubble on a tap; the player's card jumps onto it when
// the race is won.
// Template children: Cards (the card per roster entry and the chest),
// LevelCount, PlayerCount, PrizeCoin, Timer, CloseButton, TapContinueButton,
// RulesButton, LosePanel.

#include <any>
#include <optional>

#include "engine/tasks/completion_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/road_race/player_card_progress_animation.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/bubble_preview.hpp"
#include "kit/ui/pulse_scale_animator.hpp"
#include "game/ui/popup_view_model_base.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceManager;
class RoadRaceTimeBasedEvent;

// What the show step waits on; none when opened from the icon.
struct PopupRoadRaceGameData {
  std::optional<engine::CompletionSource<void>> CompletionSource;
};

class PopupRoadRaceGame : public ZIDeroRor::UI::SimpleMVVM::PopupViewModelBase {
 public:
  PlayerCardProgressAnimation* playerCardProgressAnimation = nullptr;
  PlayerJumpToClaimRewardAnimation* playerJumpToClaimRewardAnimation = nullptr;
  ZIDeroRor::UI::PulseScaleAnimator* pulseScaleAnimator = nullptr;
  ZIDeroRor::UI::SideBubblePreview* sideBubblePreview = nullptr;
  const ZIDeroRor::Data::ItemSO* itemSo = nullptr;
  engine::ParticleSystem* uiSparkleChest = nullptr;
  engine::Text* timerTxt = nullptr;
  engine::Text* txtLevelCount = nullptr;
  engine::Text* txtPlayerCount = nullptr;
  engine::Text* txtPrizeCoin = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Button* tapContinueBtn = nullptr;
  engine::Button* tutorialBtn = nullptr;
  engine::GameObject* losePanel = nullptr;

  void Show(std::any data) override;
  void Hide() override;
  // Close and tap-to-continue: hide, then the waiting show step goes on.
  void OnClickClose();
  void OnClickTutorial();
  // A tap on the chest: the prize pool in its bubble.
  void OnClickChest();
  // The reward's claim closes the race the same way.
  void CloseAndComplete();
  // A showing's setup, progress or failure has run to its end.
  bool IsSettled() const { return settled_; }

 protected:
  void OnExecuteClosePopupCommand() override { OnClickClose(); }

 private:
  engine::Task<void> Setup(int showing);
  engine::Task<void> UpdateProgress(int showing);
  engine::Task<void> SetupFailedChallenge(int showing);
  engine::Task<void> UnblockContinueLater(int showing);
  void SetProgress();
  void SetUpLoseGame(bool isLose, bool block);
  void SetPlaySparkle(bool isPlay);
  void UpdateTimer();

  std::optional<engine::CompletionSource<void>> completion_;
  int showing_ = 0;
  bool settled_ = false;
};

}  // namespace Velmora::Features::RoadRace
