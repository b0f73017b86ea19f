/*
 * Builds the banner strip and keeps its height and visibility in step with the banner ad. Two
 * separate switches hide it: SetActive works on the canvas group, while the banner's state turns
 * the whole game object on and off. Create comes first, then ConnectGameEvents if level events are
 * wanted, then Init, which subscribes to everything. StopListening undoes those subscriptions,
 * whether the strip goes through a remove-ads grant or through ordinary destruction.
 */
#include "kit/ui/banner_ad_container.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/qd_banner_ad.hpp"
#include "kit/ui/safe_area.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {
namespace {

AdsManager* Ads() { return AdsManager::HasInstance() ? AdsManager::Instance() : nullptr; }

// Without a user data manager the player counts as not holding remove-ads, so the strip stays.
bool IsRemoveAds() {
  return Data::UserDataManager::HasInstance() && Data::UserDataManager::Instance()->IsRemoveAds();
}

bool HasLoadedBanner() {
  const AdsManager* ads = Ads();
  return ads != nullptr && ads->BannerAd && ads->BannerAd->HasAds();
}

// A banner with an ad, asked to show: the strip's whole reason to be seen.
bool BannerShows() { return HasLoadedBanner() && Ads()->BannerAd->IsShow(); }

}  // namespace

// Both rectangles stretch across the parent's bottom edge and start with no height;
// UpdateContainerSize later gives the holder its height.
BannerAdContainer* BannerAdContainer::Create(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::CreateUI("BannerAdContainer", parent);
  engine::RectTransform* rect = root->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = {0, 0};
  auto* strip = root->AddComponent<BannerAdContainer>();
  // The group must be assigned before the SetActive call that follows, which acts on it.
  strip->canvasGroup = root->AddComponent<engine::CanvasGroup>();
  strip->SetActive(false);  // nothing to see before Init
  engine::GameObject* holder = engine::GameObject::CreateUI("Holder", root);
  holder->rectTransform()->anchorMin = {0, 0};
  holder->rectTransform()->anchorMax = {1, 0};
  holder->rectTransform()->pivot = {0.5f, 0};
  holder->rectTransform()->sizeDelta = {0, 0};
  strip->holderRectTransform = holder->rectTransform();
  strip->closeButtonHolder = engine::GameObject::CreateUI("CloseButtonHolder", holder);
  engine::GameObject* close = engine::GameObject::CreateUI("BannerCloseButton", strip->closeButtonHolder);
  close->AddComponent<engine::Image>();
  strip->closeButton = close->AddComponent<engine::Button>();
  return strip;
}

// Stores only addresses: both events must belong to the owner, because the owner's handle is what
// later tells whether they may still be touched.
void BannerAdContainer::ConnectGameEvents(engine::Component& owner, MulticastEvent<>& onEnterGame,
                                          MulticastEvent<>& onLeaveGame) {
  gameEventsOwner_ = engine::Handle<engine::Component>(&owner);
  onEnterGame_ = &onEnterGame;
  onLeaveGame_ = &onLeaveGame;
}

void BannerAdContainer::Init() {
  SetActive(false);
  const bool removeAds = IsRemoveAds();
  engine::Log::Info(std::string("=======> UserDataManager.Instance.IsRemoveAds = ") + (removeAds ? "True" : "False"));
  // Leaves before anything is registered, so listening_ is still false and OnDestroy has nothing
  // to undo.
  if (removeAds) {
    engine::Destroy(&gameObject());
    return;
  }
  SetActive(true);
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { HandleCloseButton(); });
  auto& bus = ListenerManager::Instance();
  bus.Register(ListenType::UpdateBannerViewHeight, Listener(this, &BannerAdContainer::UpdateContainerSize));
  bus.Register(ListenType::PurchaseRemoveAds, Listener(this, &BannerAdContainer::OnRemoveAdsGranted));
  // Set before the first size update, which adjusts the strip's visibility only while this flag is
  // true.
  listening_ = true;
  UpdateContainerSize(0);
  if (gameEventsOwner_) {
    enterHandler_ = onEnterGame_->Add(std::function<void()>([this] { OnEnterGame(); }));
    leaveHandler_ = onLeaveGame_->Add(std::function<void()>([this] { OnLeaveGame(); }));
  }
  // The canvas group is already on by now, so from here the game object's active state decides
  // whether the strip is seen.
  gameObject().SetActive(BannerShows());
  toggledHandler_ = QDBannerAd::OnBannerAdToggled.Add(std::function<void(bool)>([this](bool on) { ToggleBannerAds(on); }));
  // Stays hidden until a level is entered or left while an ad is loaded.
  if (closeButtonHolder != nullptr) closeButtonHolder->SetActive(false);
}

void BannerAdContainer::UpdateContainerSize(float) {
  if (holderRectTransform == nullptr) return;
  const AdsManager* ads = Ads();
  const float banner = ads != nullptr ? ads->GetBannerAdHeightInPixels() : 0.0f;
  // With a banner of 150 and a bottom offset of 34 the holder is 184 high; without an ads manager
  // only the 34 remain.
  holderRectTransform->sizeDelta.y = banner + QDGameView::SafeArea().OffsetFromBottom;
  // A banner that has just loaded while asked to show comes into view.
  if (listening_) gameObject().SetActive(BannerShows());
}

// Shown only with an ad to show: a banner asked to show before any ad has
// loaded would leave an empty strip.
void BannerAdContainer::ToggleBannerAds(bool value) { gameObject().SetActive(value && HasLoadedBanner()); }

// Entering and leaving run the same check, so leaving a level does not in itself hide the button;
// it goes only if no ad is loaded at that moment.
void BannerAdContainer::OnEnterGame() { ShowCloseButtonIfBannerLoaded(); }
void BannerAdContainer::OnLeaveGame() { ShowCloseButtonIfBannerLoaded(); }

void BannerAdContainer::ShowCloseButtonIfBannerLoaded() {
  if (closeButtonHolder != nullptr) closeButtonHolder->SetActive(HasLoadedBanner());
}

void BannerAdContainer::HandleCloseButton() {
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (showRemoveAdsOffer)
    showRemoveAdsOffer();
  else
    engine::Log::Warning("[BannerAdContainer] No remove-ads offer to show");
}

// Called from within the PurchaseRemoveAds broadcast. The work is put off by a frame so that the
// strip does not unregister and destroy itself while the bus is still calling listeners.
void BannerAdContainer::OnRemoveAdsGranted() { RemoveNextFrame().Forget(); }

engine::Task<void> BannerAdContainer::RemoveNextFrame() {
  co_await engine::Yield();
  // Clears listening_ as well, so the second call, from OnDestroy, returns at once.
  StopListening();
  engine::Destroy(&gameObject());
}

void BannerAdContainer::SetActive(bool value) { UIExtensions::SetActiveCanvasGroup(canvasGroup, value); }

void BannerAdContainer::OnDestroy() { StopListening(); }

void BannerAdContainer::StopListening() {
  if (!listening_) return;
  listening_ = false;
  auto& bus = ListenerManager::Instance();
  // The listeners are built again from the same object and method as in Init; a change to either
  // pair must be made in both places.
  bus.Unregister(ListenType::UpdateBannerViewHeight, Listener(this, &BannerAdContainer::UpdateContainerSize));
  bus.Unregister(ListenType::PurchaseRemoveAds, Listener(this, &BannerAdContainer::OnRemoveAdsGranted));
  // A destroyed owner took its events with it, so the stored pointers are used only while the
  // handle still holds.
  if (gameEventsOwner_) {
    onEnterGame_->Remove(enterHandler_);
    onLeaveGame_->Remove(leaveHandler_);
  }
  QDBannerAd::OnBannerAdToggled.Remove(toggledHandler_);
  // Removes every click listener on the button, including any added by other code.
  if (closeButton != nullptr) closeButton->onClick.RemoveAllListeners();
}

}  // namespace ZIDeroRor::UI
