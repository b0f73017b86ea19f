#pragma once
// BannerAdContainer: the strip at the bottom of the UI that keeps room for the
// banner and carries a close button opening the remove-ads offer. Init (at the
// UI's start-up) destroys the strip for a player holding remove-ads. Otherwise
// the holder is as high as the banner plus the bottom safe area, measured at
// Init and again at every banner height announcement; the strip is active
// exactly while the banner is asked to show and has loaded an ad (checked at
// Init, at every show or hide of the banner and every height announcement);
// entering and leaving a level show the close button only when the banner
// has loaded an ad. When remove-ads is granted the strip stops listening and
// destroys itself one frame later. Made hidden: nothing shows before Init.
// The level events and the offer popup belong to the game: ConnectGameEvents
// (before Init) and showRemoveAdsOffer.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::UI {

class BannerAdContainer : public engine::Component {
 public:
  engine::Button* closeButton = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::RectTransform* holderRectTransform = nullptr;
  engine::GameObject* closeButtonHolder = nullptr;
  // Shows the remove-ads bundle offer; none: the click is only logged.
  std::function<void()> showRemoveAdsOffer;

  // The authored strip under parent: stretched along the bottom edge, its
  // group, the banner's room and the close button in its holder.
  static BannerAdContainer* Create(engine::GameObject* parent);

  // The level run's entry and exit (events of owner), heard from Init on
  // while owner lives.
  void ConnectGameEvents(engine::Component& owner, MulticastEvent<>& onEnterGame, MulticastEvent<>& onLeaveGame);
  void Init();
  // The announced height is not used: the holder asks the ads manager.
  void UpdateContainerSize(float announcedHeight);
  void ToggleBannerAds(bool value);
  void OnEnterGame();
  void OnLeaveGame();
  void HandleCloseButton();
  void OnRemoveAdsGranted();
  // The canvas group on or off.
  void SetActive(bool value);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> RemoveNextFrame();
  void ShowCloseButtonIfBannerLoaded();
  void StopListening();

  engine::Handle<engine::Component> gameEventsOwner_;
  MulticastEvent<>* onEnterGame_ = nullptr;
  MulticastEvent<>* onLeaveGame_ = nullptr;
  MulticastEvent<>::HandlerId enterHandler_ = 0;
  MulticastEvent<>::HandlerId leaveHandler_ = 0;
  MulticastEvent<bool>::HandlerId toggledHandler_ = 0;
  bool listening_ = false;
};

}  // namespace ZIDeroRor::UI
