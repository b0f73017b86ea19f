/*
 * Checks walls and road cells taken from the board's own factory, so pooling and initialisation
 * run as they do in play. Walls get a neighbour mask directly and their visible kerb pieces are
 * read back as a four-letter string. The road test follows one cell through taking, refusing and
 * giving up cars. The remaining tests cover refused requests and the return of a wall's mechanics
 * to their pool. Errors are checked through the fixture's log.
 */
#include <gtest/gtest.h>

#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/wall_cell.hpp"

namespace Velmora::Gameplay {
namespace {

using Testing::BoardFixture;

// Which piece of a corner section shows: 'c' corner, 's' straight,
// 'i' inverted corner, '-' none.
char Shown(const CornerSection& section) {
  // The flags add up as 0 or 1, so two pieces showing at once give '!', which no expected string
  // contains and which therefore fails the case.
  const int count = section.corner->activeSelf() + section.straight->activeSelf() + section.invertedCorner->activeSelf();
  if (count > 1) return '!';
  if (section.corner->activeSelf()) return 'c';
  if (section.straight->activeSelf()) return 's';
  if (section.invertedCorner->activeSelf()) return 'i';
  return '-';
}

// The letters run clockwise from the top right, and the expected strings rely on that order:
// "s-cc" is a straight at the top right, nothing at the bottom right and corners on the left.
std::string Kerb(const WallCell& wall) {
  return {Shown(wall.topRight), Shown(wall.bottomRight), Shown(wall.bottomLeft), Shown(wall.topLeft)};
}

// A direction's bit is its enum value, so the masks here follow the order of CellDirection.
constexpr std::uint8_t Bit(CellDirection d) { return static_cast<std::uint8_t>(1u << static_cast<int>(d)); }
using D = CellDirection;

struct KerbCase {
  const char* name;
  std::uint8_t mask;
  std::string kerb;  // topRight, bottomRight, bottomLeft, topLeft
};

class WallKerb : public BoardFixture, public ::testing::WithParamInterface<KerbCase> {};

// The second argument of SetAdjacentInfo is false here, and then neither end piece may show,
// whatever the mask.
TEST_P(WallKerb, ShowsThePiecesOfItsNeighbourMask) {
  auto* wall = static_cast<WallCell*>(board.cellFactory->GetCell(
      std::make_shared<CellData>(0, 0, std::make_shared<WallContent>())));
  wall->SetAdjacentInfo(GetParam().mask, false);
  EXPECT_EQ(Kerb(*wall), GetParam().kerb);
  EXPECT_FALSE(wall->endTopLeft->activeSelf());
  EXPECT_FALSE(wall->endTopRight->activeSelf());
}

// One neighbour gives a straight in one of the corners it touches and nothing in the other: Right
// alone shows s at the top right and - at the bottom right. When both sides of a corner are
// filled, the diagonal decides: Right and Top without TopRight show i there, and adding TopRight
// turns it into -.
INSTANTIATE_TEST_SUITE_P(
    Masks, WallKerb,
    ::testing::Values(KerbCase{"Isolated", 0, "cccc"}, KerbCase{"Surrounded", 0xFF, "----"},
                      KerbCase{"RightOnly", Bit(D::Right), "s-cc"},
                      KerbCase{"TopOnly", Bit(D::Top), "-ccs"},
                      KerbCase{"RightAndTopWithoutDiagonal", Bit(D::Right) | Bit(D::Top), "i-cs"},
                      KerbCase{"RightAndTopWithDiagonal", Bit(D::Right) | Bit(D::Top) | Bit(D::TopRight), "--cs"},
                      KerbCase{"FourSidesNoDiagonals",
                               Bit(D::Right) | Bit(D::Top) | Bit(D::Left) | Bit(D::Bottom), "iiii"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardFixture, EndPiecesFinishTheKerbBelowTheTopRow) {
  auto* wall = static_cast<WallCell*>(board.cellFactory->GetCell(
      std::make_shared<CellData>(0, 0, std::make_shared<WallContent>())));
  wall->SetAdjacentInfo(Bit(D::Right), true);  // road to the left
  EXPECT_TRUE(wall->endTopRight->activeSelf());
  EXPECT_FALSE(wall->endTopLeft->activeSelf());
  wall->SetAdjacentInfo(Bit(D::Left), true);  // road to the right; nothing is hidden again
  EXPECT_TRUE(wall->endTopLeft->activeSelf());
  EXPECT_TRUE(wall->endTopRight->activeSelf());

  // Third in the string is the bottom left, so a single straight remains there once the wall's own
  // sprite is hidden.
  wall->SetTopLastWall();
  EXPECT_FALSE(wall->sprite->gameObject().activeSelf());
  EXPECT_EQ(Kerb(*wall), "--s-");
}

TEST_F(BoardFixture, ARoadCellHoldsOneCarAndSnapshotsItsOccupancy) {
  auto* road = static_cast<ParkingCell*>(board.cellFactory->GetCell(
      std::make_shared<CellData>(3, 2, std::make_shared<ParkingContent>())));
  // GetCellData reflects the car currently held: the same cell reads as walkable while empty and
  // as blocked after AssignCar, while CanMoveCar goes the other way.
  EXPECT_TRUE(road->GetCellData()->IsWalkable());
  EXPECT_EQ(road->GetCellData()->Pos, CellPosition(3, 2));
  EXPECT_FALSE(road->CanMoveCar());

  Car* first = board.carFactory->GetCar(Testing::CarOf('R'));
  // A place away from the cell at (3, 2) makes it visible that assigning without a snap changes
  // the parent and the cell position but not the world position.
  first->transform().SetPosition({5, 5, 0});
  road->AssignCar(first, false);
  EXPECT_EQ(first->transform().position(), engine::Vector3(5, 5, 0));  // the caller moves it
  EXPECT_EQ(first->gameObject().parent(), road->carHolder);
  EXPECT_EQ(first->CellPosition(), CellPosition(3, 2));
  EXPECT_FALSE(road->GetCellData()->IsWalkable());
  EXPECT_TRUE(road->CanMoveCar());

  Car* second = board.carFactory->GetCar(Testing::CarOf('G'));
  // Assigning to an occupied cell logs an error and keeps the first car, so a caller has to call
  // RemoveCar before the next assignment, as the lines below do.
  road->AssignCar(second, true);
  EXPECT_TRUE(log.Contains("Attempting to assign a car to a cell that already has one!"));
  EXPECT_EQ(road->Car(), first);

  road->RemoveCar();
  road->AssignCar(second, true);
  EXPECT_EQ(second->transform().position(), engine::Vector3(3, 2, 0));
  road->RemoveCar();
  // A null car is accepted on an empty cell and leaves it empty.
  road->AssignCar(nullptr, true);
  EXPECT_EQ(road->Car(), nullptr);
}

TEST_F(BoardFixture, ACellWithoutContentOrPoolIsRefusedWithAnError) {
  EXPECT_EQ(board.cellFactory->GetCell(std::make_shared<CellData>(0, 0, nullptr)), nullptr);
  EXPECT_TRUE(log.ContainsPart("has no content"));
  // This factory gets no configuration rows, so OnInited builds no pool and the request reaches
  // the missing-pool branch. OnInited never waits, so its result can be taken at once.
  CellFactory* bare = engine::GameObject::Create("Bare")->AddComponent<CellFactory>();
  bare->OnInited().Result();
  EXPECT_EQ(bare->GetCell(std::make_shared<CellData>(0, 0, std::make_shared<ParkingContent>())), nullptr);
  EXPECT_TRUE(log.Contains("No pool found for cell type Parking"));
}

class WallMechanics : public BoardFixture {
 protected:
  // Makes the board with a mechanic configuration, which the wall's mechanics are served from.
  void SetUp() override { MakeBoard({}, Testing::TestMechanicConfig()); }
};

TEST_F(WallMechanics, WallsTakeTheirMechanicsFromThePoolAndGiveThemBack) {
  auto mechanics = std::make_shared<MechanicList>(
      MechanicList{std::make_shared<LaneBlockerBasicContent>(), std::make_shared<RocketContent>()});
  auto* wall = static_cast<WallCell*>(board.cellFactory->GetCell(
      std::make_shared<CellData>(4, 1, std::make_shared<WallContent>(mechanics))));
  ASSERT_EQ(wall->Mechanics().size(), 1u);  // no template serves rockets, silently
  EXPECT_FALSE(log.ContainsPart("Rocket"));
  Mechanic* blocker = wall->Mechanics()[0];
  EXPECT_EQ(blocker->CellPosition(), CellPosition(4, 1));
  EXPECT_EQ(blocker->Car(), nullptr);
  EXPECT_FALSE(wall->GetCellData()->IsWalkable());
  // The record read back carries no mechanic list although the wall was made from one; the live
  // mechanics are reached through the cell.
  EXPECT_EQ(std::static_pointer_cast<WallContent>(wall->GetCellData()->Content)->Mechanics, nullptr);

  board.cellFactory->ReleaseCell(wall);
  // The wall can still be read after its release because the pool hides it instead of destroying
  // it. Its list remains but is empty, and the blocker is counted under its concrete type,
  // TestLaneBlocker.
  EXPECT_TRUE(wall->HasMechanicList());
  EXPECT_TRUE(wall->Mechanics().empty());
  EXPECT_EQ(board.mechanicPool->CountInactive(typeid(Testing::TestLaneBlocker)), 1);
  EXPECT_FALSE(blocker->gameObject().activeSelf());
}

}  // namespace
}  // namespace Velmora::Gameplay
