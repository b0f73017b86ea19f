/*
 * Fills the shop screen with package cards and keeps their look in step with purchases. Init
 * subscribes to taken packages, then builds the cards at once or when the shop manager reports its
 * lists complete. Cards are kept by package id, which guards against building one twice and tells
 * whether a taken package concerns this screen.
 */
#include "kit/ui/screen_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "kit/ui/ui_extensions.hpp"

void ScreenShop::Init() {
  BaseScreen::Init();
  takenHandler_ = ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([this](std::string id) { OnPackageTaken(id); }));
  listening_ = true;
  if (ShopManager::HasInstance() && ShopManager::Instance()->IsInitedSingleton()) {
    BuildCards();
  } else {
    waitingForLists_ = true;
    initHandler_ = ShopManager::OnCompleteInitPackages.Add(std::function<void()>([this] {
      ShopManager::OnCompleteInitPackages.Remove(initHandler_);
      waitingForLists_ = false;
      BuildCards();
    }));
  }
}

void ScreenShop::RegisterButtons() {
  BaseScreen::RegisterButtons();
  if (closeButton) {
    closeButton->onClick.AddListener([this] {
      ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
      Hide();
    });
  }
}

void ScreenShop::OnDestroy() {
  // The flags guard the handler ids, which mean nothing until Init has subscribed; the second is
  // set only while the lists are awaited.
  if (listening_) ShopManager::OnPackageTaken.Remove(takenHandler_);
  if (waitingForLists_) ShopManager::OnCompleteInitPackages.Remove(initHandler_);
  listening_ = waitingForLists_ = false;
  BaseScreen::OnDestroy();
}

engine::GameObject* ScreenShop::SectionOf(UIPackageType type) const {
  switch (type) {
    case UIPackageType::RemoveAds: return removeAdsSection.get();
    case UIPackageType::Bundle: return bundleSection.get();
    case UIPackageType::Single: return singleSection.get();
    default: return nullptr;
  }
}

void ScreenShop::BuildCards() {
  ShopManager* shop = ShopManager::HasInstance() ? ShopManager::Instance() : nullptr;
  if (!shop || !shop->shopConfig) return;
  for (const auto& package : shop->shopConfig->ShopPackages) {
    // Of two active packages with the same id, the first to get a card wins.
    if (!package->Config.IsActive || cards_.contains(package->Config.PackageId)) continue;
    if (!engine::Templates::Has(package->ShopCardTemplate)) {
      engine::Log::Error("No card template '" + package->ShopCardTemplate + "' for the package " + package->Config.PackageId);
      continue;
    }
    // The card's kind is known only from the created object, so it is made under the screen first
    // and moved to its section afterwards.
    engine::GameObject* made = engine::Templates::Instantiate(package->ShopCardTemplate, &gameObject());
    auto* card = made ? made->GetComponent<BaseUIShopPackage>() : nullptr;
    engine::GameObject* section = card ? SectionOf(card->PackageType()) : nullptr;
    // Also covers a template without a card component and a section that was not assigned; the
    // object is removed and the package gets no entry.
    if (!section) {
      if (made) engine::DestroyImmediate(made);
      continue;
    }
    made->SetParent(section);
    card->Init(package, shopSO);
    cards_[package->Config.PackageId] = card;
  }
  UpdatePackageStates();
}

void ScreenShop::UpdatePackageStates() {
  for (auto& [id, card] : cards_)
    if (card) card->UpdatePackageState();
}

void ScreenShop::OnPackageTaken(const std::string& id) {
  // One purchase refreshes all cards, not just the taken one.
  if (cards_.contains(id)) UpdatePackageStates();
}
