/*
 * Checks what item views show after each kind of Init, and how the spawner, its pool and the
 * recycle event share one view's life. ViewTemplate builds the views for both fixtures: one
 * instantiates it directly, the other hands it to a pool. The spawner tests read the pool's idle
 * count and the event's subscriber count, since a wrong hand-back shows up there. Log checks cover
 * a missing catalogue entry and a double release.
 */
#include "kit/ui/item_ui.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "kit/ui/item_ui_spawner.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

using Data::ItemType;

// An item view with an icon, a label and (optionally) a background.
engine::Template<ItemUI> ViewTemplate(bool withBackground) {
  // The factory captures the flag by value, since it runs later, when a view is instantiated.
  // Without a background the handle stays empty, which is a case Init has to tolerate.
  return {"ItemUI", [withBackground](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ItemUI>();
            if (withBackground)
              view->background = engine::GameObject::CreateUI("Background", object)->AddComponent<engine::Image>();
            view->itemSprite = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

class ItemUITest : public EngineFixture {
 protected:
  void SetUp() override {
    // Each entry gives the item picture, the reward picture and the text put before the amount:
    // Coin with 250 reads "x250". Magnet has no entry, which the last check of the catalogue test
    // relies on.
    catalogue.items = {{ItemType::Coin, "coin", "coin-pile", "x"}, {ItemType::InfiniteHeart, "heart", "heart-glow", ""}};
  }
  ItemUI* Make(bool withBackground) { return engine::Instantiate(ViewTemplate(withBackground)); }
  static bool LabelShown(const ItemUI& view) { return view.quantity->gameObject().activeSelf(); }

  Data::ItemSO catalogue;
};

TEST_F(ItemUITest, InitWithPicturesSetsTheIconAndHidesWhatIsEmpty) {
  struct Case {
    const char* name;
    bool withBackground;
    const char* text;
    const char* background;
    bool labelShown;
    bool backgroundOn;
  };
  for (const Case c : {Case{"empty text, no background image", true, "", "", false, false},
                       Case{"text and background", true, "x5", "frame", true, true},
                       Case{"a view without a background", false, "x5", "frame", true, false}}) {
    SCOPED_TRACE(c.name);
    ItemUI* view = Make(c.withBackground);
    // A known earlier text lets the empty case show that only the label's visibility changed.
    view->quantity->text = "old";
    view->Init("star", c.text, c.background);
    EXPECT_EQ(view->itemSprite->sprite, "star");
    EXPECT_EQ(LabelShown(*view), c.labelShown);
    EXPECT_EQ(view->quantity->text, c.labelShown ? c.text : "old") << "an empty text keeps the old one";
    if (view->background.get() != nullptr) {
      EXPECT_EQ(view->background->enabled(), c.backgroundOn);
      if (c.backgroundOn) {
        EXPECT_EQ(view->background->sprite, c.background);
      }
    }
  }
}

TEST_F(ItemUITest, InitFromTheCatalogueSetsPictureAndAmountButNotTheLabelsVisibility) {
  ItemUI* view = Make(true);
  // Hides the label first, so the catalogue calls below would be caught if they switched it on.
  view->Init("star", "", "");
  view->Init(Data::Item(ItemType::Coin, 250), catalogue);
  EXPECT_EQ(view->itemSprite->sprite, "coin-pile");
  EXPECT_EQ(view->quantity->text, "x250");
  EXPECT_FALSE(LabelShown(*view)) << "stays hidden";

  view->Init(ItemType::Coin, 5, catalogue, false);
  EXPECT_EQ(view->itemSprite->sprite, "coin");
  view->Init(ItemType::InfiniteHeart, 30, catalogue);
  EXPECT_EQ(view->itemSprite->sprite, "heart-glow");
  // The heart's text is compared with the catalogue's own formatting, and the search for 30 makes
  // sure the amount itself is in it.
  EXPECT_EQ(view->quantity->text, catalogue.GetAmountItem(ItemType::InfiniteHeart, 30));
  EXPECT_NE(view->quantity->text.find("30"), std::string::npos);

  view->Init(ItemType::Magnet, 1, catalogue);
  EXPECT_EQ(view->itemSprite->sprite, "heart-glow") << "no entry: the icon stays";
  EXPECT_TRUE(log.ContainsPart("no entry for item type 3"));
}

// A spawner under a holder, its pool making views with a background.
class ItemUISpawnerTest : public EngineFixture {
 protected:
  void SetUp() override {
    engine::GameObject* holder = engine::GameObject::CreateUI("Spawner");
    // Away from the origin, so a reparenting that kept the world position would change the view's
    // local one and fail the recycle test.
    holder->transform().localPosition = {500, 0, 0};
    pool = holder->AddComponent<ItemUIPool>(ViewTemplate(true));
    spawner = holder->AddComponent<ItemUISpawner>();
    spawner->pool = pool;
    other = engine::GameObject::CreateUI("Bubble");
  }
  int Idle() const { return pool->Pool()->CountInactive(); }

  ItemUIPool* pool = nullptr;
  ItemUISpawner* spawner = nullptr;
  engine::GameObject* other = nullptr;
};

TEST_F(ItemUISpawnerTest, ARecycledViewGoesBackUnderTheSpawnerOnceKeepingItsLocalPlace) {
  ItemUI* view = spawner->GetRecyclableProduct({80, 90});
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->RectTransform()->sizeDelta, (engine::Vector2{80, 90}));
  view->gameObject().SetParent(other, false);
  view->transform().localPosition = {10, 20, 0};

  view->Recycle();
  EXPECT_EQ(view->gameObject().parent(), &spawner->gameObject());
  EXPECT_EQ(view->transform().localPosition, (engine::Vector3{10, 20, 0}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(Idle(), 1);
  view->Recycle();
  EXPECT_EQ(Idle(), 1) << "the handler went with the first recycle";
  // The pool refuses a second release by itself, so the idle count alone would not prove that the
  // handler is gone; this does.
  EXPECT_EQ(view->OnRequestRecycle.Count(), 0u);
}

TEST_F(ItemUISpawnerTest, AViewGivenBackDirectlyAndTakenAgainHoldsOneSubscription) {
  ItemUI* view = spawner->GetRecyclableProduct();
  // Moved off zero so that the reset on the next take is visible.
  view->RectTransform()->anchoredPosition = {3, 4};
  spawner->Release(view);
  EXPECT_EQ(spawner->GetRecyclableProduct(), view) << "the idle view is reused";
  EXPECT_EQ(view->RectTransform()->anchoredPosition, (engine::Vector2{0, 0}));
  EXPECT_EQ(view->OnRequestRecycle.Count(), 1u);
  spawner->Release(view);
  view->Recycle();  // given back already: nobody listens
  EXPECT_EQ(Idle(), 1);
}

TEST_F(ItemUISpawnerTest, AViewReleasedTwiceIsInThePoolOnceAndNeverHandedOutTwice) {
  // SpawnParticle adds no recycle handler, so Release has none to remove here and the pool's own
  // check is what counts.
  ItemUI* view = spawner->SpawnParticle();
  spawner->Release(view);
  spawner->Release(view);
  EXPECT_EQ(Idle(), 1);
  EXPECT_TRUE(log.ContainsPart("already been released"));
  // With one view idle, the first take reuses it and the second has to make a new one; a double
  // entry would give the same pointer twice.
  ItemUI* first = spawner->SpawnParticle();
  ItemUI* second = spawner->SpawnParticle();
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_TRUE(second->gameObject().activeSelf());
}

TEST_F(ItemUITest, ParticleItemViewsRevealTheirItemAndPassOnShowAndHide) {
  engine::GameObject* object = engine::GameObject::CreateUI("Chest");
  auto* view = object->AddComponent<ParticleItemUI>();
  view->itemObject = engine::GameObject::CreateUI("Item", object);
  view->lightObject = engine::GameObject::CreateUI("Light", object);
  // Starts hidden while the light stays on, so both objects must change for the checks to pass.
  view->itemObject->SetActive(false);
  int shows = 0, hides = 0;
  view->onShow.Add([&] { ++shows; });
  view->onHide.Add([&] { ++hides; });
  view->Show();
  view->Hide();
  view->ActiveItemObject();
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(view->itemObject->activeSelf());
  EXPECT_FALSE(view->lightObject->activeSelf());
}

}  // namespace
}  // namespace ZIDeroRor::UI
