// Hub counters against the player record's owner: when they are bound, how
// often, and that none is called once it is gone.

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/ui/coin_hub_updater.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::UI {
namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// Leaves the record's owner added but not initialised, so each test chooses whether its counter is
// made before or after InitUsers. That order decides whether the counter gets bound.
class HubCounterTest : public EngineFixture {
 protected:
  void SetUp() override {
    app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto saveInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, saveInit));
    users = app->AddComponent<UserDataManager>();
  }
  void TearDown() override { record_test::Drain(); }

  void InitUsers() {
    auto init = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  // A counter template: an amount label with its template text and a button.
  CoinHubUpdater* MakeCounter() {
    engine::GameObject* object = engine::GameObject::CreateUI("CoinHub");
    engine::GameObject* button = engine::GameObject::CreateUI("Interact", object);
    button->AddComponent<engine::Button>();
    // The "999" stands in for authored text: no test stores that amount, so a label still reading
    // it was never written by a counter. It sits two levels below the counter, so the search for
    // it has to go deeper than direct children.
    engine::GameObject::CreateUI("Amount", button)->AddComponent<engine::Text>()->text = "999";
    return object->AddComponent<CoinHubUpdater>();
  }

  engine::GameObject* app = nullptr;
  UserDataManager* users = nullptr;
};

// The record ends at 40 + 2 = 42 coins while the label stays at its template text. Binding is
// tried only when the counter is made; a later Init does not pick it up, so the order of creation
// matters.
TEST_F(HubCounterTest, ACounterMadeBeforeTheManagerStartedIsNeverBound) {
  CoinHubUpdater* counter = MakeCounter();
  InitUsers();
  users->SetItem(ItemType::Coin, 40);
  users->AddItem(ItemType::Coin, 2);
  EXPECT_EQ(counter->amountTxt->text, "999") << "keeps its template text";
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 0u);
}

TEST_F(HubCounterTest, BindingAgainReplacesTheBindingAndADestroyedCounterHearsNothing) {
  InitUsers();
  users->SetItem(ItemType::Coin, 70);
  CoinHubUpdater* counter = MakeCounter();
  EXPECT_EQ(counter->Type, HubType::Coin);
  EXPECT_EQ(counter->amountTxt->text, "70");
  // The counter bound itself when it was made, so this is the second bind. It has to drop the
  // first subscription, or the count would be 2 and each change would reach the counter twice.
  counter->BindDependencies(users);
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 1u) << "one subscription after a second bind";

  // The count falls to 0 with the counter, so the following change, 70 + 5 = 75, reaches the
  // record without calling into a destroyed object.
  engine::DestroyImmediate(&counter->gameObject());
  EXPECT_EQ(users->OnItemDataUpdated.Count(), 0u);
  users->AddItem(ItemType::Coin, 5);  // no counter left to call
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 75);
}

TEST_F(HubCounterTest, ACounterOutlivingTheManagerGoesQuietly) {
  InitUsers();
  CoinHubUpdater* counter = MakeCounter();
  // Takes the manager down with its App object while the counter is still bound. SetInteractable
  // must go on working, since it touches only the button, and the counter's own destruction must
  // log no error although the event it subscribed to is gone.
  engine::DestroyImmediate(app);
  counter->SetInteractable(false);
  EXPECT_FALSE(counter->interactBtn->interactable);
  engine::DestroyImmediate(&counter->gameObject());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// One comparer type serves as both hash and equality, told apart by the number of arguments. The
// second Coin is dropped, leaving Coin and Piggy, and the hash is the enum's number, 20 for Heart.
TEST(HubTypeComparerTest, HubTypesKeyAHashedSetByTheirNumbers) {
  std::unordered_set<HubType, HubTypeComparer, HubTypeComparer> types{HubType::Coin, HubType::Piggy, HubType::Coin};
  EXPECT_EQ(types.size(), 2u);
  EXPECT_EQ(HubTypeComparer{}(HubType::Heart), 20u);
}

}  // namespace
}  // namespace Velmora::UI
