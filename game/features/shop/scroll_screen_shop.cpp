/*
 * Builds the shop's package cards from the shop manager's list and keeps them in step with what
 * the player takes. Init subscribes to taken packages and builds the cards at once, or on the
 * manager's ready event if its lists are not there yet. uiShopPackages finds a card by package id,
 * while orderedUIShopPackages gives the cards for the entrance animation. Both ways of showing
 * refresh states and layout before the cards scale in. A taken one-time card goes at once while
 * the screen is hidden, and by a tween while it is visible.
 */
#include "game/features/shop/scroll_screen_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/layout_group.hpp"
#include "kit/ui/shop_cards.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::Features::Shop {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;
using UI::Header::HeaderViewType;

GameHeaderView* Header() { return GameHeaderView::HasInstance() ? GameHeaderView::Instance() : nullptr; }
ShopManager* Shop() { return ShopManager::HasInstance() ? ShopManager::Instance() : nullptr; }

}  // namespace

void ScrollScreenShop::Init() {
  BaseScrollScreen::Init();
  // The lambda holds a raw this, so the handler id is kept for OnDestroy to unsubscribe before the
  // screen is gone.
  takenHandler_ = ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { HandlePackageTaken(id); }));
  listening_ = true;
  InitUIPackages();
  headerSettings = GameHeaderBuilder::Instance()
                       .Life(true)
                       .Coin(true)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin}))
                       .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::Lives}))
                       .Build();
  // The second left list replaces the first: the star stands alone on the left.
  inGameHeaderSettings = GameHeaderBuilder::Instance()
                             .Coin(false)
                             .Star(true)
                             .CloseShop(true)
                             .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Coin}))
                             .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Star}))
                             .ExpandRight(GameHeaderBuilder::Views({HeaderViewType::CloseShop}))
                             .Interact(true)
                             .Build();
  if (parentPackageContainer != nullptr) parentPackageContainer->SetActive(false);
}

void ScrollScreenShop::OnDestroy() {
  // Each flag tells whether its id stands for a live subscription, so an id still at 0 or already
  // removed is not removed here.
  if (listening_) ShopManager::OnPackageTaken.Remove(takenHandler_);
  if (waitingForLists_) ShopManager::OnCompleteInitPackages.Remove(readyHandler_);
  listening_ = waitingForLists_ = false;
  BaseScrollScreen::OnDestroy();
}

// Builds now when the lists are ready, otherwise on the ready event. A repeated call while waiting
// returns early, so readyHandler_ keeps matching the one waiting handler.
void ScrollScreenShop::InitUIPackages() {
  ShopManager* shop = Shop();
  if (shop == nullptr || !shop->IsInitedSingleton()) {
    if (waitingForLists_) return;
    waitingForLists_ = true;
    readyHandler_ = ShopManager::OnCompleteInitPackages.Add(std::function<void()>([this] {
      ShopManager::OnCompleteInitPackages.Remove(readyHandler_);
      waitingForLists_ = false;
      BuildCards();
    }));
    return;
  }
  BuildCards();
}

// Null means either a kind without a section or a section pointer that was not set; BuildCards
// hides the card in both cases.
engine::GameObject* ScrollScreenShop::SectionOf(UIPackageType type) const {
  switch (type) {
    case UIPackageType::Single: return coinPackParent;
    case UIPackageType::Lives: return livePackParent;
    case UIPackageType::RemoveAds: return removeAdsPackParent;
    case UIPackageType::Bundle: return bundlePackParent;
    case UIPackageType::Daily: return dailyOfferParent;
    default: return nullptr;
  }
}

// Sunday is set apart so that it closes the week at 8 instead of opening it; other days are their
// enum value plus one, so a day with value 3 gives 4.
int ScrollScreenShop::GetUserLocalDay() {
  const engine::DayOfWeek day = RealTimeUtility::GetCurrentTime().DayOfWeek();
  return day == engine::DayOfWeek::Sunday ? 8 : static_cast<int>(day) + 1;
}

bool ScrollScreenShop::IsEligibleForDailyPackage() const {
  const ShopManager* shop = Shop();
  return shop != nullptr && shop->HasStarterPackage();
}

void ScrollScreenShop::TryActivateDailyPackage() {
  if (dailyOfferParent != nullptr) dailyOfferParent->SetActive(IsEligibleForDailyPackage());
}

void ScrollScreenShop::BuildCards() {
  ShopManager* shop = Shop();
  if (shop == nullptr || shop->shopConfig == nullptr) return;
  std::map<UIPackageType, std::vector<engine::Transform*>> sections;
  const int today = GetUserLocalDay();
  bool dailyBuilt = false;
  for (const std::shared_ptr<ShopPackage>& package : shop->shopConfig->ShopPackages) {
    if (!package || !package->Config.IsActive || uiShopPackages.contains(package->Config.PackageId)) continue;
    const auto* bundle = dynamic_cast<const ShopBundlePackage*>(package.get());
    UIPackageType kind = UIPackageType::Bundle;
    // With today at 4, a daily bundle of Order 3 is skipped, the first of Order 4 is built and a
    // second of Order 4 is dropped. This test comes before the ownership test, so an owned daily
    // bundle is not left out by the one-time rule.
    if (bundle != nullptr && bundle->type == UIPackageType::Daily) {
      if (dailyBuilt || package->Config.Order != today) continue;
      dailyBuilt = true;
      kind = UIPackageType::Daily;
    } else if (bundle != nullptr && package->Config.OneTime && shop->IsOwned(package->Config.PackageId)) {
      continue;
    }
    // Built without a parent, because a package that is not a bundle gets its kind from the
    // finished card, and the kind decides the section.
    BaseUIShopPackage* card = BuildShopCard(package->ShopCardTemplate, package, shopSO, nullptr);
    if (card == nullptr) continue;
    if (bundle == nullptr) kind = card->PackageType();
    if (engine::GameObject* section = SectionOf(kind)) {
      card->gameObject().SetParent(section, false);
      sections[kind].push_back(&card->transform());
    } else {
      card->gameObject().SetActive(false);  // a kind without a section stays out of the list
    }
    // Recorded even if the card was hidden for want of a section, so the same id is not built
    // again.
    uiShopPackages[package->Config.PackageId] = card;
  }
  TryActivateDailyPackage();
  UpdatePackageStates();
  // The entrance order goes by kind and, within a kind, by the package list. A kind without cards
  // yields an empty list here and adds nothing.
  orderedUIShopPackages.clear();
  for (UIPackageType kind :
       {UIPackageType::RemoveAds, UIPackageType::Daily, UIPackageType::Bundle, UIPackageType::Single, UIPackageType::Lives})
    for (engine::Transform* card : sections[kind]) orderedUIShopPackages.push_back(card);
  RebuildLayout();
}

// The sections first: each takes the height of its cards, and the list then
// stacks them.
void ScrollScreenShop::RebuildLayout() {
  isScheduleToRebuildLayout = false;
  for (engine::GameObject* section :
       {removeAdsPackParent, dailyOfferParent, bundlePackParent, coinPackParent, livePackParent, parentPackageContainer})
    if (engine::LayoutGroup* layout = section != nullptr ? section->GetComponent<engine::LayoutGroup>() : nullptr)
      layout->RebuildLayout();
}

void ScrollScreenShop::UpdatePackageStates() {
  for (auto& [id, card] : uiShopPackages)
    if (BaseUIShopPackage* alive = card.get()) alive->UpdatePackageState();
}

void ScrollScreenShop::OnBeforeShowScreen() {
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(headerSettings);
  BaseScrollScreen::OnBeforeShowScreen();
  if (uiFreePackage != nullptr) uiFreePackage->OnShow();
  // States, the daily section and any postponed layout are settled first, because ShowPackages
  // picks the cards that are active at that moment.
  RefreshBeforeShow();
  ShowPackages(0.35f);
}

void ScrollScreenShop::ShowOverlay() {
  BaseScrollScreen::ShowOverlay();
  if (uiFreePackage != nullptr) uiFreePackage->OnShow();
  if (GameHeaderView* header = Header()) header->SwitchHeaderWithAnimation(inGameHeaderSettings);
  RefreshBeforeShow();
  ShowPackages(0.35f);
}

// What was taken elsewhere (the settings popup, an offer) shows as it stands now.
void ScrollScreenShop::RefreshBeforeShow() {
  UpdatePackageStates();
  TryActivateDailyPackage();
  if (isScheduleToRebuildLayout) RebuildLayout();
}

// Restarts the entrance: the running sequence is killed by its id, then the active cards scale
// together from 0 to 1. Each tween has a delay of 0.15, so with a duration of 0.35 a card is at
// full size after 0.5.
void ScrollScreenShop::ShowPackages(float duration) {
  engine::Tweens::Kill(kShowPackagesTweenId);
  if (parentPackageContainer != nullptr) parentPackageContainer->SetActive(true);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(kShowPackagesTweenId);
  for (engine::Transform* card : orderedUIShopPackages) {
    if (!card->gameObject().activeSelf()) continue;
    card->localScale = {0, 0, 0};
    sequence.Join(engine::Tweens::Scale(*card, 1.0f, duration).SetEase(engine::Ease::OutBack).SetDelay(0.15f));
  }
}

void ScrollScreenShop::OnSwitchScreen() {
  BaseScrollScreen::OnSwitchScreen();
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeader();
}

// On the strip the screen hides at once. Over a level the hide waits for the header, and
// hidingOverTheLevel_ makes a second call during that wait do nothing.
void ScrollScreenShop::Hide() {
  if (!IsShowOverlay()) {
    BaseScrollScreen::Hide();
    EndHide();
    return;
  }
  if (!hidingOverTheLevel_) HideOverTheLevel().Forget();
}

// The previous header starts to come back first and the screen goes after the delay. The flag is
// cleared before the base Hide, so a later overlay can be hidden again.
engine::Task<void> ScrollScreenShop::HideOverTheLevel() {
  hidingOverTheLevel_ = true;
  if (GameHeaderView* header = Header()) header->SwitchPreviousHeaderWithAnimation();
  co_await engine::Delay(120);
  hidingOverTheLevel_ = false;
  BaseScrollScreen::Hide();
  EndHide();
}

void ScrollScreenShop::EndHide() {
  if (uiFreePackage != nullptr) uiFreePackage->OnHide();
  if (parentPackageContainer != nullptr) parentPackageContainer->SetActive(false);
}

// Goes by what a package contains, not by which one was taken: with two remove-ads packages,
// taking one marks both cards. A package without a live card is logged and the loop goes on.
void ScrollScreenShop::SetOwnedAllRemoveAds() {
  ShopManager* shop = Shop();
  if (shop == nullptr || shop->shopConfig == nullptr) return;
  for (const std::shared_ptr<ShopPackage>& package : shop->shopConfig->ShopPackages) {
    if (!package || !package->ContainRemoveAds()) continue;
    const auto found = uiShopPackages.find(package->Config.PackageId);
    if (found == uiShopPackages.end() || found->second.get() == nullptr) {
      engine::Log::Warning("ScrollScreenShop: the remove-ads package " + package->Config.PackageId + " has no card");
      continue;
    }
    found->second->UpdateOwned();
  }
}

// An id without a live card is ignored. A package that removes ads ends with its card marked owned
// and still in place; only other one-time cards go away.
void ScrollScreenShop::HandlePackageTaken(const std::string& packageId) {
  const auto found = uiShopPackages.find(packageId);
  BaseUIShopPackage* card = found != uiShopPackages.end() ? found->second.get() : nullptr;
  if (card == nullptr || !card->shopPackage) return;
  const bool removesAds = card->shopPackage->ContainRemoveAds();
  if (removesAds) SetOwnedAllRemoveAds();
  if (!card->IsOneTime() || removesAds) return;
  // Nobody sees a tween on a hidden screen, so the card gets its end state directly and the flag
  // leaves the layout to the next show.
  if (IsHide()) {
    card->transform().localScale = {0, 0, 0};
    card->gameObject().SetActive(false);
    isScheduleToRebuildLayout = true;
    TryActivateDailyPackage();
    return;
  }
  RemoveCard(engine::Handle<BaseUIShopPackage>(card)).Forget();
}

// The card and the screen may both be destroyed during the tween, so each is held by a handle and
// tested again afterwards, and members are then reached through self.
engine::Task<void> ScrollScreenShop::RemoveCard(engine::Handle<BaseUIShopPackage> card) {
  // An entrance still running would scale this card up while the tween below shrinks it.
  engine::Tweens::Kill(kShowPackagesTweenId);
  engine::Handle<ScrollScreenShop> self(this);
  BaseUIShopPackage* alive = card.get();
  if (alive == nullptr) co_return;
  co_await engine::Tweens::Scale(alive->transform(), 0.0f, 0.4f).AwaitCompletion();
  if (BaseUIShopPackage* still = card.get()) still->gameObject().SetActive(false);
  if (!self) co_return;
  self->TryActivateDailyPackage();
  self->RebuildLayout();
}

}  // namespace Velmora::Features::Shop
