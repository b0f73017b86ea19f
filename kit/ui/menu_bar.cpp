/*
 * Runs the tab bar: taps arrive in the OnClick methods, which check feature gates, move the
 * highlight through Select and then open a strip screen or call a feature callback. The bus feeds
 * the rest: banner and purchase broadcasts resize the panel, and unlock checks are passed on to
 * the tabs as UnlockFeature. Init has to run first, since it stores the panel's base size and
 * registers the listeners that OnDestroy takes off again.
 */
#include "kit/ui/menu_bar.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {
namespace {

constexpr float kPanelSlideSeconds = 0.2f;
constexpr float kRoomAboveBar = 66;

void ClickFeedback() { UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

Data::UserDataManager* Users() {
  return Data::UserDataManager::HasInstance() ? Data::UserDataManager::Instance() : nullptr;
}

int CurrentLevel() {
  Data::UserDataManager* users = Users();
  return users != nullptr ? users->CurrentLevel() : 0;
}

void Toast(const std::string& text) {
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowNotify<NotifyMessage>(text).Forget();
}

// A tab that changes the selection swipes to its screen with the tab lit. A
// strip without that screen refuses the tap before the highlight moves.
void SwipeTo(MenuBar& bar, ScrollScreenType type, const char* screen) {
  BaseUIManager* ui = BaseUIManager::Existing();
  // Until the strip is loaded, a missing screen cannot be told from one not there yet, so the tap
  // goes on.
  if (ui != nullptr && ui->IsScrollScreensLoaded()) {
    const BaseUIManager::Registry& strip = ui->Elements(UIType::ScrollScreen);
    if (const auto found = strip.find(screen); found == strip.end() || !found->second) {
      engine::Log::Error(std::string("[MenuBar] No scroll screen ") + screen + " for its tab");
      return;
    }
  }
  if (bar.Select(type)) return;
  ClickFeedback();
  if (ui != nullptr) ui->ShowScrollScreen(screen, {}, true);
}

}  // namespace

void MenuBar::Init() {
  // The size before any banner. Banner heights are added to this stored value, so repeated
  // recomputation never accumulates.
  if (menuBarPanel != nullptr) menuBarSizeDefault = menuBarPanel->sizeDelta;
  // Tabs register for UnlockFeature here, so this must come before CheckUnlockFeatures below,
  // whose broadcast opens the ones already earned.
  for (MenuBarItem* item : menuBarItems) item->Init();
  SetUpSelectedPanel().Forget();
  SetBannerRoom();
  auto& bus = ListenerManager::Instance();
  if (Data::UserDataManager* users = Users(); users == nullptr || !users->IsRemoveAds()) {
    bus.Register(ListenType::UpdateBannerViewHeight, Listener(this, &MenuBar::OnBannerHeight));
    bus.Register(ListenType::PurchaseRemoveAds, Listener(this, &MenuBar::OnPurchaseRemoveAds));
    bannerListening_ = true;
  }
  bus.Register(ListenType::CheckUnlockFeature, Listener(this, &MenuBar::CheckUnlockFeatures));
  unlockListening_ = true;
  CheckUnlockFeatures();
}

engine::Task<void> MenuBar::SetUpSelectedPanel() {
  co_await engine::Yield();
  // An empty tab list leaves before the division below. A bar 1000 wide with five tabs gives a
  // panel 200 wide.
  if (selectedPanel == nullptr || menuBarItems.empty()) co_return;
  selectedPanel->gameObject().SetActive(true);
  const engine::RectTransform* own = gameObject().rectTransform();
  const float width = own != nullptr ? own->sizeDelta.x : 0;
  selectedPanel->sizeDelta = {width / static_cast<float>(menuBarItems.size()), selectedPanel->sizeDelta.y};
}

void MenuBar::SetBannerRoom() {
  const float banner = BannerRoom::HomeScreen();
  if (menuBarPanel != nullptr) menuBarPanel->sizeDelta = {menuBarSizeDefault.x, menuBarSizeDefault.y + banner};
  // With the purchase made but a banner still reported, the listeners stay, and a later height
  // broadcast gets here again to finish.
  if (removeAdsBought_ && banner <= 0) StopBannerListening();
}

void MenuBar::OnBannerHeight(float) { SetBannerRoom(); }

void MenuBar::OnPurchaseRemoveAds() {
  removeAdsBought_ = true;
  RecomputeNextFrame().Forget();
}

engine::Task<void> MenuBar::RecomputeNextFrame() {
  co_await engine::Yield();
  SetBannerRoom();
}

void MenuBar::StopBannerListening() {
  // The flag lets both SetBannerRoom and OnDestroy call this, and covers a bar that never
  // registered.
  if (!bannerListening_) return;
  bannerListening_ = false;
  auto& bus = ListenerManager::Instance();
  bus.Unregister(ListenType::UpdateBannerViewHeight, Listener(this, &MenuBar::OnBannerHeight));
  bus.Unregister(ListenType::PurchaseRemoveAds, Listener(this, &MenuBar::OnPurchaseRemoveAds));
}

void MenuBar::OnDestroy() {
  StopBannerListening();
  if (unlockListening_)
    ListenerManager::Instance().Unregister(ListenType::CheckUnlockFeature, Listener(this, &MenuBar::CheckUnlockFeatures));
  unlockListening_ = false;
}

void MenuBar::CheckUnlockFeatures() {
  auto& bus = ListenerManager::Instance();
  const int level = CurrentLevel();
  // Without a level function the leagues are not announced, while the collection falls back to
  // level 0. Repeating the broadcasts does no harm, as a tab stops listening once its own type is
  // named.
  if (features.leaguesUnlockLevel && level >= features.leaguesUnlockLevel())
    bus.Broadcast(ListenType::UnlockFeature, ScrollScreenType::LeaderBoard);
  const int collectionUnlock = features.collectionUnlockLevel ? features.collectionUnlockLevel() : 0;
  if (level >= collectionUnlock) bus.Broadcast(ListenType::UnlockFeature, ScrollScreenType::CollectionScreen);
}

void MenuBar::Show() { UIExtensions::SetActiveCanvasGroup(canvasGroup, true); }
void MenuBar::Hide() { UIExtensions::SetActiveCanvasGroup(canvasGroup, false); }

// False covers three cases: no such tab, the first selection and a change of tab. Callers stop
// only on true, so in all three they still open their screen.
bool MenuBar::Select(ScrollScreenType type) {
  MenuBarItem* item = GetMenuBarItem(type);
  if (item == nullptr) return false;
  if (CurrentItem == nullptr) {
    CurrentItem = item;
    item->Select();
    return false;
  }
  const bool already = CurrentItem == item;
  if (!already) {
    CurrentItem->Deselect();
    CurrentItem = item;
    item->Select();
    ClickFeedback();
  }
  if (selectedPanel != nullptr) {
    const engine::Vector3 at = selectedPanel->position();
    engine::Tweens::Move(*selectedPanel, {CurrentItem->transform().position().x, at.y, at.z}, kPanelSlideSeconds)
        .SetId(selectedPanel);
  }
  return already;
}

// Uses the panel's current size, so the banner is included: a base of 150 with a 90 banner gives
// 240 + 66 = 306.
float MenuBar::Height() const { return (menuBarPanel != nullptr ? menuBarPanel->sizeDelta.y : 0) + kRoomAboveBar; }

MenuBarItem* MenuBar::GetMenuBarItem(ScrollScreenType type) const {
  for (MenuBarItem* item : menuBarItems)
    if (item->scrollScreenType == type) return item;
  return nullptr;
}

void MenuBar::OnClickShop() { SwipeTo(*this, ScrollScreenType::ShopScreen, "ScrollScreenShop"); }

void MenuBar::OnClickHome() { SwipeTo(*this, ScrollScreenType::HomeScreen, "ScrollScreenHome"); }

void MenuBar::OnClickCollection() {
  const int unlock = features.collectionUnlockLevel ? features.collectionUnlockLevel() : 0;
  if (CurrentLevel() >= unlock) {
    SwipeTo(*this, ScrollScreenType::CollectionScreen, "ScrollScreenCollection");
    return;
  }
  // The tab opens when the current level reaches the unlock level, so with an unlock level of 10 a
  // player on level 9 is told to complete level 9.
  Toast("Complete level " + std::to_string(unlock - 1) + " to unlock");
}

void MenuBar::OnClickLeaderBoard() {
  if (!features.leaguesConfigActive || !features.leaguesConfigActive()) {
    ClickFeedback();
    Toast("COMING SOON");
    return;
  }
  // An unlocked board opens through the feature's own callback, not through the strip. A locked
  // one leaves the highlight where it is and asks for the popup.
  if (features.leaguesUnlocked && features.leaguesUnlocked()) {
    if (Select(ScrollScreenType::LeaderBoard)) return;
    ClickFeedback();
    if (features.showLeaderBoard) features.showLeaderBoard();
    return;
  }
  ClickFeedback();
  if (features.showLeaguesUnlockPopup) features.showLeaguesUnlockPopup();
}

void MenuBar::OnClickLeague() {
  ClickFeedback();
  Toast("COMING SOON");
}

}  // namespace ZIDeroRor::UI
