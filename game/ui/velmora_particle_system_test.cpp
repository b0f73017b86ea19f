// Reward flights as the header shows them: each factory's icons (how many,
// how big, where to) and the header's count-up they start.

#include "game/ui/velmora_particle_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/ui/game_header_template.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Particles {
namespace {

using engine::Vector2;
using engine::Vector3;
using UI::Header::GameHeaderView;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::ItemUI;

// Frame length in seconds, 200 frames to a second. Timing checks are stated in multiples of it.
constexpr double kDt = 0.005;

// Builds an icon view by hand, with the image and amount text as child objects wired to the view's
// fields. The pool is given this template to make its icons.
engine::Template<ItemUI> ViewTemplate() {
  return {"ItemUI", [](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("ItemUI", parent);
            auto* view = object->AddComponent<ItemUI>();
            view->itemSprite = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
            view->quantity = engine::GameObject::CreateUI("Amount", object)->AddComponent<engine::Text>();
            return view;
          }};
}

// Sets up a working header over real save, user data and heart managers, then a particle system
// with its own catalogue, pool and container. The tests start flights and step frames by hand,
// reading the results from the container's children and the header's texts.
class RewardFlightsTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The manual clock becomes current before any manager is created, so none of them starts on
    // the device's own time.
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    ASSERT_TRUE(record_test::Finish(engine, saves->Init()));
    users = app->AddComponent<ZIDeroRor::Data::UserDataManager>();
    ASSERT_TRUE(record_test::Finish(engine, users->Init()));
    hearts = app->AddComponent<Features::Hearts::HeartManager>();
    ASSERT_TRUE(record_test::Finish(engine, hearts->Init()));
    engine::GameObject::Create("GameUpdater")->AddComponent<GameUpdater>(1.0f);
    // The count-up figures in the tests derive from these holdings. With 1000 coins, eight icons
    // start the count at 992 and three at 997; with 7 stars, one icon starts it at 6.
    users->SetItem(ItemType::Coin, 1000);
    users->SetItem(ItemType::Star, 7);
    bar = UI::Header::CreateGameHeader();
    // Both initialisations are started before any frame runs and then advance together. The tasks
    // are kept in locals so that they stay alive over those frames.
    auto controllerInit = UI::Header::GameHeaderController::Instance()->Init();
    auto barInit = bar->Init();
    RunFrames(2);

    // Sprites are plain names here, so a test can compare them as text. The flying icon is the
    // first name of a row: the coin test expects "coin", not "coin-pile".
    catalogue.items = {{ItemType::Coin, "coin", "coin-pile", ""},
                       {ItemType::Star, "star", "star-glow", ""},
                       {ItemType::InfiniteHeart, "heart", "heart-glow", ""},
                       {ItemType::Shuffle, "shuffle", "shuffle-box", "x"},
                       {ItemType::Magnet, "magnet", "magnet-box", "x"}};
    engine::GameObject* holder = engine::GameObject::CreateUI("Spawner");
    auto* pool = holder->AddComponent<ZIDeroRor::UI::ItemUIPool>(ViewTemplate());
    auto* spawner = holder->AddComponent<ZIDeroRor::UI::ItemUISpawner>();
    spawner->pool = pool;
    // Flying looks for icons among this object's children, so it must be the same object that the
    // system receives as particleContainer.
    container = engine::GameObject::CreateUI("Particles");
    destination = engine::GameObject::CreateUI("Destination");
    // Placed away from the origin, where the flights start, so that icons bound for it have a real
    // distance to cover.
    destination->transform().SetPosition({-200, 300, 0});
    particles = engine::GameObject::Create("Particles")->AddComponent<VelmoraParticleSystem>();
    particles->itemSOConfig = &catalogue;
    particles->itemUISpawner = spawner;
    particles->particleContainer = &container->transform();
    particles->EasingX = engine::AnimationCurve({{0, 0.2f}, {1, -0.2f}});
    particles->EasingY = engine::AnimationCurve({{0, 0.1f}, {1, 0.3f}});
    particles->twoStageItemUIParticleToHeaderViewTask = std::make_shared<TwoStageItemUIParticleToHeaderViewTask>();
    ASSERT_TRUE(record_test::Finish(engine, particles->Init()));
    // The fixture does not assign the controller itself, so this shows that OnInited ran and
    // fetched it.
    ASSERT_EQ(particles->gameHeaderController, UI::Header::GameHeaderController::Instance());
  }
  void TearDown() override {
    // Drained while the manual clock is still current; afterwards the clock is cleared so that the
    // next test does not inherit it.
    record_test::Drain();
    engine::DeviceClock::SetCurrent(nullptr);
  }

  // Counts active children only, so an icon that has been switched off after landing no longer
  // counts as flying. The result is a snapshot; tests keep its pointers to read an icon's last
  // position after the flight.
  std::vector<ItemUI*> Flying() const {
    std::vector<ItemUI*> found;
    for (std::size_t i = 0; i < container->childCount(); ++i)
      if (container->GetChild(i)->activeSelf()) found.push_back(container->GetChild(i)->GetComponent<ItemUI>());
    return found;
  }
  // Every text the view is given from now on, with the time it was given.
  struct Written {
    // The two lists grow together: the entry at an index in one belongs to the same index in the
    // other.
    std::vector<std::string> texts;
    std::vector<double> at;
  };
  // Wraps the view's current callback and calls it first, so Quantity already reflects the new
  // value when it is read. The callback shares ownership of the log, which therefore outlives the
  // local variable of the test. Calling this again on the same view adds another layer, and
  // earlier logs keep growing too.
  std::shared_ptr<Written> Record(UI::Header::GameHeaderConsumableView& view) {
    auto written = std::make_shared<Written>();
    view.ValueChangedNotify = [&view, written, show = view.ValueChangedNotify](int value) {
      show(value);
      written->texts.push_back(view.Quantity());
      written->at.push_back(engine::Time::time());
    };
    return written;
  }
  void Run(double seconds) {
    // The small slack absorbs the rounding error of adding 0.005 repeatedly, which could otherwise
    // cause one extra frame. Run(1.5) takes exactly 300 steps.
    for (double t = 0; t < seconds - 1e-9; t += kDt) Step(kDt);
  }

  // A fixed instant in UTC keeps the tests independent of the machine's date and time zone.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2024, 3, 9, 14, 5, 7, 0, engine::DateTimeKind::Utc), engine::TimeZone::Utc());
  // A member and not a local of SetUp, because the particle system keeps a pointer to it.
  ZIDeroRor::Data::ItemSO catalogue;
  ZIDeroRor::Data::UserDataManager* users = nullptr;
  Features::Hearts::HeartManager* hearts = nullptr;
  GameHeaderView* bar = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* destination = nullptr;
  VelmoraParticleSystem* particles = nullptr;
};

TEST_F(RewardFlightsTest, A100CoinRewardFliesEightIconsToTheCoinViewAndCountsUpItsLastEight) {
  auto written = Record(*bar->coinView);
  // Read before the flight is made, since the factory fixes its end point at that moment.
  const Vector3 coinIcon = bar->coinView->ViewTargetIcon();
  ParticleTaskHandle flight = particles->CreateItemUIParticleToHeaderView(ItemType::Coin, {0, 0, 0}, 100, true);
  EXPECT_TRUE(Flying().empty()) << "nothing taken before the flight plays";
  const double start = engine::Time::time();
  engine::Task<void> played = flight.Play();
  const std::vector<ItemUI*> icons = Flying();
  ASSERT_EQ(icons.size(), 8u);
  for (ItemUI* icon : icons) EXPECT_EQ(icon->RectTransform()->sizeDelta, (Vector2{100, 100}));
  EXPECT_EQ(icons[0]->itemSprite->sprite, "coin");
  Run(1.5);
  EXPECT_TRUE(played.IsCompleted());
  EXPECT_TRUE(Flying().empty());
  ASSERT_FALSE(written->texts.empty());
  EXPECT_EQ(written->texts.front(), "992");
  // The first number may not appear before 0.7 seconds and must appear within two frames of it,
  // that is by 0.71. The tiny allowance covers rounding in the time sum.
  EXPECT_GE(written->at.front() - start, 0.7 - 1e-6);
  EXPECT_LE(written->at.front() - start, 0.7 + 2 * kDt);
  EXPECT_EQ(written->texts.back(), "1000");
  // The icons are no longer flying but keep their last position. All eight end within 0.01 of the
  // coin icon, so the spread of 150 does not move the landing point.
  for (ItemUI* icon : icons) EXPECT_LT(Vector3::Distance(icon->transform().position(), coinIcon), 1e-2f);
}

TEST_F(RewardFlightsTest, AStarRewardFliesOneLargeIconAndCountsOne) {
  auto written = Record(*bar->starView);
  ParticleTaskHandle flight = particles->CreateItemUIParticleToHeaderView(ItemType::Star, {0, 0, 0}, 3, true);
  engine::Task<void> played = flight.Play();
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_EQ(Flying()[0]->RectTransform()->sizeDelta, (Vector2{150, 150}));
  Run(1.6);
  EXPECT_TRUE(played.IsCompleted());
  // Compares the whole list of writes, so a missing or additional one fails too. The first is 6
  // because one icon is taken off the 7 stars held, although the reward was 3.
  EXPECT_EQ(written->texts, (std::vector<std::string>{"6", "7", "7"}));
}

TEST_F(RewardFlightsTest, EachFactoryFliesItsCountAndSizeOfIcons) {
  struct Case {
    const char* name;
    // Receives the system and the destination; cases that fly to the header leave the second one
    // unnamed.
    std::function<ParticleTaskHandle(VelmoraParticleSystem&, engine::Transform&)> make;
    std::size_t icons;
    float size;
  };
  const Vector3 from{0, 0, 0};
  const Case cases[] = {
      {"a heart flies one",
       [&](auto& p, auto&) { return p.CreateItemUIParticleToHeaderView(ItemType::InfiniteHeart, from, 30, true); }, 1,
       150},
      {"three shuffles fly three",
       [&](auto& p, auto&) { return p.CreateItemUIParticleToHeaderView(Item(ItemType::Shuffle, 3), from, 3, true); }, 3,
       150},
      {"limited: no magnet still flies one",
       [&](auto& p, auto&) {
         // An amount of 0 is raised to 1 by the clamp.
         return p.CreateItemUIParticleToHeaderViewWithLimitedParticle(ItemType::Magnet, from, 0, true);
       },
       1, 120},
      {"limited: nine magnets fly four",
       [&](auto& p, auto&) {
         // An amount of 9 is cut to 4 by the same clamp.
         return p.CreateItemUIParticleToHeaderViewWithLimitedParticle(ItemType::Magnet, from, 9, true);
       },
       4, 120},
      {"limited: coins always ten",
       [&](auto& p, auto&) {
         // Asks for 2 to show that the amount has no influence on coins.
         return p.CreateItemUIParticleToHeaderViewWithLimitedParticle(ItemType::Coin, from, 2, true);
       },
       10, 100},
      {"the win popup's twenty coins",
       [&](auto& p, auto&) { return p.CreateLinearParticleToHeaderView(ItemType::Coin, 20, from, true); }, 20, 100},
      {"35 coins to a transform fly twenty",
       [&](auto& p, auto& to) {
         // 35 exceeds the cap of 20, so the cap decides the count.
         return p.CreateLinearItemUIParticleToTransform(Item(ItemType::Coin, 35), from, &to, 35, true);
       },
       20, 100},
      {"curved coins to a transform fly five",
       [&](auto& p, auto& to) {
         // The same 35 coins give 5 on the curved path, which uses a fixed number and not the cap.
         return p.CreateCatmullItemUIParticleToTransform(Item(ItemType::Coin, 35), from, &to, 35, true);
       },
       5, 100},
      {"curved stars to a transform",
       [&](auto& p, auto& to) {
         // Stars keep size 150 here, while the straight factory would shrink them to 100.
         return p.CreateCatmullItemUIParticleToTransform(Item(ItemType::Star, 3), from, &to, 3, true);
       },
       3, 150},
      {"two-stage starts with one large icon",
       [&](auto& p, auto& to) {
         // Neither the spawn amount of 30 nor the total of 3 shows yet: right after Play there is
         // a single icon.
         return p.CreateTwoStageItemUIParticleToHeaderView(ItemType::Coin, from, &to, 30, 3, true, true);
       },
       1, 100},
  };
  // The cases share one fixture, so each flight has to finish within its three seconds and leave
  // the container empty. A leftover icon would spoil the next case's count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleTaskHandle flight = c.make(*particles, destination->transform());
    engine::Task<void> played = flight.Play();
    const std::vector<ItemUI*> icons = Flying();
    ASSERT_EQ(icons.size(), c.icons);
    for (ItemUI* icon : icons) EXPECT_EQ(icon->RectTransform()->sizeDelta, (Vector2{c.size, c.size}));
    Run(3);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_TRUE(Flying().empty());
  }
}

// Each variant of the two-stage factory, called on its own: which header view
// its burst lands on (the view punches its icon at each arrival) and what the
// coin and star views are told to show.
TEST_F(RewardFlightsTest, EachTwoStageVariantBurstsIntoItsOwnViewAndCountsOnlyWhenAsked) {
  TwoStageItemUIParticleToHeaderViewTask& twoStage = *particles->twoStageItemUIParticleToHeaderViewTask;
  // The variants are called directly here, bypassing the system's factory that would otherwise run
  // Init before each flight.
  twoStage.Init(&catalogue, particles->gameHeaderController, particles->particleContainer, particles->itemUISpawner);
  using Make = std::function<ParticleTaskHandle(engine::Transform*)>;
  const Vector3 from{0, 0, 0};
  const Vector2 size{100, 100};
  struct Case {
    const char* name;
    Make make;
    ::GameHeaderMiscView* landsOn;
    const char* coinsFrom;  // the first number the view is given, "" for none
    const char* starsFrom;
  };
  const Case cases[] = {
      {"coins count up by their icons",
       [&](engine::Transform* to) {
         return twoStage.CreateTwoStageCoinParticleToHeaderView(size, "coin", 3, from, to, 3, true, true);
       },
       bar->coinView, "997", ""},
      {"coins without the count-up",
       [&](engine::Transform* to) {
         // Same flight as the previous case with only the count-up flag changed: the coin view
         // must still be punched but receive no number.
         return twoStage.CreateTwoStageCoinParticleToHeaderView(size, "coin", 3, from, to, 3, false, true);
       },
       bar->coinView, "", ""},
      {"a star counts one",
       [&](engine::Transform* to) {
         // One star off the 7 held gives 6 as the first number.
         return twoStage.CreateTwoStageStarParticleToHeaderView(size, "star", 1, from, to, 1, true, false);
       },
       bar->starView, "", "6"},
      {"a heart goes to the lives",
       [&](engine::Transform* to) {
         return twoStage.CreateTwoStageHeartParticleToHeaderView(size, "heart", 1, from, to, 1, false);
       },
       bar->lifeView, "", ""},
      {"anything else goes to the coins and counts nothing",
       [&](engine::Transform* to) {
         // Shuffles land on the coin view, yet the coin number must stay untouched because they
         // are not coins.
         return twoStage.CreateTwoStageMiscParticleToHeaderView(size, "shuffle", 2, from, to, 2, true);
       },
       bar->coinView, "", ""},
  };
  ::GameHeaderMiscView* views[] = {bar->coinView, bar->starView, bar->lifeView};
  // An empty start means that the view must not be written to at all. Otherwise only the first and
  // last texts are checked, which leaves the steps between them free. A failed ASSERT leaves just
  // this lambda, so the rest of the case still runs.
  const auto expectCounted = [](const Written& written, const std::string& from, const std::string& held) {
    if (from.empty()) {
      EXPECT_TRUE(written.texts.empty());
      return;
    }
    ASSERT_FALSE(written.texts.empty());
    EXPECT_EQ(written.texts.front(), from);
    EXPECT_EQ(written.texts.back(), held);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh logs for each case, so writes from earlier flights do not count against this one.
    auto coins = Record(*bar->coinView);
    auto stars = Record(*bar->starView);
    ParticleTaskHandle flight = c.make(&destination->transform());
    engine::Task<void> played = flight.Play();
    ASSERT_EQ(Flying().size(), 1u) << "one large icon first";
    EXPECT_EQ(Flying()[0]->RectTransform()->sizeDelta, size);
    // Remembers a punch once it is seen, because the scale need not still be raised when the
    // flight is over.
    std::vector<bool> punched(std::size(views), false);
    // Steps by hand and not through Run, since the scales have to be looked at after every frame.
    for (double t = 0; t < 3; t += kDt) {
      Step(kDt);
      for (std::size_t i = 0; i < std::size(views); ++i)
        punched[i] = punched[i] || views[i]->iconRT->localScale.x > 1.01f;
    }
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_TRUE(Flying().empty());
    // Checks both directions: the landing view was punched and the other two were not.
    for (std::size_t i = 0; i < std::size(views); ++i) EXPECT_EQ(punched[i], views[i] == c.landsOn) << "view " << i;
    expectCounted(*coins, c.coinsFrom, "1000");
    expectCounted(*stars, c.starsFrom, "7");
  }
  // Counted over the whole table, where one case alone uses the shuffle icon.
  EXPECT_EQ(log.Count("ParticleTaskHandleshuffle"), 1) << "the misc variant names its icon";
}

TEST_F(RewardFlightsTest, TheLivesViewHoldsStillWhileAHeartFliesAndCatchesUpWhenItLands) {
  // A lost heart gives the lives text something to change as time passes; without a change the
  // final comparison would prove nothing.
  hearts->LoseAHeart();
  Run(1.5);
  const std::string before = bar->lifeView->quantityTxt->text;
  ParticleTaskHandle flight = particles->CreateItemUIParticleToHeaderView(ItemType::InfiniteHeart, {0, 0, 0}, 30, true);
  engine::Task<void> played = flight.Play();
  // The clock jumps after the flight has started, so a view that was not frozen would get a new
  // text while the heart is in the air.
  clock->Advance(engine::TimeSpan::FromSeconds(5));
  bool heldStill = true;  // a second tick passes during the flight
  while (!played.IsCompleted()) {
    // Compared before each step, so the frame in which the flight completes, when the view may
    // catch up, is left out.
    heldStill = heldStill && bar->lifeView->quantityTxt->text == before;
    Step(kDt);
  }
  EXPECT_TRUE(heldStill);
  EXPECT_NE(bar->lifeView->quantityTxt->text, before);
}

TEST_F(RewardFlightsTest, CoinsToATransformShowTheHeldCoinsAtOnceAndPunchTheDestinationOnArrival) {
  users->SetItem(ItemType::Coin, 12345);
  ParticleTaskHandle flight = particles->CreateLinearItemUIParticleToTransform(Item(ItemType::Coin, 35), {0, 0, 0},
                                                                               &destination->transform(), 35, true);
  // Checked between making the handle and playing it, which pins the header update to the factory
  // call. 12345 is shown shortened as 12K.
  EXPECT_EQ(bar->coinView->Quantity(), "12K") << "before the flight";
  engine::Task<void> played = flight.Play();
  bool punched = false;
  for (double t = 0; t < 2 && !played.IsCompleted(); t += kDt) {
    Step(kDt);
    // Looked at after every frame and remembered, since the raised scale may last only a few
    // frames.
    punched = punched || destination->transform().localScale.x > 1.01f;
  }
  EXPECT_TRUE(punched);
}

TEST_F(RewardFlightsTest, IconsFlyToWhereTheViewWasWhenTheFlightWasMade) {
  const Vector3 then = bar->coinView->ViewTargetIcon();
  ParticleTaskHandle flight = particles->CreateItemUIParticleToHeaderView(ItemType::Shuffle, {0, 0, 0}, 1, false);
  // Moves the coin icon 400 units between making and playing the flight. If the end point were
  // read at Play, the shuffle would land at the new place and miss the final check by far.
  bar->coinView->iconRT->SetPosition(then + Vector3{400, 0, 0});
  engine::Task<void> played = flight.Play();
  ItemUI* icon = Flying().at(0);
  Run(1.5);
  EXPECT_TRUE(played.IsCompleted());
  EXPECT_LT(Vector3::Distance(icon->transform().position(), then), 1e-2f);
}

}  // namespace
}  // namespace Velmora::Particles
