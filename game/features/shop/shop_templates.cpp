/*
 * Builds the shop's cards, its screen and the rewards popup in code and registers them as
 * templates. Small helpers make a child object with a text, picture or button, and the builders
 * combine these and store the parts in the component's fields. RegisterShopTemplates only hands
 * over build functions, and ShopAssets is read when the screen or popup is built. Registering can
 * therefore come before the shop manager exists, while building needs a running manager to get the
 * visuals.
 */
#include "game/features/shop/shop_templates.hpp"

#include <functional>
#include <string>

#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/features/shop/popup_package_rewards.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/features/shop/shop_feature.hpp"
#include "game/ui/template_parts.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/pulse_scale_animator.hpp"
#include "kit/ui/ui_shop_bundle_package.hpp"
#include "kit/ui/ui_shop_coin_package.hpp"
#include "kit/ui/ui_shop_remove_ads_package.hpp"

namespace Velmora::Features::Shop {

namespace {

using engine::GameObject;
using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::UIType;

GameObject* Child(const char* name, GameObject* parent) { return GameObject::CreateUI(name, parent); }

engine::Text* TextOf(const char* name, GameObject* parent, const std::string& text) {
  auto* label = Child(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

// A picture that takes no touches.
engine::Image* PictureOf(const char* name, GameObject* parent, const std::string& sprite) {
  auto* image = Child(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// Button and image share one object, with the image as the button's target graphic. The label is a
// child and is handed back through labelText when the caller passes a pointer.
engine::Button* ButtonOf(const char* name, GameObject* parent, const std::string& label, engine::Text** labelText = nullptr) {
  GameObject* object = Child(name, parent);
  auto* button = object->AddComponent<engine::Button>();
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "button";
  button->targetGraphic = image;
  engine::Text* text = TextOf("Label", object, label);
  if (labelText != nullptr) *labelText = text;
  return button;
}

// Anchors at opposite corners with no extra size and no offset make the rect fill its parent,
// whatever the parent's size.
void Stretch(engine::RectTransform& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
}

// The cards stand three to a row, the free pack and the sections one under
// another from below the header, clear of the menu bar.
constexpr engine::Vector2 kCardSize{330, 300};
constexpr float kGap = 20;
constexpr float kBelowTheHeader = 220;

GameObject* SectionOf(const char* name, GameObject* list) {
  GameObject* section = Child(name, list);
  // Room for three cards and the two gaps between them: 3 * 330 + 2 * 20 = 1030. The height starts
  // at 0 because the grid fits it to its cards.
  section->rectTransform()->sizeDelta = {3 * kCardSize.x + 2 * kGap, 0};
  auto* grid = section->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCardSize;
  grid->spacing = {kGap, kGap};
  grid->constraintCount = 3;
  grid->fitHeight = true;
  return section;
}

// A card: its own canvas group (so it lists under its package's id), its
// take button last.
template <typename Card>
void RegisterCard(const char* name, std::function<void(GameObject*, Card*)> build) {
  // The inner function runs after this call has returned and keeps name as a plain pointer, so
  // name must stay valid; the callers pass string literals.
  engine::Templates::Register(name, [name, build](GameObject* parent) {
    GameObject* object = Child(name, parent);
    object->AddComponent<engine::CanvasGroup>();
    auto* card = object->AddComponent<Card>();
    build(object, card);
    engine::Text* label = nullptr;
    card->takeButton = ButtonOf("TakeButton", object, "Get", &label);
    card->takeButtonText = label;
    return object;
  });
}

// The parts that coin and lives cards have in common; each card type then adds its own amount
// text.
template <typename Card>
void AddSingleParts(GameObject* object, Card* card) {
  card->icon = PictureOf("Icon", object, "coins");
  card->packageNameText = TextOf("Name", object, "");
  GameObject* sale = Child("SaleBadge", object);
  sale->SetActive(false);  // authored hidden: a single pack's sale text stays unseen
  card->gSale = sale;
  card->saleText = TextOf("Sale", sale, "");
}

// Pairs a name with a function that builds one reward view. As in RegisterCard, the name is kept
// as a pointer and has to stay valid.
engine::Template<ShopRewardItemView> RewardView(const char* name) {
  return {name, [name](GameObject* parent) {
            GameObject* object = Child(name, parent);
            auto* view = object->AddComponent<ShopRewardItemView>();
            view->icon = PictureOf("Icon", object, "");
            view->amountText = TextOf("Amount", object, "");
            return view;
          }};
}

void RegisterCards() {
  RegisterCard<UIShopCoinPackage>("UIShopCoinPackage", [](GameObject* object, UIShopCoinPackage* card) {
    AddSingleParts(object, card);
    card->coinText = TextOf("Coins", object, "");
  });
  RegisterCard<UIShopLivePackage>("UIShopLivePackage", [](GameObject* object, UIShopLivePackage* card) {
    AddSingleParts(object, card);
    card->liveText = TextOf("Lives", object, "");
  });
  RegisterCard<UIShopRemoveAdsPackage>("UIShopRemoveAdsPackage", [](GameObject* object, UIShopRemoveAdsPackage* card) {
    // The card gets no pointer to this picture, so its sprite is fixed here.
    PictureOf("Icon", object, "remove_ads");
    card->nameText = TextOf("Name", object, "");
  });
  RegisterCard<UIShopBundlePackage>("UIShopBundlePackage", [](GameObject* object, UIShopBundlePackage* card) {
    card->panelFrameImage = PictureOf("Frame", object, "bundle_frame");
    card->topFrameImage = PictureOf("Top", object, "bundle_top");
    card->bottomFrameImage = PictureOf("Bottom", object, "bundle_bottom");
    card->icon = PictureOf("Icon", object, "");
    card->titleText = TextOf("Title", object, "");
    // Unlike the badge of the single cards, this one is left active, and the card is given only
    // its text, not the badge object.
    card->saleText = TextOf("Sale", Child("SaleBadge", object), "");
    card->CoinText = TextOf("Coins", object, "");
    card->rewardsItemsParent = Child("Items", object);
    card->rewardsLifeParent = Child("Lives", object);
    // The two templates differ only in their name. The card receives builders here, not finished
    // views.
    card->itemViewTemplate = RewardView("Item");
    card->lifeViewTemplate = RewardView("Life");
  });
}

// Makes a stretched root with one vertical list, which holds the free pack and the five sections,
// and points the shop's fields at them. The package cards are not made here:
// ScrollScreenShop::BuildCards adds them to the sections.
GameObject* BuildScrollScreenShop(GameObject* parent) {
  GameObject* object = Child("ScrollScreenShop", parent);
  Stretch(*object->rectTransform());
  auto* shop = object->AddComponent<ScrollScreenShop>();
  shop->shopSO = ShopAssets::Visuals();
  GameObject* packages = Child("Packages", object);
  Stretch(*packages->rectTransform());
  auto* list = packages->AddComponent<engine::VerticalLayoutGroup>();
  list->padding = {kGap, kBelowTheHeader};
  list->spacing = kGap;
  shop->parentPackageContainer = packages;

  GameObject* free = Child("FreePack", packages);
  free->rectTransform()->sizeDelta = kCardSize;
  free->AddComponent<engine::CanvasGroup>();
  auto* card = free->AddComponent<UIShopFreePackage>();
  card->iconImage = PictureOf("Icon", free, "coins");
  card->amountText = TextOf("Amount", free, "");
  card->button = ButtonOf("FreePackButton", free, "Loading...", &card->buttonText);
  card->buttonAnimator = card->button->gameObject().AddComponent<ZIDeroRor::UI::PulseScaleAnimator>();
  card->buttonAnimator->ToggleAnim(false);
  ShopAssets* assets = ShopAssets::Existing();
  // Null without a running shop manager; otherwise a raw pointer to the pack that ShopAssets keeps
  // alive.
  card->freePack = assets != nullptr ? assets->freePack.get() : nullptr;
  // The click handler holds a handle and not the raw pointer, so a click after the card is gone
  // does nothing.
  engine::Handle<UIShopFreePackage> held(card);
  card->button->onClick.AddListener([held] {
    if (UIShopFreePackage* alive = held.get()) alive->OnClickReceive().Forget();
  });

  // The sections are added in the order that BuildCards uses for the entrance: remove-ads, daily,
  // bundles, coins, lives. If one order changes, the other has to follow to stay in step.
  shop->removeAdsPackParent = SectionOf("RemoveAdsPacks", packages);
  shop->dailyOfferParent = SectionOf("DailyOffer", packages);
  shop->bundlePackParent = SectionOf("BundlePacks", packages);
  shop->coinPackParent = SectionOf("CoinPacks", packages);
  shop->livePackParent = SectionOf("LivePacks", packages);
  shop->uiFreePackage = card;
  return object;
}

engine::Template<ZIDeroRor::UI::ItemUI> RewardItemView() {
  return {"ItemUI", [](GameObject* parent) {
            GameObject* object = Child("Item", parent);
            auto* view = object->AddComponent<ZIDeroRor::UI::ItemUI>();
            view->itemSprite = PictureOf("Icon", object, "");
            view->quantity = TextOf("Amount", object, "");
            return view;
          }};
}

GameObject* BuildPopupPackageRewards(GameObject* parent) {
  GameObject* object = Child("PopupPackageRewards", parent);
  Stretch(*object->rectTransform());
  auto* popup = object->AddComponent<PopupPackageRewards>();
  TextOf("Title", object, "You got");
  const ShopSO* visuals = ShopAssets::Visuals();
  // Points at the item catalogue inside ShopAssets, which the popup does not own, or is null when
  // no shop is running.
  popup->itemSO = visuals != nullptr ? &visuals->ItemSO : nullptr;
  popup->itemTemplate = RewardItemView();
  popup->itemsRewardParent = Child("Rewards", object);
  auto* row = popup->itemsRewardParent->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = kGap;
  row->SetEnabled(false);
  popup->layoutGroup = row;
  for (const char* name : {"Confetti", "ConfettiBurst"})
    popup->confettiEffects.push_back(UI::TemplateParts::AddEffect(name, object, 2, false));
  engine::Handle<PopupPackageRewards> held(popup);
  ButtonOf("CloseButton", object, "Close")->onClick.AddListener([held] {
    if (PopupPackageRewards* alive = held.get()) alive->OnClickCloseButton();
  });
  return object;
}

}  // namespace

// Has to run before a card, the shop screen or the rewards popup is first built from its template;
// in the app the shop's adapter makes the call.
void RegisterShopTemplates() {
  RegisterCards();
  BaseUIManager::RegisterTemplate<ScrollScreenShop>(UIType::ScrollScreen, BuildScrollScreenShop);
  BaseUIManager::RegisterTemplate<PopupPackageRewards>(UIType::Popup, BuildPopupPackageRewards);
}

}  // namespace Velmora::Features::Shop
