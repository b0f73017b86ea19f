// The car-skin collection over the player record, with its screen of cards
// on the UI manager's strip: the new player's skins, unlocking with stars,
// choosing a skin per colour, and the faults a card and the manager must not
// disagree on.

#include "game/features/collection/collection_manager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/collection/collection_templates.hpp"
#include "game/features/collection/scroll_screen_collection.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_message.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/outside_values.hpp"

namespace Velmora::Features::Collection {
namespace {

using Status = CollectionItemSelectionStatus;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// Runs the tests against a save manager, a player record and a collection of their own, with every
// toast text recorded. SetUp leaves the collection out: a test calls Start first and then, if it
// needs cards, OpenScreen, because the screen groups the registered manager's catalogue once, as
// it initialises.
class CollectionTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto init = saves->Init();
    // The save manager is brought to the end of its initialisation before the player record, and
    // later the collection, is added.
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<UserDataManager>();
    // Level 12 lies between the levels the tests give their skins: one from level 10 is open to
    // this player, one from level 20 is not.
    users->SetCurrentLevel(12);
    // The event is static and the handler captures this fixture, so the id is kept for TearDown; a
    // handler left behind would write into a destroyed fixture.
    toasts = ZIDeroRor::UI::NotifyMessage::OnToastShown.Add(
        std::function<void(const std::string&)>([this](const std::string& text) { toasted.push_back(text); }));
  }
  void TearDown() override {
    ZIDeroRor::UI::NotifyMessage::OnToastShown.Remove(toasts);
    // Templates are registered globally, so the ones OpenScreen adds are dropped before the next
    // test.
    engine::Templates::Clear();
  }

  // The manager over a catalogue of the six classic skins and `extra` ones
  // (id, colour, cost, level), every one with a look unless its id ends in "!".
  void Start(std::vector<std::tuple<std::string, ContentColor, int, int>> extra = {}) {
    collection = engine::GameObject::Create("Collection")->AddComponent<CollectionManager>();
    // Both configurations are replaced before Init, because the manager builds its lookups from
    // them while it initialises.
    collection->config = std::make_shared<CollectionConfig>();
    collection->carRemoteConfig = std::make_shared<CarInfoConfig>();
    const auto add = [&](const std::string& id, ContentColor color, int cost, int level) {
      collection->config->collectionItems.push_back({id, "Skin " + id, cost, level});
      // The catalogue item has no colour of its own; the look holds it. For an id such as "x!" the
      // colour passed in therefore goes nowhere.
      if (id.ends_with("!")) return;
      collection->carRemoteConfig->CarInfos.push_back({id, {color, id + "_side", id + "_down", id + "_up", id + "_lock"}});
    };
    // Ids "0" to "5" take the colour values 1 to 6, cost nothing and open at level 1. They go in
    // before the extra skins, so they also fill the first two rows of cards.
    for (int i = 0; i < 6; ++i) add(std::to_string(i), static_cast<ContentColor>(i + 1), 0, 1);
    for (const auto& [id, color, cost, level] : extra) add(id, color, cost, level);
    auto init = collection->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  // Needs Start to have run. Templates are registered before the UI manager spawns its screens,
  // and frames run after each step so that the cards exist when a test looks for them. The result
  // is null if no screen was made.
  ScrollScreenCollection* OpenScreen() {
    RegisterCollectionTemplates();
    ZIDeroRor::UI::BaseUIManager::RegisterTemplate<ZIDeroRor::UI::NotifyMessage>(
        ZIDeroRor::UI::UIType::Notify, [](engine::GameObject* parent) {
          engine::GameObject* object = engine::GameObject::CreateUI("Toast", parent);
          auto* toast = object->AddComponent<ZIDeroRor::UI::NotifyMessage>();
          toast->messagePool = object->AddComponent<ZIDeroRor::UI::UIMessagePool>(
              ZIDeroRor::UI::MakeUIMessageTemplate({100, 0.5f, engine::Ease::Linear, {}}));
          return object;
        });
    ui = engine::GameObject::Create("UI")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
    RunFrames(1);
    ui->SpawnScrollScreens(ZIDeroRor::UI::ScrollScreenType::CollectionScreen);
    RunFrames(2);
    return engine::Find<ScrollScreenCollection>();
  }
  // Finds a card by its object name. The template names every card plain "Skin", so a card matches
  // only once its id has been appended. Look a card up again after a reload, since the list may
  // reuse a row for other data.
  CollectionItemUI* Card(ScrollScreenCollection* screen, const std::string& id) const {
    for (CollectionItemUI* card : screen->gameObject().GetComponentsInChildren<CollectionItemUI>())
      if (card->gameObject().name() == "Skin" + id) return card;
    return nullptr;
  }

  // The engine's objects own these components; the fixture only points at them. The collection is
  // null until Start and the UI manager until OpenScreen.
  UserDataManager* users = nullptr;
  CollectionManager* collection = nullptr;
  ZIDeroRor::UI::BaseUIManager* ui = nullptr;
  std::vector<std::string> toasted;
  MulticastEvent<const std::string&>::HandlerId toasts = 0;
};

TEST_F(CollectionTest, ANewPlayerOwnsAndUsesTheSixClassicSkinsForRedToPink) {
  Start({{"6", ContentColor::Red, 40, 10}});
  // The extra red skin "6" must not show up in the record: it is in the catalogue, but a new
  // player neither owns it nor uses it.
  const CollectionData& data = collection->Data();
  EXPECT_EQ(data.idCollected, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  ASSERT_EQ(data.usingItemsCollected.size(), 6u);
  EXPECT_EQ(data.usingItemsCollected[0], (CollectionInfo{"0", ContentColor::Red}));
  EXPECT_EQ(data.usingItemsCollected[5], (CollectionInfo{"5", ContentColor::Pink}));
  EXPECT_EQ(collection->GetCarIfExist(ContentColor::Red)->Down, "0_down");
  // No skin in this catalogue is orange, so the lookup has to come back empty.
  EXPECT_FALSE(collection->GetCarIfExist(ContentColor::Orange).has_value());
}

TEST_F(CollectionTest, UnlockingWithExactlyTheCostLeavesNoStarsOnceAndTheCardOffersSelect) {
  Start({{"6", ContentColor::Red, 40, 10}});
  ScrollScreenCollection* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  // Exactly the cost of skin "6", so the unlock has to accept 40 against 40 and leave 0.
  users->AddItem(ItemType::Star, 40);
  EXPECT_EQ(Card(screen, "6")->Status(), Status::Lock);

  collection->UnlockCollectionCar("6");
  EXPECT_EQ(users->GetAmountItem(ItemType::Star), 0);
  EXPECT_EQ(Card(screen, "6")->Status(), Status::Unlock) << "the list reloaded";
  EXPECT_TRUE(Card(screen, "6")->selectBtn->gameObject().activeSelf());
  EXPECT_FALSE(collection->CheckCarIsInUse("6")) << "unlocked, not in use";

  // The stars are topped up to the full price again, because with 0 left a second charge would
  // fail for lack of stars and prove nothing.
  users->AddItem(ItemType::Star, 40);
  collection->UnlockCollectionCar("6");
  EXPECT_EQ(users->GetAmountItem(ItemType::Star), 40) << "an owned skin is not paid again";
  EXPECT_EQ(std::count(collection->Data().idCollected.begin(), collection->Data().idCollected.end(), "6"), 1);
  // Pending saves are finished first, so that the file read next holds the unlocked skin.
  record_test::Drain();
  EXPECT_NE(record_test::DatJson(collection->data->FilePath()).find(R"("idCollected":["0","1","2","3","4","5","6"])"),
            std::string::npos);
}

TEST_F(CollectionTest, TooFewStarsOrTooLowALevelUnlockNothing) {
  Start({{"6", ContentColor::Red, 40, 10}, {"7", ContentColor::Green, 10, 20}});
  ScrollScreenCollection* screen = OpenScreen();
  // One star short of the 40 that skin "6" costs; its level, 10, is already reached, so the stars
  // alone decide.
  users->AddItem(ItemType::Star, 39);
  collection->UnlockCollectionCar("6");
  RunFrames(2);
  EXPECT_EQ(toasted, (std::vector<std::string>{"Not enough stars"}));
  EXPECT_EQ(users->GetAmountItem(ItemType::Star), 39);

  CollectionItemUI* later = Card(screen, "7");
  EXPECT_EQ(later->unactiveDescriptionTxt->text, "Unlock at Level 20");
  EXPECT_TRUE(later->unactiveDescriptionTxt->gameObject().activeSelf());
  EXPECT_FALSE(later->unlockBtn->gameObject().activeSelf());
  // Skin "7" costs 10 and the player still has 39 stars, so only the level, 12 against 20, can
  // stop this unlock.
  collection->UnlockCollectionCar("7");
  EXPECT_FALSE(collection->CheckCarIsCollected("7")) << "the manager checks the level itself";
  EXPECT_EQ(users->GetAmountItem(ItemType::Star), 39);
  EXPECT_TRUE(Card(screen, "6")->unlockBtn->gameObject().activeSelf()) << "from its level on, the unlock button";
}

TEST_F(CollectionTest, SelectingASkinForRedPutsItOnTheNextRedCarsAndFreesThePreviousCard) {
  // Free and open from level 1, so the unlock below needs no stars.
  Start({{"6", ContentColor::Red, 0, 1}});
  ScrollScreenCollection* screen = OpenScreen();
  collection->UnlockCollectionCar("6");
  Card(screen, "6")->OnClickSelectButton();
  // The new choice replaces the red entry in place: still six entries, one per colour, with red
  // first.
  EXPECT_EQ(collection->Data().usingItemsCollected[0], (CollectionInfo{"6", ContentColor::Red}));
  EXPECT_EQ(collection->Data().usingItemsCollected.size(), 6u);
  // The level run reads the skin through this query, so it is checked for being set before it is
  // called.
  ASSERT_TRUE(Gameplay::LevelQueries::CarSkinInUse);
  EXPECT_EQ(Gameplay::LevelQueries::CarSkinInUse(ContentColor::Red)->Down, "6_down");
  EXPECT_EQ(Card(screen, "6")->Status(), Status::Selected);
  EXPECT_EQ(Card(screen, "0")->Status(), Status::Unlock);
}

TEST_F(CollectionTest, IdsCompareExactlyInCardAndManagerAndASkinWithoutALookHasNoCard) {
  Start({{"A1", ContentColor::Red, 0, 1}, {"x!", ContentColor::Blue, 0, 1}});
  // Put straight into the live record, before the screen opens, so the cards are filled from a
  // list that holds "a1" but not "A1".
  collection->data->idCollected.push_back("a1");
  ScrollScreenCollection* screen = OpenScreen();
  EXPECT_EQ(Card(screen, "A1")->Status(), Status::Lock) << "a1 is not A1";
  // The manager has to refuse as the card did: "A1" is not owned, so red stays with skin "0".
  collection->UseCarCollection(ContentColor::Red, "A1");
  EXPECT_TRUE(log.Contains("Car id does not exist in data"));
  EXPECT_EQ(collection->Data().usingItemsCollected[0].carId, "0");

  // Eight catalogue items, one without a look: two full rows and one card.
  ASSERT_EQ(screen->GroupedData().size(), 3u);
  EXPECT_EQ(screen->GroupedData()[2].size(), 1u) << "A1 alone on the last row";
  EXPECT_EQ(Card(screen, "x!"), nullptr);
  EXPECT_TRUE(log.Contains("Car id x! has no look; its card is left out"));
  // Three rows make nine slots; seven are filled, and the two hidden ones are not counted.
  EXPECT_EQ(screen->gameObject().GetComponentsInChildren<CollectionItemUI>().size(), 7u)
      << "the last row hides its two empty slots";
}

// A saved collection out of its ranges is refused whole, so the new player's
// skins stand; the collection a player makes reads back.
TEST(CollectionGate, HostileSavedCollectionFieldsRefuseTheRecord) {
  using outside_values::Json;
  const auto catalogue = outside_values::Shipped<CollectionConfig>("Config/CollectionConfig");
  CollectionData collection;
  collection.Reset(&catalogue);
  collection.idCollected.clear();  // every skin of the catalogue owned
  for (const CollectionItem& item : catalogue.collectionItems) collection.idCollected.push_back(item.itemId);
  const Json written = engine::json::utility::ToValue(collection);
  CollectionData read;
  // The unchanged record must read back first; otherwise the refusals below could come from
  // something other than the altered field.
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(written), read));
  EXPECT_EQ(read.idCollected.size(), 12u);
  const std::string longId(65, '7');
  // Each case names one place in the record and the value put there: lists of 101 entries, a
  // 65-character id, colours outside the enum, and values of the wrong JSON type.
  const std::pair<const char*, Json> cases[] = {
      {"/idCollected", outside_values::HugeList("6", 101)},
      {"/idCollected", 6},
      {"/idCollected/0", longId},
      {"/idCollected/0", nullptr},
      {"/usingItemsCollected", outside_values::HugeList(written["usingItemsCollected"][0], 101)},
      {"/usingItemsCollected/0/carId", longId},
      {"/usingItemsCollected/0/carColor", 1000},
      {"/usingItemsCollected/0/carColor", INT32_MIN},
      {"/usingItemsCollected/0", Json::array()},
  };
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectRefused<CollectionData>(written, pointer, hostile);
}

}  // namespace
}  // namespace Velmora::Features::Collection
