#pragma once
// BaseScreen: a full screen of the screen layer, with optional show and hide
// sequences. Hiding one broadcasts BackHome on the event bus (the home screen
// and its icons refresh on it), once per hide: a Hide during the hide sequence
// is ignored altogether.
// BaseScrollScreen: one of the side-by-side main screens; never released (its
// layer value stays Unknow), and viewable on its own over other UI (the
// overlay pair of sequences). Its hide broadcasts nothing.

#include "engine/ui/animation.hpp"
#include "kit/ui/base_ui_element.hpp"

namespace ZIDeroRor::UI {

enum class ScrollScreenType : std::int32_t { ShopScreen = 0, CollectionScreen = 1, HomeScreen = 2, LeaderBoard = 3, WeeklyMission = 4 };

class BaseScreen : public BaseUIElement {
 public:
  engine::Handle<engine::AnimationSequencer> showSequenceController;
  engine::Handle<engine::AnimationSequencer> hideSequenceController;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void HideWithoutBroadCast();
};

class BaseScrollScreen : public BaseUIElement {
 public:
  ScrollScreenType scrollScreenType = ScrollScreenType::HomeScreen;
  engine::Handle<engine::AnimationSequencer> showSequenceController;
  engine::Handle<engine::AnimationSequencer> hideSequenceController;
  engine::Handle<engine::AnimationSequencer> showOverlaySequenceController;
  engine::Handle<engine::AnimationSequencer> hideOverlaySequenceController;

  void Show(std::any data) override;
  void Hide() override;
  virtual void OnSwitchScreen() {}
  virtual void OnBeforeShowScreen() {}
  // Viewed on its own over the other UI until its next Hide.
  virtual void ShowOverlay();
  // Switches the canvas group on without changing IsHide (while swiping).
  virtual void ShowCanvas();
  void SetBlockRaycasts(bool value);
  bool IsShowOverlay() const { return isShowOverlay_; }

 protected:
  virtual void HideOverlay();

 private:
  void EndOverlay();
  bool isShowOverlay_ = false;
};

}  // namespace ZIDeroRor::UI
