#pragma once
// LevelScreens: the app's screens and popups as the level run shows them
// (the in-game screen, home, the lose and win popups, the shop over a level;
// a level tutorial hides the in-game screen and shows it again).
// The level run names none of their classes, so it stays below the app: the
// app installs its screens before it builds "GamePlay", and so does a test or
// a command that plays levels with the app's screens. With none installed a
// level still plays; nothing is shown.

#include <functional>
#include <string>
#include <utility>

#include "engine/tasks/task.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

// What the lose popup shows.
struct PopupLoseData {
  Gameplay::LoseReason LoseReason = Gameplay::LoseReason::None;
  std::string Message;
  bool IsFreeContinue = false;

  PopupLoseData(Gameplay::LoseReason loseReason, std::string message, bool isFreeContinue)
      : LoseReason(loseReason), Message(std::move(message)), IsFreeContinue(isFreeContinue) {}
};

// What the win popup shows.
struct PopupWinData {
  // The continue button starts the next level at once instead of going home.
  bool IsContinueNextLevel = false;
  // The coins the win paid in the commit of the level's advance; the popup
  // tells of them (its count and flight) and pays nothing itself.
  int CoinsPaid = 0;
};

// The lose popup's continue buttons, as the level run hears them.
struct LoseContinueButtons {
  static inline MulticastEvent<> OnClickPlayOnByWatchAd;
  static inline MulticastEvent<> OnClickPlayOnByCoin;
  static inline MulticastEvent<> OnClickFreeContinue;
};

class LevelScreens {
 public:
  virtual ~LevelScreens() = default;

  // The templates of the screens, before the scene's UI manager makes one.
  virtual void RegisterTemplates() = 0;
  // The in-game screen, as a level starts.
  virtual void ShowInGame() = 0;
  // Hides it while a tutorial guides the first tap.
  virtual void HideInGame() = 0;
  // Shows the home screen and hides the in-game screen; `left` hears true
  // once that screen has hidden, or false at once when it was not showing.
  virtual void LeaveToHome(std::function<void(bool fromInGameScreen)> left) = 0;
  // Shows the lose popup with `data` (the one still up, if any); completes
  // once it shows.
  virtual engine::Task<void> ShowLose(PopupLoseData data) = 0;
  virtual void HideLose() = 0;
  // The shop over the level (the player lacks coins).
  virtual void OpenShop() = 0;
  virtual void ShowWin(PopupWinData data) = 0;

  // The installed screens, or null.
  static LevelScreens* Installed() { return installed_; }
  static void Install(LevelScreens* screens) { installed_ = screens; }

 private:
  static inline LevelScreens* installed_ = nullptr;
};

}  // namespace Velmora::Gameplay
