// Reward and text bubbles: what they hold after Setup, and the show that pops
// them up, holds and shrinks them away by itself (started over when asked
// again, ended at once when killed).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/bubble_items.hpp"
#include "kit/ui/bubble_preview.hpp"
#include "kit/ui/text_bubble_preview.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

using Data::Item;
using Data::ItemType;

// Seconds per simulated frame. The show's checkpoints keep at least one such step away from a
// phase change, for example 2.45 s (still displaying) and 2.55 s (ended).
constexpr double kDt = 0.05;

// Builds the view in code where a game would load an authored one. The icon and the amount sit on
// child objects, and `background` stays unset, which ItemUI accepts by skipping it.
engine::Template<ItemUI> ItemView() {
  return {"ItemUI", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ItemUI>();
            view->itemSprite = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

// The same for UIItem. It gets no catalogue of its own here, so the pictures and prefixes come
// from the catalogue handed to BubbleItems::Init.
engine::Template<UIItem> SmallItemView() {
  return {"UIItem", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("UIItem", parent);
            auto* view = object->AddComponent<UIItem>();
            view->iconImage = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->amountText = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

class BubbleTest : public EngineFixture {
 protected:
  // Each entry gives the type, the item picture, the reward picture and the amount prefix. Coin
  // has two different pictures so that a test can tell which was chosen. The spawner needs its
  // pool before a bubble's Setup can draw views from it.
  void SetUp() override {
    catalogue.items = {{ItemType::Coin, "coin", "coin-pile", "x"},
                       {ItemType::Magnet, "magnet", "magnet-big", "x"},
                       {ItemType::InfiniteHeart, "heart", "heart-glow", ""}};
    engine::GameObject* holder = engine::GameObject::CreateUI("Spawner");
    pool = holder->AddComponent<ItemUIPool>(ItemView());
    spawner = holder->AddComponent<ItemUISpawner>();
    spawner->pool = pool;
  }
  // The record of played haptics is static and would otherwise carry over into the next test.
  void TearDown() override { engine::platform::HapticFeedback::Reset(); }

  // The container is a child of its own because the show scales the container but switches the
  // bubble's object on and off, and the tests check the two separately.
  template <typename T>
  T* MakeBubble() {
    engine::GameObject* object = engine::GameObject::CreateUI("Bubble");
    auto* bubble = object->AddComponent<T>();
    bubble->container = engine::GameObject::CreateUI("Container", object)->rectTransform();
    return bubble;
  }
  // Reads the texts in list order, so a comparison checks the number of views and their order as
  // well as the amounts.
  template <typename T>
  static std::vector<std::string> Amounts(const T& bubble) {
    std::vector<std::string> texts;
    for (const auto& view : bubble.list) texts.push_back(view->quantity->text);
    return texts;
  }
  static float Scale(const engine::Transform& t) { return t.localScale.x; }

  Data::ItemSO catalogue;
  ItemUIPool* pool = nullptr;
  ItemUISpawner* spawner = nullptr;
};

// Follows two pooled views through three Setups. The pool's total stays at 2 while the inactive
// count goes to 1 and then 2, which shows that views are returned before new ones are taken.
TEST_F(BubbleTest, ASpawnedRowGivesItsViewsBackToTheSpawnerOnTheNextSetup) {
  auto* bubble = MakeBubble<SideBubblePreview>();
  bubble->DefaultWidth = 120;
  bubble->Setup({Item(ItemType::Coin, 250), Item(ItemType::Magnet, 2)}, catalogue, *spawner);
  EXPECT_EQ(Amounts(*bubble), (std::vector<std::string>{"x250", "x2"}));
  for (const auto& view : bubble->list) EXPECT_EQ(view->gameObject().parent(), &bubble->container->gameObject());
  // The width is the number of items times DefaultWidth: 2 * 120 = 240, then 1 * 120 and 0 * 120
  // below.
  EXPECT_FLOAT_EQ(bubble->container->sizeDelta.x, 240);

  bubble->Setup({Item(ItemType::Magnet, 5)}, catalogue, *spawner);
  EXPECT_EQ(Amounts(*bubble), (std::vector<std::string>{"x5"}));
  EXPECT_EQ(pool->Pool()->CountAll(), 2) << "views reused, none made";
  EXPECT_EQ(pool->Pool()->CountInactive(), 1);
  EXPECT_FLOAT_EQ(bubble->container->sizeDelta.x, 120);

  bubble->Setup({}, catalogue, *spawner);
  EXPECT_TRUE(bubble->list.empty());
  EXPECT_EQ(pool->Pool()->CountInactive(), 2);
  EXPECT_FLOAT_EQ(bubble->container->sizeDelta.x, 0) << "an empty side bubble has no width";
}

// Setup without a spawner makes its views from itemPf and owns them, so a second Setup has to
// destroy the earlier ones instead of handing them back.
TEST_F(BubbleTest, ARowFromTheTemplateDestroysItsEarlierViews) {
  struct Case {
    const char* name;
    bool side;
    bool useRewardSprite;
    const char* icon;
  };
  // The third case passes useRewardSprite as false and still expects "coin-pile", since a side
  // bubble ignores the flag.
  for (const Case c : {Case{"item picture asked", false, false, "coin"}, Case{"reward picture asked", false, true, "coin-pile"},
                       Case{"a side bubble always shows reward pictures", true, false, "coin-pile"}}) {
    SCOPED_TRACE(c.name);
    // Both kinds are used through the base pointer, so the side bubble's choice of picture has to
    // hold there too.
    BubblePreview* bubble = c.side ? MakeBubble<SideBubblePreview>() : MakeBubble<BubblePreview>();
    bubble->itemPf = ItemView();
    bubble->Setup({Item(ItemType::Coin, 7)}, catalogue, c.useRewardSprite);
    // A handle reads as null once its object is destroyed, so it can be asked about the old view
    // afterwards where a raw pointer could not.
    const engine::Handle<ItemUI> earlier = bubble->list.at(0);
    EXPECT_EQ(earlier->itemSprite->sprite, c.icon);
    EXPECT_EQ(earlier->quantity->text, "x7");
    bubble->Setup({Item(ItemType::Coin, 8), Item(ItemType::Coin, 9)}, catalogue, c.useRewardSprite);
    // Lets a frame pass, so that a destruction put off to the end of the frame has happened before
    // the children are counted.
    Step();
    EXPECT_EQ(earlier.get(), nullptr) << "destroyed";
    EXPECT_EQ(bubble->container->gameObject().childCount(), 2u);
    EXPECT_EQ(Amounts(*bubble), (std::vector<std::string>{"x8", "x9"}));
  }
  EXPECT_EQ(pool->Pool()->CountAll(), 0) << "the spawner is not involved";
}

// One show lasts about 2.5 s: a pop to scale 1, a hold, then a shrink to 0 that ends by switching
// the object off.
TEST_F(BubbleTest, AShowPopsHoldsAndShrinksAwayAndAShowDuringItStartsOver) {
  auto* bubble = MakeBubble<BubblePreview>();
  engine::Transform& container = *bubble->container;
  // Starts inactive to show that ShowBubble itself switches the object on.
  bubble->gameObject().SetActive(false);
  bubble->ShowBubble();
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  engine.RunFor(0.5, kDt);
  EXPECT_FLOAT_EQ(Scale(container), 1);
  engine.RunFor(1.45, kDt);  // 1.95 s: held for DisplayDuration
  EXPECT_FLOAT_EQ(Scale(container), 1);
  engine.RunFor(0.45, kDt);  // 2.4 s
  EXPECT_LT(Scale(container), 1) << "shrinking";
  engine.RunFor(0.15, kDt);  // 2.55 s
  EXPECT_FLOAT_EQ(Scale(container), 0);
  EXPECT_FALSE(bubble->gameObject().activeSelf());

  bubble->ShowBubble();  // from 0, where the last show left it
  engine.RunFor(2.4, kDt);
  EXPECT_LT(Scale(container), 1);
  // Asked again 2.4 s in, while shrinking. The scale returns to the value that show started from,
  // which is 0 here, and not to where the shrink had got to.
  bubble->ShowBubble();
  EXPECT_FLOAT_EQ(Scale(container), 0) << "back where that show began";
  // The first of these two shows would have ended by now, 4.6 s after it began, so an active
  // object means its ending was cancelled. Another 0.35 s makes 2.55 s for the restarted one.
  engine.RunFor(2.2, kDt);
  EXPECT_TRUE(bubble->gameObject().activeSelf()) << "the restarted show runs its whole time";
  engine.RunFor(0.35, kDt);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
}

TEST_F(BubbleTest, ATextBubbleDisplaysUntilItsShowEndsOrIsKilled) {
  // The show without a callback plays its haptic through this service, so it must exist before the
  // last part of the test.
  engine::GameObject::Create("Haptics")->AddComponent<QDHapticsManager>();
  engine::platform::HapticFeedback::Reset();
  auto* bubble = MakeBubble<TextBubblePreview>();
  bubble->displayedText = engine::GameObject::CreateUI("Text", &bubble->container->gameObject())->AddComponent<engine::Text>();
  bubble->Setup("3 wins in a row");
  EXPECT_EQ(bubble->displayedText->text, "3 wins in a row");

  int ended = 0;
  // The counter shows that the callback runs once per show, and not before the shrink has
  // finished: 0 at 2.45 s, 1 at 2.55 s.
  bubble->ShowBubble([&] { ++ended; });
  EXPECT_TRUE(bubble->IsDisplaying);
  engine.RunFor(2.45, kDt);
  EXPECT_TRUE(bubble->IsDisplaying);
  EXPECT_EQ(ended, 0);
  engine.RunFor(0.1, kDt);
  EXPECT_FALSE(bubble->IsDisplaying);
  EXPECT_EQ(ended, 1);

  bubble->ShowBubble([&] { ++ended; });
  engine.RunFor(0.3, kDt);
  // Killed at 0.3 s, long before the natural end. The callback still runs, within the call itself,
  // so a caller waiting for it is not left hanging.
  bubble->KillBubble();
  EXPECT_FALSE(bubble->IsDisplaying);
  EXPECT_EQ(ended, 2);
  EXPECT_FLOAT_EQ(Scale(*bubble->container), 0);
  EXPECT_FALSE(bubble->gameObject().activeSelf());

  // Two shows with a callback have run by now and neither gave a haptic; the overload without
  // arguments is the one that does.
  EXPECT_TRUE(engine::platform::HapticFeedback::Played().empty());
  bubble->ShowBubble();
  EXPECT_EQ(engine::platform::HapticFeedback::Played().size(), 1u) << "a button's show plays the click feedback";
  EXPECT_TRUE(bubble->IsDisplaying);
}

// BubbleItems runs on a shorter clock than the previews: full size at 0.5 s and 0.95 s, shrinking
// at 1.4 s.
TEST_F(BubbleTest, AnItemBubbleHidesOnInitThenPopsHoldsAndShrinks) {
  engine::GameObject* object = engine::GameObject::CreateUI("Bubble");
  auto* bubble = object->AddComponent<BubbleItems>();
  bubble->bubble = &engine::GameObject::CreateUI("Panel", object)->transform();
  bubble->pfUIItem = SmallItemView();
  bubble->Init({Item(ItemType::Coin, 1)}, &catalogue);
  const engine::Handle<UIItem> earlier = bubble->Items().at(0);
  // A second Init replaces the first item instead of adding to it, so two views are expected and
  // not three.
  bubble->Init({Item(ItemType::Coin, 250), Item(ItemType::InfiniteHeart, 90)}, &catalogue);
  Step();
  EXPECT_EQ(earlier.get(), nullptr);
  ASSERT_EQ(bubble->Items().size(), 2u);
  EXPECT_EQ(bubble->Items()[0]->amountText->text, "x250") << "with the catalogue's prefix";
  EXPECT_EQ(bubble->Items()[0]->iconImage->sprite, "coin");
  // An InfiniteHeart amount counts minutes and is shown as a time: 90 * 60 = 5400 seconds.
  EXPECT_EQ(bubble->Items()[1]->amountText->text, DateTimeExtensions::ToTime(5400, TimeFormat::Short));
  EXPECT_FLOAT_EQ(Scale(*bubble->bubble), 0);

  bubble->ShowBubble();
  engine.RunFor(0.5, kDt);
  EXPECT_FLOAT_EQ(Scale(*bubble->bubble), 1);
  engine.RunFor(0.45, kDt);  // held for displayDuration
  EXPECT_FLOAT_EQ(Scale(*bubble->bubble), 1);
  engine.RunFor(0.45, kDt);
  const float shrinking = Scale(*bubble->bubble);
  EXPECT_LT(shrinking, 1);
  bubble->ShowBubble();  // stops the shrink where it is
  // One step after the new show the scale is still above 0, so this pop carries on from the
  // shrunken size.
  Step(kDt);
  EXPECT_GT(Scale(*bubble->bubble), 0.0f);
  engine.RunFor(0.5, kDt);
  EXPECT_FLOAT_EQ(Scale(*bubble->bubble), 1) << "popped again, not shrunk by the old tween";
  // 1.65 s after the second ShowBubble, past its own hold and shrink.
  engine.RunFor(1.1, kDt);
  EXPECT_FLOAT_EQ(Scale(*bubble->bubble), 0);
}

// UIItem on its own, without a bubble: the prefix flag matters for Coin, while InfiniteHeart is
// written as a time.
TEST_F(BubbleTest, AnItemViewWritesTheAmountByTypeAndPrefix) {
  struct Case {
    ItemType type;
    int amount;
    bool prefix;
    std::string text;
  };
  engine::GameObject* object = engine::GameObject::CreateUI("Item");
  auto* view = object->AddComponent<UIItem>();
  view->amountText = object->AddComponent<engine::Text>();
  view->iconImage = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
  view->item = &catalogue;  // its own catalogue, used when none is passed
  for (const Case& c : {Case{ItemType::Coin, 250, true, "x250"}, Case{ItemType::Coin, 250, false, "250"},
                        Case{ItemType::InfiniteHeart, 90, true, DateTimeExtensions::ToTime(5400, TimeFormat::Short)}}) {
    // The null catalogue makes the view fall back on its own `item`.
    view->Init(c.type, c.amount, c.prefix, nullptr);
    EXPECT_EQ(view->amountText->text, c.text);
  }
  EXPECT_EQ(view->iconImage->sprite, "heart");
  view->SetAlpha(0.5f);  // no canvas group: nothing to fade
  // Now neither catalogue is there: Init logs an error and returns with the heart's text from the
  // last case still in place.
  view->item = nullptr;
  view->Init(ItemType::Coin, 3, true, nullptr);
  EXPECT_TRUE(log.ContainsPart("UIItem has no item catalogue"));
  EXPECT_EQ(view->amountText->text, DateTimeExtensions::ToTime(5400, TimeFormat::Short)) << "left as it was";
}

}  // namespace
}  // namespace ZIDeroRor::UI
