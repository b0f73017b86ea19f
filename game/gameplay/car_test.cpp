/*
 * Exercises the facing, driving, looks, mechanics and pooling of cars, and at the end the skid
 * marks left by turns. Most cars come from the board's own factory, and the tests step the engine
 * by hand, because drives, fades and destruction finish in later frames. The skin query is shared
 * state outside the fixture's board, so a test that sets it also has to clear it.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/skid_mark.hpp"

namespace Velmora::Gameplay {
namespace {

using Testing::BoardFixture;
using Testing::CarOf;
using VelmoraExtensions::GetCarDirection;

TEST(GetCarDirection, FacesTheNextPoint) {
  struct Case {
    engine::Vector3 from;
    std::optional<engine::Vector3> to;
    CarDirection expected;
  };
  // The last three rows are near or exact diagonals, where the sign of dy decides. A zero step
  // gives Up, unlike a missing next point, which gives Down.
  const Case cases[] = {
      {{1, 1}, std::nullopt, CarDirection::Down}, {{1, 1}, {{2, 1}}, CarDirection::Right},
      {{1, 1}, {{0, 1}}, CarDirection::Left},     {{1, 1}, {{1, 2}}, CarDirection::Up},
      {{1, 1}, {{1, 0}}, CarDirection::Down},     {{0, 0}, {{1.05f, 1}}, CarDirection::Up},  // within 0.1: by dy
      {{0, 0}, {{1, -1}}, CarDirection::Down},    {{0, 0}, {{0, 0}}, CarDirection::Up},
  };
  for (const auto& c : cases) EXPECT_EQ(GetCarDirection(c.from, c.to), c.expected);
}

class CarDrive : public BoardFixture {
 protected:
  Car* car = nullptr;
  static constexpr double kDt = 1.0 / 100.0;  // 0.11 of a cell per frame at 11 units a second

  void SetUp() override {
    // The base set-up has to come first, since the factory used below belongs to the board it
    // makes.
    BoardFixture::SetUp();
    car = board.carFactory->GetCar(CarOf('R'));
  }
};

TEST_F(CarDrive, DrivesCellByCellAtItsSpeedFacingEachNextCell) {
  car->transform().SetPosition({0, 2, 0});
  std::vector<std::pair<int, CarDirection>> waypoints;
  // The drive runs up to its first wait inside this call, which is why the smoke is already on
  // before a frame has passed.
  engine::Task<void> drive = car->MoveAlongPath(
      {{0, 2}, {1, 2}, {1, 1}, {1, 0}}, [&](int i) { waypoints.emplace_back(i, car->Direction()); }, {});
  EXPECT_TRUE(car->smokeParticle->activeSelf());

  Step(kDt);  // the first waypoint is the car's own cell
  EXPECT_EQ(car->Direction(), CarDirection::Right);
  // The side sprite is drawn facing left, so driving right mirrors it, and the turn to Down has to
  // take the mirroring back.
  EXPECT_TRUE(car->carSprite->flipX);
  EXPECT_EQ(car->carSprite->sprite, "car_red_side");
  // Five frames at 0.11 make 0.55. Ten would make 1.1, but the move ends on the cell at 1.0, and
  // by then the car has already turned toward the next one.
  for (int frame = 1; frame <= 5; ++frame) Step(kDt);
  EXPECT_NEAR(car->transform().position().x, 0.55f, 1e-4);
  for (int frame = 6; frame <= 10; ++frame) Step(kDt);
  EXPECT_NEAR(car->transform().position().x, 1.0f, 1e-4);
  EXPECT_EQ(car->Direction(), CarDirection::Down);
  EXPECT_FALSE(car->carSprite->flipX);
  EXPECT_EQ(car->carSprite->sprite, "car_red_down");

  // Two cells are left at about ten frames each, so these 30 frames are enough to finish.
  engine.RunFor(0.3, kDt);
  ASSERT_TRUE(drive.IsCompleted());
  drive.Result();
  EXPECT_EQ(car->transform().position(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(car->Direction(), CarDirection::Down);
  EXPECT_FALSE(car->smokeParticle->activeSelf());
  // Each callback comes as its step begins, when the car already faces the waypoint it is about to
  // drive to, so waypoint 1 is heard facing Right. Waypoint 0 is heard before the first turn, with
  // the Down the car started with.
  EXPECT_EQ(waypoints, (std::vector<std::pair<int, CarDirection>>{{0, CarDirection::Down},
                                                                   {1, CarDirection::Right},
                                                                   {2, CarDirection::Down},
                                                                   {3, CarDirection::Down}}));
}

TEST_F(CarDrive, FacingUpAndLeftPicksTheirSprites) {
  car->UpdateCarDirection({1, 1}, engine::Vector3{1, 2});
  EXPECT_EQ(car->carSprite->sprite, "car_red_up");
  // Eyes are drawn for the standing look only, so a car facing any way but Down hides them.
  EXPECT_FALSE(car->VisualEye()->animator->activeSelf());
  car->UpdateCarDirection({1, 1}, engine::Vector3{0, 1});
  EXPECT_EQ(car->carSprite->sprite, "car_red_side");
  EXPECT_FALSE(car->carSprite->flipX);
  EXPECT_EQ(car->SmokeRotationX(), -180);
  // The marker sprite shows whether anything was written. A repeated facing returns without
  // touching the sprite, so code that changes the sprite by other means can't count on the same
  // facing to restore it.
  car->carSprite->sprite = "untouched";
  car->UpdateCarDirection({1, 1}, engine::Vector3{0, 1});  // the same facing changes nothing
  EXPECT_EQ(car->carSprite->sprite, "untouched");
  car->UpdateCarDirection({1, 1}, std::nullopt);
  EXPECT_TRUE(car->VisualEye()->animator->activeSelf());  // eyes show facing the player
}

TEST_F(CarDrive, TheCanMoveLookFollowsTheAnswerAndComesBackAfterATurn) {
  // The blocked look changes three things at once: the lock sprite, a tint of 0.75 and hidden
  // eyes. A later true has to undo all of them.
  car->SetCarCanMoveVisual(false);
  EXPECT_EQ(car->carSprite->sprite, "car_red_lock");
  EXPECT_EQ(car->carSprite->color, engine::Color(0.75f, 0.75f, 0.75f, 1));
  EXPECT_FALSE(car->VisualEye()->animator->activeSelf());
  car->SetCarCanMoveVisual(true);
  EXPECT_EQ(car->carSprite->sprite, "car_red_down");
  EXPECT_EQ(car->carSprite->color, engine::Color::white());
  EXPECT_TRUE(car->VisualEye()->animator->activeSelf());
  EXPECT_EQ(car->VisualEye()->idleStarts, 1);
  // Restarting the idle animation on an unchanged answer would raise the count to 2.
  car->SetCarCanMoveVisual(true);  // the same answer again
  EXPECT_EQ(car->VisualEye()->idleStarts, 1);

  // The turn changes sprite and eyes without a new answer, so the same true now has work to do: it
  // restores the Down look and starts the idle a second time. Comparing with the last answer alone
  // would skip that.
  car->UpdateCarDirection({1, 1}, engine::Vector3{0, 1});  // turned aside: the eyes hide
  car->SetCarCanMoveVisual(true);
  EXPECT_EQ(car->carSprite->sprite, "car_red_down");
  EXPECT_TRUE(car->VisualEye()->animator->activeSelf());
  EXPECT_EQ(car->VisualEye()->idleStarts, 2);
}

TEST_F(CarDrive, AOneCellPathEndsFacingDownAFrameLater) {
  car->transform().SetPosition({2, 0, 0});
  // Turns the car Right first, so that the Down seen later comes from the drive and not from the
  // car's starting look.
  car->UpdateCarDirection({0, 0}, engine::Vector3{1, 0});
  engine::Task<void> drive = car->MoveAlongPath({{2, 0}}, nullptr, {});
  // The car's own cell takes this frame: the car turns at once, but the task completes only in the
  // next one.
  Step(kDt);
  EXPECT_EQ(car->Direction(), CarDirection::Down);
  EXPECT_FALSE(drive.IsCompleted());
  Step(kDt);
  EXPECT_TRUE(drive.IsCompleted());
  EXPECT_EQ(car->transform().position(), engine::Vector3(2, 0, 0));
  EXPECT_FALSE(car->smokeParticle->activeSelf());
}

TEST_F(CarDrive, ACancelledDriveStopsWhereItIs) {
  car->transform().SetPosition({0, 3, 0});
  engine::CancellationTokenSource between;
  engine::Task<void> first =
      car->MoveAlongPath({{0, 3}, {0, 2}, {0, 1}}, [&](int i) { if (i == 1) between.Cancel(); }, between.Token());
  // Cancelled as step 1 began: that step's move is cut at once.
  engine.RunFor(0.2, kDt);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.IsCanceled());
  EXPECT_EQ(car->transform().position(), engine::Vector3(0, 3, 0));

  engine::CancellationTokenSource during;
  engine::Task<void> second = car->MoveAlongPath({{0, 3}, {0, 2}, {0, 1}}, nullptr, during.Token());
  // The first frame goes to the car's own cell and the other four cover 0.44, so the car is near y
  // = 2.56, between two cells, when the cancel comes.
  for (int frame = 0; frame < 5; ++frame) Step(kDt);
  during.Cancel();
  Step(kDt);
  ASSERT_TRUE(second.IsCanceled());
  const engine::Vector3 stopped = car->transform().position();
  EXPECT_GT(stopped.y, 2.0f);
  EXPECT_LT(stopped.y, 3.0f);
  // No movement may outlive the cancelled drive, so more frames must leave the car exactly where
  // it stopped.
  engine.RunFor(0.2, kDt);
  EXPECT_EQ(car->transform().position(), stopped);

  engine::CancellationTokenSource before;
  before.Cancel();
  // With the token already cancelled the drive ends inside the call, complete but not marked as
  // canceled. A caller therefore can't take an uncanceled task as proof that the path was driven.
  engine::Task<void> third = car->MoveAlongPath({{0, 3}}, nullptr, before.Token());
  ASSERT_TRUE(third.IsCompleted());
  EXPECT_FALSE(third.IsCanceled());  // cancelled before a step: it ends normally
  EXPECT_FALSE(car->smokeParticle->activeSelf());
}

TEST_F(BoardFixture, AColourWithoutALookTakesNoCar) {
  // Without a row for Red the lookup fails before the pool is asked, which is why the active count
  // stays at 0. Null content returns earlier still, as it has no colour to look up.
  board.carFactory->carConfig.Configs.clear();
  EXPECT_EQ(board.carFactory->GetCar(CarOf('R')), nullptr);
  EXPECT_TRUE(log.Contains("Can not get car config data of color: Red, failed to init car"));
  EXPECT_EQ(board.carFactory->CountActive(), 0);
  EXPECT_EQ(board.carFactory->GetCar(nullptr), nullptr);
  EXPECT_EQ(board.carFactory->CountActive(), 0);
}

TEST_F(BoardFixture, ASkinInUseOverridesTheConfigForItsColourOnlyAndWearsItsColoursEyes) {
  CarConfigData gold = DefaultCarLook(ContentColor::Red);
  gold.Down = "gold_down";
  // The empty template makes the factory borrow the eyes of the standard Red look, while the
  // sprite still comes from the skin.
  gold.CarVisualEyeTemplate = {};
  LevelQueries::CarSkinInUse = [gold](ContentColor color) -> std::optional<CarConfigData> {
    return color == ContentColor::Red ? std::optional<CarConfigData>(gold) : std::nullopt;
  };

  Car* red = board.carFactory->GetCar(CarOf('R'));
  EXPECT_EQ(red->carSprite->sprite, "gold_down");
  EXPECT_NE(red->gameObject().GetComponentInChildren<CarVisualEye>(true), nullptr) << "the colour's eyes";
  EXPECT_EQ(board.carFactory->GetCar(CarOf('B'))->carSprite->sprite, "car_blue_down");
  // The query outlives this test's board, so it is cleared here. An ASSERT above would return
  // early on failure and leave it set.
  LevelQueries::CarSkinInUse = {};
}

class CarMechanics : public BoardFixture {
 protected:
  void SetUp() override {
    // Builds the board with the test mechanics in place of the base set-up. The list of heard
    // calls is static, so it is emptied to keep one test's entries out of the next.
    MakeBoard({}, Testing::TestMechanicConfig());
    Testing::SpyMechanic::heard.clear();
  }
};

TEST_F(CarMechanics, MechanicsBlockMovesAndLeaveTheMapWhenDone) {
  auto key = std::make_shared<KeyContent>(ContentColor::Blue);
  // The list names Key twice, but a car holds one mechanic per type: the second is refused with a
  // log line and the first stays.
  Car* car = board.carFactory->GetCar(CarOf('R', std::make_shared<MechanicList>(MechanicList{key, key})));
  EXPECT_TRUE(log.ContainsPart("already has a mechanic of type Key"));
  ASSERT_EQ(car->Mechanics().size(), 1u);
  auto* spy = static_cast<Testing::SpyMechanic*>(car->Mechanics()[0]);
  EXPECT_EQ(spy->Car(), car);
  EXPECT_EQ(spy->gameObject().parent(), car->mechanicHolder);

  // A car can be held by a mechanic, which is reported through the out parameter, or by its own
  // flag. The flag is decisive and sets the parameter to null even though the spy is still
  // blocking, so callers must test the returned bool and not the pointer.
  Mechanic* blocking = nullptr;
  EXPECT_TRUE(car->CanMove(blocking));
  spy->blocking = true;
  EXPECT_FALSE(car->CanMove(blocking));
  EXPECT_EQ(blocking, spy);
  car->AllowMoveCar(false);
  EXPECT_FALSE(car->CanMove(blocking));
  EXPECT_EQ(blocking, nullptr);  // the flag alone decides
  car->AllowMoveCar(true);

  // A mechanic that reports itself done is dropped during OnCarMoved, yet HasMechanicMap stays
  // true. It tells a car that came with mechanics from one that never had them, not whether one is
  // left.
  spy->doneAfterMove = true;
  car->OnCarMoved();
  Testing::SpyMechanic* found = nullptr;
  EXPECT_FALSE(car->TryGetMechanic(MechanicType::Key, found));
  EXPECT_TRUE(car->HasMechanicMap());

  Car* plain = board.carFactory->GetCar(CarOf('G'));
  EXPECT_FALSE(plain->HasMechanicMap());
  EXPECT_TRUE(plain->CanMove(blocking));
}

TEST_F(CarMechanics, ReleaseReturnsMechanicsAndResetsTheLook) {
  auto mechanics = std::make_shared<MechanicList>(MechanicList{std::make_shared<KeyContent>(ContentColor::Blue)});
  Car* car = board.carFactory->GetCar(CarOf('R', mechanics));
  // Sorting layer, order and visibility are all changed from their defaults, because whatever a
  // release fails to reset would show up on the next car taken from the pool.
  car->carSprite->SetSortingLayerName("Top");
  car->carSprite->sortingOrder = 7;
  car->SetActiveVisual(false);
  board.carFactory->Release(car);
  EXPECT_FALSE(car->gameObject().activeSelf());
  EXPECT_FALSE(car->HasMechanicMap());
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Testing::SpyMechanic)), 1);
  EXPECT_EQ(car->carSprite->sortingLayerName(), "Car");
  EXPECT_EQ(car->carSprite->sortingOrder, 0);
  EXPECT_TRUE(car->carVisualContainer->activeSelf());
  EXPECT_EQ(board.carFactory->GetCar(CarOf('B')), car);  // the pool hands it out again
}

// A reused car keeps eyes of the same template, looking as freshly made, and
// gets new ones from a look whose eye template differs.
TEST_F(BoardFixture, AReusedCarKeepsItsEyesOnlyForTheSameTemplate) {
  Car* car = board.carFactory->GetCar(CarOf('R'));
  CarVisualEye* eyes = car->VisualEye();
  ASSERT_NE(eyes, nullptr);
  // Leaves the eyes with a started idle and a switched-off object, the two traces that must be
  // gone when the car is taken again.
  car->SetCarCanMoveVisual(true);
  car->SetActiveCarEye(false);
  board.carFactory->Release(car);
  ASSERT_EQ(board.carFactory->GetCar(CarOf('G')), car);
  // The Red and Green looks share one eye template, so the same eyes stay, but reset: object
  // active, animator hidden and the idle count back at 0.
  EXPECT_EQ(car->VisualEye(), eyes);
  EXPECT_TRUE(eyes->gameObject().activeSelf());
  EXPECT_FALSE(eyes->animator->activeSelf());
  EXPECT_FALSE(eyes->animatorEnabled);
  EXPECT_EQ(eyes->idleStarts, 0);
  EXPECT_EQ(eyes->gameObject().parent(), car->carSprite->gameObject().parent());

  CarConfigData winking = DefaultCarLook(ContentColor::Blue);
  winking.CarVisualEyeTemplate = engine::MakeTemplate<CarVisualEye>("WinkingEyes");
  board.carFactory->carConfig.Configs = {winking};
  board.carFactory->Release(car);
  ASSERT_EQ(board.carFactory->GetCar(CarOf('B')), car);
  EXPECT_NE(car->VisualEye(), eyes);
  EXPECT_EQ(car->VisualEye()->gameObject().name(), "WinkingEyes(Clone)");
  // Destruction waits for the end of the frame, so the raw pointer may still be compared above,
  // but after the step only the handle can be asked.
  const engine::Handle<CarVisualEye> old(eyes);
  Step();
  EXPECT_FALSE(old);  // the old eyes go at the end of the frame
}

}  // namespace
}  // namespace Velmora::Gameplay

namespace Velmora::Gameplay {
namespace {

TEST_F(BoardFixture, ASharpTurnLeavesASkidMarkThatFadesAndGoes) {
  auto* manager = engine::GameObject::Create("Skids")->AddComponent<SkidMarkManager>();
  manager->skidMarkTemplate = engine::MakeTemplate<SkidMark>("SkidMark");
  // Too slight a turn makes no mark, so callers have to expect null.
  EXPECT_EQ(manager->SpawnSkidMark({1, 1, 0}, 29), nullptr);
  SkidMark* mark = manager->SpawnSkidMark({1, 1, 0}, 90);
  ASSERT_NE(mark, nullptr);
  ASSERT_EQ(mark->points.size(), 2u);
  EXPECT_NEAR(mark->points[0].y, 0.75f, 1e-5);
  EXPECT_NEAR(mark->points[1].y, 1.25f, 1e-5);
  EXPECT_NEAR(mark->points[1].x, 1.0f, 1e-5);
  engine::Handle<SkidMark> alive(mark);
  // The mark is still opaque after 1.4 seconds and gone by 2.2. Its colour may be read only before
  // the second run, since the object no longer exists afterwards.
  engine.RunFor(1.4);
  EXPECT_EQ(mark->color.a, 1.0f);
  engine.RunFor(0.8);
  EXPECT_FALSE(alive);
  engine::GameObject::Create("Second")->AddComponent<SkidMarkManager>();  // removes itself
  // Gives the second manager's removal a frame to take effect; the first must still be the
  // instance after it.
  Step();
  EXPECT_EQ(SkidMarkManager::Instance(), manager);
}

}  // namespace
}  // namespace Velmora::Gameplay
