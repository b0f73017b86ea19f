/*
 * Checks that the shop tab's badge follows the free pack's two events and that the tab leaves them
 * when it is destroyed. The fixture owns the pack and lends it to a shop manager; the events are
 * then invoked by hand.
 */
#include "kit/ui/shop_menu_bar_item.hpp"

#include <gtest/gtest.h>

#include "kit/services/shop_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// The shop tab on its own, beside a shop manager holding the free pack.
class ShopTabTest : public EngineFixture {
 protected:
  ShopFreePack pack;
  engine::GameObject* tab = nullptr;
  engine::GameObject* badge = nullptr;
  ShopMenuBarItem* item = nullptr;

  void SetUp() override {
    // The manager exists before a tab is made, since the tab looks for it once, in Start.
    engine::GameObject::Create("Shop")->AddComponent<ShopManager>()->shopFreePack = &pack;
  }
  void MakeTab(bool badgeAuthoredShown) {
    tab = engine::GameObject::CreateUI("ShopTab");
    badge = engine::GameObject::CreateUI("Badge", tab);
    badge->SetActive(badgeAuthoredShown);
    item = tab->AddComponent<ShopMenuBarItem>();
    // Set after AddComponent but before the Step in which Start runs.
    item->notifyGO = badge;
  }
};

TEST_F(ShopTabTest, TheBadgeStartsAsAuthoredAndThenFollowsTheFreePack) {
  for (const bool authored : {false, true}) {
    SCOPED_TRACE(authored ? "authored shown" : "authored hidden");
    MakeTab(authored);
    Step();
    EXPECT_EQ(item->pack, &pack);
    EXPECT_EQ(badge->activeSelf(), authored);
    pack.OnOfferAvailable.Invoke();
    EXPECT_TRUE(badge->activeSelf());
    pack.OnClaimed.Invoke();
    EXPECT_FALSE(badge->activeSelf());
    pack.OnOfferAvailable.Invoke();
    EXPECT_TRUE(badge->activeSelf());
    // Removes this round's tab at once, so the next round starts without its handlers on the
    // shared pack.
    engine::DestroyImmediate(tab);
  }
}

TEST_F(ShopTabTest, ATabThatWentHearsTheFreePackNoMore) {
  MakeTab(false);
  Step();
  // One handler on each event proves that the tab did subscribe, so the zeros below mean removal.
  EXPECT_EQ(pack.OnOfferAvailable.Count(), 1u);
  EXPECT_EQ(pack.OnClaimed.Count(), 1u);
  engine::Destroy(tab);
  Step();
  EXPECT_EQ(pack.OnOfferAvailable.Count(), 0u);
  EXPECT_EQ(pack.OnClaimed.Count(), 0u);
  pack.OnOfferAvailable.Invoke();  // would reach a freed tab
  pack.OnClaimed.Invoke();
}

}  // namespace
