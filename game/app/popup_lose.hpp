#pragma once
// PopupLose: the popup of a lost level. Its continue buttons (for coins, for
// a rewarded ad, or once per install for free) raise static events that the
// level run's lose handler carries out; the handler also shows it, the first
// time through the UI manager and later directly. Its close button gives the
// level up: the lose-progress row first warns, one press per event at stake;
// then a life is lost, the warned progress is given up and the quit popup
// follows. Data: PopupLoseData.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/animation.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/iap_lose_controller.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

using Gameplay::PopupLoseData;

class PopupLose : public ZIDeroRor::UI::BasePopup {
 public:
  // The level run hears these (it names no popup).
  static inline MulticastEvent<>& OnClickPlayOnByWatchAdCallback = Gameplay::LoseContinueButtons::OnClickPlayOnByWatchAd;
  static inline MulticastEvent<>& OnClickPlayOnByCoinCallback = Gameplay::LoseContinueButtons::OnClickPlayOnByCoin;
  static inline MulticastEvent<>& OnClickFreeContinueCallback = Gameplay::LoseContinueButtons::OnClickFreeContinue;

  // Authored (set by the template); the configuration defaults to the level
  // run's.
  std::shared_ptr<const Gameplay::GamePlayConfig> gamePlayConfig;
  engine::Text* coinText = nullptr;
  engine::Text* messageText = nullptr;
  IAPLoseController* iAPLoseController = nullptr;
  engine::Animator* outOfSpaceAnimator = nullptr;
  engine::Animator* outOfMoveAnimator = nullptr;
  engine::GameObject* costButtons = nullptr;
  engine::GameObject* freeButton = nullptr;
  engine::Image* titleImage = nullptr;
  std::string textOutOfMoveSprite = "title_out_of_move";
  std::string textOutOfSpaceSprite = "title_out_of_space";
  // Authored: the row's panels, one per feature at stake, in the row's order.
  UI::LoseProgressPanels losePanels;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  // The buttons; each starts with the click feedback.
  void OnClickCloseButton();
  void OnClickPlayOnByWatchAds();
  void OnClickPlayOnByCoins();
  void OnClickFreeContinue();

  const std::optional<PopupLoseData>& Shown() const { return shown_; }
  bool ShowsFreeContinue() const { return shown_ && shown_->IsFreeContinue; }
  engine::Animator* CurrentAnimator() const { return currentAnimator; }

 private:
  void UpdateUI(const PopupLoseData& data);
  void OnClickPlayOn();

  UI::Header::GameHeaderSettings headerSettings;
  engine::Animator* currentAnimator = nullptr;
  std::optional<PopupLoseData> shown_;
};

}  // namespace Velmora::App
