#pragma once
// PopupWin: the popup that ends every won level. It pays the coins the
// level's difficulty is worth as it shows (once per win, however often it is
// shown), flies coin icons to the header a second later, offers to double
// the coins for a rewarded ad from a configured level on, and leads into the
// next level (after won levels 1 and 2, under the soft-loading screen) or
// home. Continue pressed while the coins fly goes on once they have landed;
// the double-coins button takes no tap until then, and its claim runs once,
// one ad at a time. Hiding a shown popup starts the after-win flow
// and, from won level 3 on, the back-home flow, beside the level change.
// The features' extras (the piggy bank's icon) are told as it shows.
// When it runs, the player's current level is already the one after the won
// level.

#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/game_config.hpp"
#include "game/features/win_popup_extra.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

using Gameplay::PopupWinData;

class PopupWin : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr int kCoinIcons = 10;
  static constexpr int kDoubleCoinIcons = 20;
  // The id of the continue button's entrance.
  static constexpr const char* kContinueButtonTween = "ActiveContinueButton";

  // Authored (set by the template); left unset, Init takes the shipped game
  // configuration: the shared instance the remote values overwrite.
  std::shared_ptr<const ::Velmora::Tutorial::GameConfig> gameConfig;
  // The celebration: on and playing while the popup shows, put away when it
  // hides.
  std::vector<engine::ParticleSystem*> particles;
  engine::Text* winCoinsRewardText = nullptr;
  engine::RectTransform* CoinRewardTF = nullptr;
  engine::RectTransform* continueBtn = nullptr;
  engine::GameObject* claimAdsBtn = nullptr;
  std::vector<Features::WinPopupExtra*> extras;  // the features', in the feature list's order
  std::vector<engine::GameObject*> carDifficult;  // Normal, Hard, SuperHard

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickContinueButton();
  void OnClickX2Button();

  int CoinCollect() const { return coinCollect; }
  bool IsContinueToTheNextLevel() const { return isContinueToTheNextLevel; }
  // The coins have landed: continue goes on at once and the double-coins
  // claim is taken.
  bool IsCoinFlightLanded() const { return coinFlightLanded_; }

 protected:
  void OnDestroy() override;

 private:
  // Shows the level's difficulty and tells of the coins its win paid.
  void UpdateUIDifficult(int coinsPaid);
  void SetParticles(bool on);
  engine::Task<void> FlyCoins(int icons);
  engine::Task<void> RunCoinFlight();
  engine::Task<void> ActiveContinueButton(bool isShowClaimX2);
  void SetClaimX2Interactable(bool value);
  void Continue();
  engine::Task<void> ContinueNextLevel();
  engine::Task<void> ClaimX2();
  void BackToHome();
  int CurrentLevel() const;

  UI::Header::GameHeaderSettings headerSettings;
  bool isContinueToTheNextLevel = false;
  int coinCollect = 0;
  // A win not paid yet; set again by every win of the level run.
  bool winUnpaid_ = true;
  bool coinFlightLanded_ = false;
  bool continuePressed_ = false;  // during the coin flight
  bool leaving_ = false;  // continue or the claim has begun this show
  bool flowsPending_ = false;  // shown, and its hide has not run the flows yet
  MulticastEvent<>::HandlerId winListener_ = 0;
};

}  // namespace Velmora::App
