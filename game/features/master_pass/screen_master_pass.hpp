#pragma once
// ScreenMasterPass: the season pass's full screen: the season's countdown,
// the progress of the current rank, the reward track, claim-all (shown while
// something is claimable), the gold pass button (gone once the tier is
// active), info and close. It holds no season data: the manager binds it as
// it is made. Each show scrolls the track to the current rank and fills the
// rows completed since. The first show of a first-time season runs the
// preview, then the explanation, then completes the first rank; the next
// free claim points the tutorial hand at the first row's premium reward.

#include <any>
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/button.hpp"
#include "game/features/events/base_event_icon.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"
#include "kit/ui/base_screen.hpp"

namespace Velmora::Features::Events {
class ITimerProvider;
}

namespace Velmora::Features::MasterPass {

class IClaimMasterPassItemProvider;
class MasterPassManager;
class ScrollerController;

class ScreenMasterPassProgressUI : public engine::Component {
 public:
  float MaxProgressWidth = 600;
  engine::RectTransform* progressFillRT = nullptr;
  engine::Text* progressTxt = nullptr;
  engine::Text* rankTxt = nullptr;

  void OnProgressUpdated_UpdateProgress(int current, int max, int rank);
};

class ScreenMasterPass : public ZIDeroRor::UI::BaseScreen {
 public:
  static inline MulticastEvent<ScreenMasterPass*> OnScreenSpawned;
  static inline MulticastEvent<> OnScreenShow;

  // Authored.
  ScrollerController* scrollController = nullptr;
  ScreenMasterPassProgressUI* progressUI = nullptr;
  engine::Text* timerTxt = nullptr;
  engine::GameObject* claimAllBtnGO = nullptr;
  engine::GameObject* premiumPassBtnGO = nullptr;
  engine::Button* closeBtn = nullptr;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider);

  void OnClickClose();
  void OnClickTutorial();
  void OnClickClaimAll();
  void OnClickActivateGoldPass();
  void OnNotifyAvailableRewardsCount_ToggleClaimAllBtn(int count);
  void OnPremiumPassActivated_HidePremiumPassBtn();
  void DoSecondPhaseFirstTimeTutorial(int rank, std::vector<ZIDeroRor::Data::Item> rewards);
  void UpdateTimer();
  void ScrollToCurrentRankAndReloadDataWithAnimation();
  engine::Task<void> ScrollToFooterAndReloadData();
  void EnableScrollView();
  void DisableScrollView();
  // Runs the tutorial's pending clean-ups once.
  void RunTutorialCleanUps();
  bool HasTutorialCleanUps() const { return !TutorialDisposeHandler.empty(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> DoFirstPhaseFirstTimeTutorialFlow(engine::Handle<MasterPassManager> manager);
  engine::Task<void> ShowTutorialHand();

  UI::Header::GameHeaderSettings headerSettings;
  const Events::ITimerProvider* timerProvider = nullptr;
  IClaimMasterPassItemProvider* passItemClaimer = nullptr;
  MasterPassManager* manager_ = nullptr;
  Events::CustomEventHandler DisposeHandler;
  std::vector<Events::CustomEventHandler> TutorialDisposeHandler;
  bool shouldShowAds = true;
  bool shouldNotShowAds = false;
  bool ticking_ = false;
  MulticastEvent<>::HandlerId showHandler_ = 0;
  MulticastEvent<>::HandlerId hideHandler_ = 0;
};

}  // namespace Velmora::Features::MasterPass
