#pragma once
// MenuBar: the bottom bar of tabs under the scroll screens, owned by the UI
// manager (which calls Init once, before the strip is spawned). Select moves
// the highlight panel under a tab over 0.2 s with the click feedback; the very
// first selection is silent and leaves the panel where the template put it.
// The panel grows by the home-screen banner's height; until the player owns
// remove-ads it follows banner height broadcasts, and after the purchase it
// stops once a recomputation finds no banner (so no gap is left whichever of
// the bar and the ads service heard the purchase first).
// The game's features answer through Features (installed by the game layer;
// without them the collection is unlocked and the leagues have no manager).
// Tabs are the bar's children; the bar unregisters from the bus when destroyed.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/ui/menu_bar_item.hpp"

namespace ZIDeroRor::UI {

class MenuBar : public engine::Component {
 public:
  // What the tabs ask of the game's features.
  struct Features {
    std::function<int()> collectionUnlockLevel;
    // The leagues: none when there is no leagues manager.
    std::function<bool()> leaguesConfigActive;
    std::function<bool()> leaguesUnlocked;
    std::function<int()> leaguesUnlockLevel;
    std::function<void()> showLeaderBoard;
    std::function<void()> showLeaguesUnlockPopup;
  };
  static inline Features features;

  MenuBarItem* CurrentItem = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::RectTransform* menuBarPanel = nullptr;
  engine::RectTransform* selectedPanel = nullptr;
  std::vector<MenuBarItem*> menuBarItems;
  engine::Vector2 menuBarSizeDefault{};

  void Init();
  virtual void Show();
  virtual void Hide();
  // True when the tab of `type` was already selected.
  virtual bool Select(ScrollScreenType type);
  float Height() const;
  MenuBarItem* GetMenuBarItem(ScrollScreenType type) const;
  void CheckUnlockFeatures();

  void OnClickShop();
  void OnClickHome();
  void OnClickCollection();
  void OnClickLeaderBoard();
  void OnClickLeague();

 protected:
  void OnDestroy() override;

 private:
  void SetBannerRoom();
  void OnBannerHeight(float height);
  void OnPurchaseRemoveAds();
  engine::Task<void> RecomputeNextFrame();
  engine::Task<void> SetUpSelectedPanel();
  void StopBannerListening();

  bool bannerListening_ = false;
  bool removeAdsBought_ = false;
  bool unlockListening_ = false;
};

}  // namespace ZIDeroRor::UI
