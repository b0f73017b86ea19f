/*
 * Tests the shop's cards and the screen that lists them by the texts and pictures they end up
 * with. The helpers build cards, packages and a catalogue in code, with "template" texts that stay
 * visible where a card leaves a part alone. ShopViewsTest binds single cards with Init and reads
 * their parts back. ScreenShopTest registers cards as templates, puts packages into the shop's
 * config and lets the screen build its sections from them; there the shop's Init and the showing
 * of the screen are separate steps that may come in either order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/ui_click.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/screen_shop.hpp"
#include "kit/ui/ui_shop_bundle_package.hpp"
#include "kit/ui/ui_shop_coin_package.hpp"
#include "kit/ui/ui_shop_remove_ads_package.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;
using ZIDeroRor::UI::UIType;

engine::Text* AddText(const std::string& name, engine::GameObject* parent, const std::string& text = "") {
  auto* label = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}
engine::Image* AddImage(const std::string& name, engine::GameObject* parent, const std::string& sprite = "") {
  auto* image = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}
// Gives a card its take button with a picture and the label "Take". It returns the concrete card
// type, so the call can wrap AddComponent and the result still offers that card's own fields.
template <class Card>
Card* WithTakeButton(Card* card) {
  engine::GameObject* button = engine::GameObject::CreateUI("TakeButton", &card->gameObject());
  card->takeButton = button->template AddComponent<engine::Button>();
  card->takeButton->targetGraphic = button->template AddComponent<engine::Image>();
  card->takeButtonText = AddText("Label", button, "Take");
  return card;
}

// A reward row with an icon and an amount. The factory keeps the bare name pointer and runs later,
// so the name has to outlive the template; the callers pass literals.
engine::Template<ShopRewardItemView> RewardView(const char* name) {
  return {name, [name](engine::GameObject* parent) {
            auto* view = engine::GameObject::CreateUI(name, parent)->AddComponent<ShopRewardItemView>();
            view->icon = AddImage("Icon", &view->gameObject());
            view->amountText = AddText("Amount", &view->gameObject());
            return view;
          }};
}

// Builds a bundle card with its parts attached. Title, icon and the three frames start with
// "template" values, so a test can tell a part that Init wrote from one it left as it was.
UIShopBundlePackage* MakeBundleCard(engine::GameObject* parent) {
  auto* card = WithTakeButton(engine::GameObject::CreateUI("BundleCard", parent)->AddComponent<UIShopBundlePackage>());
  engine::GameObject* object = &card->gameObject();
  card->titleText = AddText("Title", object, "template title");
  // The sale text gets a parent of its own, because the card shows and hides the text's parent;
  // placed directly under the card, the text would take the whole card with it.
  engine::GameObject* badge = engine::GameObject::CreateUI("Sale", object);
  card->saleText = AddText("SaleText", badge);
  card->icon = AddImage("Icon", object, "template icon");
  card->panelFrameImage = AddImage("Frame", object, "template frame");
  card->topFrameImage = AddImage("Top", object, "template top");
  card->bottomFrameImage = AddImage("Bottom", object, "template bottom");
  card->CoinText = AddText("Coins", object);
  // Boosters and lives go into separate rows, each with its own view template, so the tests can
  // read and hide them apart.
  card->rewardsItemsParent = engine::GameObject::CreateUI("Items", object);
  card->rewardsLifeParent = engine::GameObject::CreateUI("Lives", object);
  card->itemViewTemplate = RewardView("Item");
  card->lifeViewTemplate = RewardView("Life");
  return card;
}

// Makes a package of the wanted kind. The id doubles as the name when no name is given, so
// Package("box", ...) is also called "box".
template <class Kind>
std::shared_ptr<Kind> Package(const std::string& id, std::vector<Item> rewards, const std::string& name = "") {
  auto package = std::make_shared<Kind>();
  package->Config.PackageId = id;
  package->Config.PackageName = name.empty() ? id : name;
  package->Config.Rewards = std::move(rewards);
  return package;
}

// Each item's reward picture and prefix, as an authored catalogue gives them.
ShopSO Visuals() {
  ShopSO so;
  for (auto [type, sprite] : {std::pair{ItemType::Coin, "coin"}, {ItemType::Shuffle, "shuffle"}, {ItemType::Magnet, "magnet"},
                              {ItemType::ExtraSlot, "slot"}, {ItemType::InfiniteHeart, "heart"}, {ItemType::RemoveAds, "noads"}}) {
    // The reward picture differs from the plain one ("reward-coin" beside "coin"), so a test sees
    // which of the two a row has used.
    so.ItemSO.items.push_back({type, sprite, std::string("reward-") + sprite, ""});
  }
  // Blue is the one colour with a panel here; for any other GetShopBundleUI returns null and the
  // card keeps its template frames.
  so.bundlePanels.push_back({BundleUIColor::Blue, "blue frame", "blue top", "blue bottom", "blue font"});
  return so;
}

// Turns a row into one text for each child, picture first and then the amount, such as
// "reward-shuffle x3". It reads each child as a ShopRewardItemView, so a row must hold nothing
// else.
std::vector<std::string> ChildTexts(engine::GameObject* row) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < row->childCount(); ++i) {
    auto* view = row->GetChild(i)->GetComponent<ShopRewardItemView>();
    texts.push_back(view->icon->sprite + " " + view->amountText->text);
  }
  return texts;
}

class ShopViewsTest : public EngineFixture {
 protected:
  // Cards are bound with a pointer to this catalogue, so a test may still change it up to the
  // moment it calls Init.
  ShopSO visuals = Visuals();
  engine::GameObject* root = engine::GameObject::CreateUI("Root");
};

TEST_F(ShopViewsTest, ABundleShowsItsBoostersFirstAndItsCoinsWithoutReorderingThePackage) {
  auto bundle = Package<ShopBundlePackage>("bundle", {{ItemType::Coin, 1000}, {ItemType::Magnet, 2}, {ItemType::Shuffle, 3}});
  // A copy taken before a card is built, to compare the package with afterwards.
  const std::vector<Item> authored = bundle->Config.Rewards;
  // The second round binds a fresh card to the same package: had the first card sorted the rewards
  // in place, the comparison at the end of the round would show it.
  for (int build = 0; build < 2; ++build) {
    SCOPED_TRACE(build == 0 ? "first card" : "a second card of the same package");
    UIShopBundlePackage* card = MakeBundleCard(root);
    card->Init(bundle, &visuals);
    // The package lists the magnet before the shuffle and the card turns them round. The coins get
    // no row; they go to the coin text below.
    EXPECT_EQ(ChildTexts(card->rewardsItemsParent.get()), (std::vector<std::string>{"reward-shuffle x3", "reward-magnet x2"}));
    EXPECT_EQ(card->CoinText->text, "1000");
    EXPECT_TRUE(card->CoinText->gameObject().activeSelf());
    EXPECT_FALSE(card->rewardsLifeParent->activeSelf());
    EXPECT_EQ(bundle->Config.Rewards, authored);  // what the shop grants keeps its order
  }
}

// The shipped catalogue gives boosters the prefix "x" itself: the row reads
// "x2", not "xx2".
TEST_F(ShopViewsTest, ABundleRowAddsOnlyThePrefixTheCatalogueDoesNotGive) {
  // Changes the magnet alone, so the bundle mixes both cases: the magnet's "x" comes from the
  // catalogue, the shuffle's from the row, and the two must read alike.
  for (auto& reference : visuals.ItemSO.items)
    if (reference.type == ItemType::Magnet) reference.prefix = "x";
  auto bundle = Package<ShopBundlePackage>("bundle", {{ItemType::Magnet, 2}, {ItemType::Shuffle, 3}});
  UIShopBundlePackage* card = MakeBundleCard(root);
  card->Init(bundle, &visuals);
  EXPECT_EQ(ChildTexts(card->rewardsItemsParent.get()), (std::vector<std::string>{"reward-shuffle x3", "reward-magnet x2"}));
}

TEST_F(ShopViewsTest, WithoutSortingABundleKeepsItsBoostersInTheirOrder) {
  auto bundle = Package<ShopBundlePackage>("bundle", {{ItemType::Coin, 1000}, {ItemType::Magnet, 2}, {ItemType::Shuffle, 3}});
  UIShopBundlePackage* card = MakeBundleCard(root);
  // Set before Init, since that is where the rows are built.
  card->isSortReward = false;
  card->Init(bundle, &visuals);
  // The same rewards as in the sorted test, now in the package's own order; the coins are still
  // taken out of the row.
  EXPECT_EQ(ChildTexts(card->rewardsItemsParent.get()), (std::vector<std::string>{"reward-magnet x2", "reward-shuffle x3"}));
  EXPECT_EQ(card->CoinText->text, "1000");
}

TEST_F(ShopViewsTest, ABundleCardWithoutAPackageIdTakesNothing) {
  ShopConfig config;
  auto bundle = Package<ShopBundlePackage>("", {{ItemType::Coin, 10}});
  config.ShopPackages = {bundle};
  // The event is static and the handler below captures a local list, so it is cleared on the way
  // in and again at the end.
  ShopManager::OnPackageTaken.Clear();
  auto* shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  shop->shopConfig = &config;
  std::vector<std::string> taken;
  ShopManager::OnPackageTaken.Add(std::function<void(std::string)>([&](std::string id) { taken.push_back(id); }));
  UIShopBundlePackage* card = MakeBundleCard(root);
  card->Init(bundle, &visuals);
  card->OnTakeButtonClick();
  EXPECT_TRUE(taken.empty());
  EXPECT_TRUE(log.ContainsPart("BundleCard: the bundle card has no package id to take"));
  ShopManager::OnPackageTaken.Clear();
}

TEST_F(ShopViewsTest, ABundlesLivesRowSaleBadgeIconAndPanelFollowItsPackage) {
  struct Case {
    const char* name;
    // A plain number and not the enum, because a remote bundle can carry a value that has no
    // panel.
    std::int32_t color;
    const char* sale;
    const char* iconSprite;
    const char* frame;
    bool badgeShown;
    bool iconShown;
  };
  // Colour 2 finds the blue panel of Visuals. Colour 5 finds none, so the frame stays as the
  // template drew it.
  const Case cases[] = {
      {"a colour with a panel", 2, "-50%", "gift", "blue frame", true, true},
      {"the sixth colour keeps the template", 5, "", "", "template frame", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hearts and a booster but no coins: the lives row must appear and the coin text must go.
    auto bundle = Package<ShopBundlePackage>("b", {{ItemType::InfiniteHeart, 120}, {ItemType::ExtraSlot, 1}}, "Big box");
    bundle->Color = c.color;
    bundle->Config.SaleDescription = c.sale;
    bundle->IconSprite = c.iconSprite;
    UIShopBundlePackage* card = MakeBundleCard(root);
    card->Init(bundle, &visuals);
    EXPECT_EQ(card->titleText->text, "Big box");
    EXPECT_EQ(card->panelFrameImage->sprite, c.frame);
    // The badge is the parent of the sale text, and that is the object the card switches.
    EXPECT_EQ(card->saleText->gameObject().parent()->activeSelf(), c.badgeShown);
    EXPECT_EQ(card->icon->gameObject().activeSelf(), c.iconShown);
    EXPECT_TRUE(card->rewardsLifeParent->activeSelf());
    // The expected amount comes from the catalogue's own formatting, so this checks that the card
    // uses it and not how 120 is written.
    EXPECT_EQ(ChildTexts(card->rewardsLifeParent.get()),
              std::vector<std::string>{"reward-heart " + visuals.ItemSO.GetAmountItem(Item(ItemType::InfiniteHeart, 120))});
    EXPECT_FALSE(card->CoinText->gameObject().activeSelf());
  }
}

TEST_F(ShopViewsTest, SingleCardsShowTheirAmountAndACardOnTheWrongPackageSaysSo) {
  auto* coinCard = WithTakeButton(engine::GameObject::CreateUI("Coins", root)->AddComponent<UIShopCoinPackage>());
  coinCard->coinText = AddText("Amount", &coinCard->gameObject(), "authored");
  // The authored text is replaced by the plain number, with no prefix.
  coinCard->Init(Package<ShopCoinPackage>("c", {{ItemType::Coin, 2500}}), &visuals);
  EXPECT_EQ(coinCard->coinText->text, "2500");

  auto* livesCard = WithTakeButton(engine::GameObject::CreateUI("Lives", root)->AddComponent<UIShopLivePackage>());
  livesCard->liveText = AddText("Amount", &livesCard->gameObject());
  // The lives card is bound to a ShopCoinPackage: the kind of reward makes it a lives pack, not a
  // package class of its own. The 30 is shown as "30m".
  livesCard->Init(Package<ShopCoinPackage>("l", {{ItemType::InfiniteHeart, 30}}), &visuals);
  EXPECT_EQ(livesCard->liveText->text, "30m");

  auto* noAds = WithTakeButton(engine::GameObject::CreateUI("NoAds", root)->AddComponent<UIShopRemoveAdsWithCoinPackage>());
  noAds->nameText = AddText("Name", &noAds->gameObject());
  noAds->coinText = AddText("Coins", &noAds->gameObject());
  // Two coin rewards in one package: the card shows 40, neither the 10 nor the sum of 50.
  noAds->Init(Package<ShopRemoveAdsPackage>("n", {{ItemType::RemoveAds, 1}, {ItemType::Coin, 10}, {ItemType::Coin, 40}}, "No ads"),
              &visuals);
  EXPECT_EQ(noAds->nameText->text, "No ads");
  EXPECT_EQ(noAds->coinText->text, "40");

  auto* wrongCoin = WithTakeButton(engine::GameObject::CreateUI("WrongCoin", root)->AddComponent<UIShopCoinPackage>());
  // Two separate complaints are expected, one for the package's type and one because a magnet is
  // no coin. The card has no coin text either, and Init must still return.
  wrongCoin->Init(Package<ShopBundlePackage>("b", {{ItemType::Magnet, 1}}), &visuals);
  EXPECT_TRUE(log.Contains("Cannot cast to ShopCoinPackage"));
  EXPECT_TRUE(log.Contains("Cannot find coin item"));
  auto* wrongBundle = MakeBundleCard(root);
  wrongBundle->Init(Package<ShopCoinPackage>("c", {{ItemType::Coin, 5}}), &visuals);
  EXPECT_TRUE(log.Contains("Cannot cast to ShopBundlePackage"));
  // The failed cast leaves the panel as the template drew it.
  EXPECT_EQ(wrongBundle->panelFrameImage->sprite, "template frame");
}

// The shop screen over the UI layer, with a shop manager and its catalogue.
class ScreenShopTest : public EngineFixture {
 protected:
  // The screen and the shop manager hold bare pointers to the catalogue and the two configs, which
  // is why they are members of the fixture and not locals of SetUp.
  ShopSO visuals = Visuals();
  ShopConfig config;
  ShopPackageRemoteConfig remote;
  engine::GameObject* app = nullptr;
  ShopManager* shop = nullptr;
  BaseUIManager* ui = nullptr;

  void SetUp() override {
    // Both events are static, so handlers left over from another test are dropped before anything
    // subscribes here.
    ShopManager::OnPackageTaken.Clear();
    ShopManager::OnCompleteInitPackages.Clear();
    // RegisterCard supplies the object and the take button; the lambda adds the text part that
    // this kind of card writes to.
    RegisterCard<UIShopRemoveAdsPackage>("Card/NoAds", [](UIShopRemoveAdsPackage* card) {
      card->nameText = AddText("Name", &card->gameObject());
    });
    RegisterCard<UIShopCoinPackage>("Card/Coins", [](UIShopCoinPackage* card) {
      card->coinText = AddText("Amount", &card->gameObject());
    });
    RegisterCard<UIShopLivePackage>("Card/Lives", [](UIShopLivePackage* card) {
      card->liveText = AddText("Amount", &card->gameObject());
    });
    // The bundle card has its own builder for its many parts, so it is registered directly.
    engine::Templates::Register("Card/Bundle", [](engine::GameObject* parent) { return &MakeBundleCard(parent)->gameObject(); });
    BaseUIManager::RegisterTemplate<ScreenShop>(UIType::Screen, [this](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
      auto* screen = object->AddComponent<ScreenShop>();
      // Remove-ads, bundles and single packs get a section. None is set for lives, so the lives
      // package ends up without a card.
      screen->removeAdsSection = engine::GameObject::CreateUI("NoAdsSection", object);
      screen->bundleSection = engine::GameObject::CreateUI("BundleSection", object);
      screen->singleSection = engine::GameObject::CreateUI("CoinSection", object);
      engine::GameObject* close = engine::GameObject::CreateUI("CloseButton", object);
      screen->closeButton = close->AddComponent<engine::Button>();
      screen->closeButton->targetGraphic = close->AddComponent<engine::Image>();
      screen->shopSO = &visuals;
      return object;
    });
    // Deliberately not in the order of the screen: coins come before the bundle here, but the
    // screen lists them after it. The coin pack is the one-time package that the test buys.
    config.ShopPackages = {Card(Package<ShopRemoveAdsPackage>("noads", {{ItemType::RemoveAds, 1}}, "No ads"), "Card/NoAds"),
                           Card(Package<ShopCoinPackage>("coins", {{ItemType::Coin, 1000}}), "Card/Coins", true),
                           Card(Package<ShopCoinPackage>("lives", {{ItemType::InfiniteHeart, 30}}), "Card/Lives"),
                           Card(Package<ShopBundlePackage>("box", {{ItemType::Coin, 500}, {ItemType::Magnet, 2}}), "Card/Bundle"),
                           Card(Package<ShopCoinPackage>("hidden", {{ItemType::Coin, 1}}), "Card/Coins")};
    // The last package is switched off although its card template exists, so its absence from the
    // screen is due to this flag.
    config.ShopPackages.back()->Config.IsActive = false;

    app = engine::GameObject::Create("App");
    // The saves are finished before the user data starts to load, and both are ready before the
    // shop is added, since a taken package pays into the user data.
    auto saves = app->AddComponent<ZIDeroRor::Save::SaveManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, saves));
    auto users = app->AddComponent<ZIDeroRor::Data::UserDataManager>()->Init();
    ASSERT_TRUE(record_test::Finish(engine, users));
    // The shop gets its configs here but its Init is left to the tests, because one of them needs
    // the screen to exist first.
    shop = app->AddComponent<ShopManager>();
    shop->shopConfig = &config;
    shop->shopPackageRemoteConfig = &remote;
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  }
  void TearDown() override {
    // The screen's template captures this fixture, so it is dropped before the fixture goes.
    engine::Templates::Clear();
    ShopManager::OnPackageTaken.Clear();
  }

  // Sets the card template and the one-time flag and returns the same package, so that the config
  // above can be written as one list.
  template <class Kind>
  static std::shared_ptr<Kind> Card(std::shared_ptr<Kind> package, const char* cardTemplate, bool oneTime = false) {
    package->ShopCardTemplate = cardTemplate;
    package->Config.OneTime = oneTime;
    return package;
  }
  template <class T>
  static void RegisterCard(const std::string& name, std::function<void(T*)> fill) {
    // The factory keeps its own copy of fill, since it runs each time a card of this template is
    // made.
    engine::Templates::Register(name, [fill](engine::GameObject* parent) {
      T* card = WithTakeButton(engine::GameObject::CreateUI("Card", parent)->AddComponent<T>());
      fill(card);
      return &card->gameObject();
    });
  }
  // Runs the engine until the task is finished and returns its result. It works for the shop's
  // Init as well as for showing a screen.
  template <typename T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(record_test::Finish(engine, task));
    return task.Result();
  }
};

TEST_F(ScreenShopTest, TheScreenListsItsCardsBySectionAndATakenOneTimeCardIsOwned) {
  Await(shop->Init());
  ScreenShop* screen = Await(ui->ShowScreen<ScreenShop>());
  ASSERT_NE(screen, nullptr);
  // Remove-ads, bundles, then single packs; the lives card has no section and the inactive package no card.
  const std::vector<std::string> shown{
      "Canvas",
      "  ScreenShop",
      "    TakeButton [Take] tap",
      "    Name \"No ads\"",
      "    TakeButton [Take] tap",
      "    Title \"box\"",
      "    Frame <template frame>",
      "    Top <template top>",
      "    Bottom <template bottom>",
      "    Coins \"500\"",
      "    Icon <reward-magnet>",
      "    Amount \"x2\"",
      "    TakeButton [Take] tap",
      "    Amount \"1000\"",
      "    CloseButton tap",
  };
  // Compares the complete view, so the order of the sections, the rows inside the bundle and the
  // absence of the two other packages are all checked at once.
  EXPECT_EQ(engine::UI::TextView(), shown) << engine::UI::TextViewString();
  // Five packages less the lives one and the inactive one.
  EXPECT_EQ(screen->Cards().size(), 3u);

  auto* users = ZIDeroRor::Data::UserDataManager::Instance();
  // The amount before the purchase is read and not assumed, so the checks below speak about the
  // difference.
  const int coins = users->GetAmountItem(ItemType::Coin);
  // The reference is used again after the purchase, so the card has to be updated in place;
  // building it anew would leave this button dangling.
  engine::Button& take = *screen->Cards().at("coins")->takeButton;
  EXPECT_TRUE(engine::UI::Click(take).taken);
  Step();
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), coins + 1000);
  EXPECT_EQ(engine::UI::TextView()[12], "    TakeButton [Owned] refused: not interactable");
  EXPECT_FALSE(engine::UI::Click(take).taken);
  // Still 1000 more and not 2000: the refused click has granted nothing.
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), coins + 1000);

  EXPECT_TRUE(engine::UI::Click("CloseButton").taken);
  EXPECT_TRUE(screen->IsHide());
}

TEST_F(ScreenShopTest, AScreenMadeBeforeTheListsBuildsItsCardsWhenTheyAreReady) {
  ScreenShop* screen = Await(ui->ShowScreen<ScreenShop>());
  // The shop has no lists yet, so the screen opens empty and does not fail.
  EXPECT_TRUE(screen->Cards().empty());
  Await(shop->Init());
  // Init alone fills the screen that is already open; it is not shown a second time.
  EXPECT_EQ(screen->Cards().size(), 3u);
}

}  // namespace
