#pragma once
// The app's popups and screens that the level run shows. Each is the class in
// its final place with what the level run relies on; the rewards the win
// popup pays and the lose popup's packages come with the app's own screens.
// The UI manager makes them from the templates RegisterTemplates registers:
// object trees with the named children and buttons a player sees
// (ContinueButton; FreeContinueButton, PlayOnByCoinButton,
// PlayOnByWatchAdButton and the Message text).

#include <optional>
#include <string>

#include "game/app/popup_settings.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "game/gameplay/lose_reason.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/notify_message.hpp"

namespace Velmora::App {

struct PopupWinData {
  // The continue button starts the next level at once instead of going home.
  bool IsContinueNextLevel = false;
};

class PopupWin : public ZIDeroRor::UI::BasePopup {
 public:
  void Show(std::any data) override;
  // The continue button: hides the popup once its show has played.
  void ClickContinue();
  // The data of the last show, when it was a PopupWinData.
  const std::optional<PopupWinData>& Shown() const { return shown_; }

 private:
  std::optional<PopupWinData> shown_;
};

struct PopupLoseData {
  Gameplay::LoseReason LoseReason = Gameplay::LoseReason::None;
  std::string Message;
  bool IsFreeContinue = false;

  PopupLoseData(Gameplay::LoseReason loseReason, std::string message, bool isFreeContinue)
      : LoseReason(loseReason), Message(std::move(message)), IsFreeContinue(isFreeContinue) {}
};

class PopupLose : public ZIDeroRor::UI::BasePopup {
 public:
  // Raised when the button is tapped (after a light haptic).
  static inline MulticastEvent<> OnClickPlayOnByCoinCallback;
  static inline MulticastEvent<> OnClickPlayOnByWatchAdCallback;
  static inline MulticastEvent<> OnClickFreeContinueCallback;

  // Shows the reason's message and either the free continue button or the
  // coin and advertisement buttons.
  void Show(std::any data) override;

  // The buttons; each starts with the click feedback.
  void ClickPlayOnByCoin();
  void ClickPlayOnByWatchAd();
  void ClickFreeContinue();

  const std::optional<PopupLoseData>& Shown() const { return shown_; }
  bool ShowsFreeContinue() const { return shown_ && shown_->IsFreeContinue; }

 protected:
  void RegisterButtons() override;

 private:
  std::optional<PopupLoseData> shown_;
};

// The shop scroll screen, opened over a level when the player lacks coins.
class ScrollScreenShop : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  ScrollScreenShop() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::ShopScreen; }
};
// The in-game screen, shown while a level runs.
class ScreenInGame : public ZIDeroRor::UI::BaseScreen {};

// Registers the template of each class above and of the toast; a show of a
// class without one fails.
void RegisterTemplates();

}  // namespace Velmora::App
