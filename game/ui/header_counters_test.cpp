// The header's counters as the player record's owner drives them: the
// header's texts after every kind of change, and coin counters bound when made.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/ui/coin_hub_updater.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/game_header_template.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI {
namespace {

using Header::GameHeaderController;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// Builds an App object with the save manager and the player record's owner, both initialised, so a
// test body starts with `users` ready to change. Drain runs in TearDown, so it comes after a
// failed test as well.
class HeaderCountersTest : public EngineFixture {
 protected:
  UserDataManager* users = nullptr;

  void SetUp() override {
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto saveInit = saves->Init();
    // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so no test runs
    // with `users` still null.
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    users = app->AddComponent<UserDataManager>();
    auto init = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  void TearDown() override { record_test::Drain(); }
};

// Whatever call changes the coins or the stars, the connected header shows
// what the record holds.
TEST_F(HeaderCountersTest, TheHeaderShowsTheStoredAmountsAfterEveryKindOfChangeOnceConnected) {
  Header::GameHeaderView* header = Header::CreateGameHeader();
  users->SetItem(ItemType::Coin, 30);
  // The record already holds 30 coins here, but making the header does not subscribe it, so the
  // label keeps its "0" until ConnectTo.
  EXPECT_EQ(header->coinView->Quantity(), "0") << "not connected yet";

  GameHeaderController::ConnectTo(*users);
  struct Case {
    const char* change;
    void (*apply)(UserDataManager&);
    const char* coins;
    const char* stars;
  };
  // The cases share one record, so each expected text builds on the rows above and their order
  // matters. Coins go 30, + 2000 = 2030, - 1990 = 40, - 10 = 30, + 147 = 177; stars go 12000, +
  // 1000 = 13000. 2030 is shown in full, the star amounts as 12K and 13K.
  const Case cases[] = {
      {"set", [](UserDataManager& u) { u.SetItem(ItemType::Coin, 30); }, "30", "0"},
      {"claim", [](UserDataManager& u) { u.Claim(ZIDeroRor::Data::Item(ItemType::Coin, 2000)); }, "2030", "0"},
      {"add", [](UserDataManager& u) { u.AddItem(ItemType::Star, 12000); }, "2030", "12K"},
      {"spend", [](UserDataManager& u) { u.SpendItem(ItemType::Coin, 1990); }, "40", "12K"},
      {"reduce", [](UserDataManager& u) { u.Reduce(ItemType::Coin, 10, true, false); }, "30", "12K"},
      {"claim of a list", [](UserDataManager& u) {
         u.Claim(std::vector<ZIDeroRor::Data::Item>{{ItemType::Coin, 147}, {ItemType::Star, 1000}});
       }, "177", "13K"},
  };
  // Both labels are checked after each change, so a coin change that disturbs the star text fails
  // too.
  for (const Case& c : cases) {
    c.apply(*users);
    EXPECT_EQ(header->coinView->Quantity(), c.coins) << c.change;
    EXPECT_EQ(header->starView->Quantity(), c.stars) << c.change;
  }

  // Destroyed at once rather than at a later frame, so the spend below already runs without a
  // header; 177 - 1 leaves 176.
  engine::DestroyImmediate(&header->gameObject());
  users->SpendItem(ItemType::Coin, 1);  // no header left: nothing to refresh
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 176);
}

TEST_F(HeaderCountersTest, ACoinCounterFollowsItsItemUntilItGoes) {
  users->SetItem(ItemType::Coin, 12345);
  engine::GameObject* object = engine::GameObject::CreateUI("Counter");
  // The label has to exist before the counter is added, because the counter looks for it under its
  // own object when it is made. There is no button here, which a counter allows.
  const engine::Text* label = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
  auto* counter = object->AddComponent<CoinHubUpdater>();
  EXPECT_EQ(label->text, "12K") << "shown the current amount when made";
  users->AddItem(ItemType::Star, 5);
  EXPECT_EQ(label->text, "12K") << "another item type";
  // 12345 - 12000 = 345: the label follows the exact amount, not the shortened 12K.
  users->SpendItem(ItemType::Coin, 12000);
  EXPECT_EQ(label->text, "345");
  engine::DestroyImmediate(&counter->gameObject());
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 0u) << "the destroyed counter unsubscribed";
}

}  // namespace
}  // namespace Velmora::UI
