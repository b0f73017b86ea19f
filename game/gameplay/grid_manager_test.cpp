/*
 * Drives a whole board through the grid's public calls and checks what comes out: build and
 * clearing, tunnels and curtains, merges and the win, can-move looks, taps and pooled reuse. Most
 * levels are written as rows of text with the top row first, so the last string is y = 0 and x
 * counts from 0 at the left. Cars leave through MoveCarOut and merges are reported through
 * OnMergeCars; these are separate steps, and a car that has left still counts until it is merged.
 * Effects that take time, such as a tunnel's next release, are read after running the engine
 * forward.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/enum_names.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/curtain_cell.hpp"
#include "game/gameplay/tunnel_cell.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/gameplay/wall_cell.hpp"
#include "engine/sdk/analytics.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/analytics_service_initializer.hpp"

namespace Velmora::Gameplay {
namespace {

using Testing::BoardFixture;

// Appends the border walls after the field rows, so one vector comparison covers both the field
// and its surroundings.
std::vector<std::string> Board(const GridManager& grid) {
  auto rows = BoardText::Rows(grid);
  for (auto& line : BoardText::BorderLines(grid)) rows.push_back(line);
  return rows;
}

TEST_F(BoardFixture, BuildsTheFieldAndItsBorderWalls) {
  Build({". . . . .", ". R . . .", ". . . . .", ". . # . .", ". . . . .", ". . . G .", ". . . . ."});
  EXPECT_EQ(Board(grid()), (std::vector<std::string>{". . . . .", ". R . . .", ". . . . .", ". . # . .", ". . . . .",
                                                     ". . . G .", ". . . . .", "walls left: x -2..-1, y 0..6",
                                                     "walls right: x 5..6, y 0..6", "walls top: x -2..6, y 7..7"}));
  // 35 field cells, two wall columns on each side over 7 rows (28), and one top row from x -2 to 6
  // (9): 72 cells. There is no wall row below y = 0.
  EXPECT_EQ(grid().GetCellLookup().size(), 35u + 2 * 2 * 7 + 9);
  // Border walls are in the lookup but not in the cell data, which covers the field alone.
  EXPECT_EQ(grid().GetCellData().size(), 35u);
  EXPECT_EQ(grid().CarCount(), 2);
  EXPECT_EQ(board.theme->transform().localPosition.y, 8.5f);
  // Columns 0 to 4 have their centre at x = 2.
  EXPECT_EQ(grid().parkingSlotManager->transform().localPosition.x, 2.0f);

  // A border wall above the field shows no picture of its own. With walls on both sides and road
  // below, its lower edge is straight and its upper corner stays hidden.
  auto* top = At<WallCell>(3, 7);
  EXPECT_FALSE(top->sprite->gameObject().activeSelf());
  EXPECT_TRUE(top->bottomLeft.straight->activeSelf());
  EXPECT_FALSE(top->topLeft.corner->activeSelf());
  auto* nextToTop = At<WallCell>(-1, 6);  // road to its right
  EXPECT_TRUE(nextToTop->endTopLeft->activeSelf());
  EXPECT_FALSE(nextToTop->endTopRight->activeSelf());
  // No wall touches this one, so all four of its corners are rounded off.
  auto* inner = At<WallCell>(2, 3);  // alone in the field
  EXPECT_TRUE(inner->topRight.corner->activeSelf() && inner->bottomRight.corner->activeSelf() &&
              inner->bottomLeft.corner->activeSelf() && inner->topLeft.corner->activeSelf());
  EXPECT_EQ(inner->sprite->sprite, "0_0");  // the first wall picture stands in for a missing one
  EXPECT_EQ(At<Cell>(2, 3)->gameObject().parent(), board.levelHolder);
}

TEST_F(BoardFixture, EveryCarCountsAndATunnelFeedsItsEntryCell) {
  // The tunnel at (1,2) faces down, so it feeds (1,1). Its queue of three already reads as 2 after
  // the build, because the first car is released during it.
  Build({"R vGGG ~bY", "R . B", "R . B"});
  EXPECT_EQ(grid().CarCount(), 9);  // five on the road, the hidden one, three queued
  EXPECT_EQ(grid().InitialCarCount(), 9);
  EXPECT_EQ(BoardText::Rows(grid())[0], "R   v2  ~bY");
  EXPECT_EQ(BoardText::Rows(grid())[1], "R   G   B");
  // Five cars on the road, the hidden one and the first released one make 7; the two still queued
  // are counted in CarCount but are not active.
  EXPECT_EQ(grid().GetActiveCars().size(), 7u);  // the first queued car is out at once
  EXPECT_FALSE(CarAt(2, 2)->gameObject().activeSelf());  // behind its curtain

  Car* first = MoveCarOut(1, 1);
  // The next car is looked for after half a second of running, not directly after the cell
  // empties.
  engine.RunFor(0.5);
  ASSERT_NE(CarAt(1, 1), nullptr);
  EXPECT_NE(CarAt(1, 1), first);
  EXPECT_TRUE(CarAt(1, 1)->CanMoveCarNow());
  EXPECT_EQ(At<TunnelCell>(1, 2)->QueueLength(), 1);
  EXPECT_EQ(At<TunnelCell>(1, 2)->TunnelVisual()->textCount, "1");
  EXPECT_TRUE(At<TunnelCell>(1, 2)->IsOpenDoorVisual());
  MoveCarOut(1, 1);
  engine.RunFor(0.5);
  MoveCarOut(1, 1);
  engine.RunFor(0.5);
  EXPECT_EQ(CarAt(1, 1), nullptr);
  EXPECT_FALSE(At<TunnelCell>(1, 2)->IsOpenDoorVisual());  // closed after the last release
  // Three cars have left, yet the count is still 9: leaving does not lower it, merging does.
  EXPECT_EQ(grid().CarCount(), 9);
}

TEST_F(BoardFixture, ATunnelNeverFeedsALockedCurtain) {
  // A single column: tunnel at (0,2), empty blue curtain at (0,1), road at (0,0). The tunnel's
  // entry cell is the curtain itself.
  Build({"vR", "~b", "."});
  EXPECT_EQ(grid().CarCount(), 1);
  auto* curtain = At<CurtainCell>(0, 1);
  EXPECT_EQ(curtain->Car(), nullptr);
  // The fresh record closes a locked curtain to path finding while keeping its type as Curtain;
  // the same call reports it walkable once it is unlocked.
  EXPECT_FALSE(curtain->GetCellData()->IsWalkable());
  EXPECT_EQ(curtain->GetCellData()->Content->Type(), CellType::Curtain);

  CurtainUnlockInfo info;
  ASSERT_TRUE(grid().TryGetCurtainUnlockInfo(ContentColor::Blue, info));
  EXPECT_EQ(info.FrontCurtainCell, curtain);
  EXPECT_EQ(info.BackTunnelCell, At<TunnelCell>(0, 2));
  // Unlocking changes the curtains' state; the tunnel is then asked explicitly to release its car.
  // The order matters, since a locked curtain takes no car.
  for (CurtainCell* cell : info.GroupCurtainCells) cell->SetUnlockCurtainLogic(true);
  EXPECT_TRUE(curtain->GetCellData()->IsWalkable());
  info.BackTunnelCell->CheckAndSpawnNextCar();
  ASSERT_NE(curtain->Car(), nullptr);
  EXPECT_TRUE(curtain->Car()->gameObject().activeSelf());
  EXPECT_EQ(grid().GetActiveCars().size(), 1u);
}

TEST_F(BoardFixture, ACurtainGroupRunsUpFromItsFront) {
  Build({". vR .", ". ~gC .", ". ~rB .", ". . .", "~yR . ~yG", ". . ."});
  CurtainUnlockInfo info;
  ASSERT_TRUE(grid().TryGetCurtainUnlockInfo(ContentColor::Red, info));
  // The group is formed by stacking, not by colour: the green curtain at (1,4) belongs to red's
  // group because it stands directly above the red front at (1,3).
  EXPECT_EQ(info.GroupCurtainCells, (std::vector<CurtainCell*>{At<CurtainCell>(1, 3), At<CurtainCell>(1, 4)}));
  EXPECT_EQ(info.BackTunnelCell, At<TunnelCell>(1, 5));

  // Drops what the build logged, so the empty log below speaks for the yellow lookup alone.
  log.Clear();
  // Two yellow curtains with a gap between them give no single front. That is a known state and
  // fails silently, while a colour with no curtain in the level, such as pink, is reported.
  EXPECT_FALSE(grid().TryGetCurtainUnlockInfo(ContentColor::Yellow, info));  // two groups: no front
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(grid().TryGetCurtainUnlockInfo(ContentColor::Pink, info));
  EXPECT_TRUE(log.Contains("Front curtains cached doesn't contain the front curtain of color Pink"));
  // A failed lookup leaves no front curtain from the earlier red success in the reused struct.
  EXPECT_EQ(info.FrontCurtainCell, nullptr);
}

TEST_F(BoardFixture, ProgressIsReportedAtEachMilestoneOnce) {
  auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<ZIDeroRor::AnalyticsManager>();
  engine::sdk::Analytics::Reset();
  // The start-up calls are asynchronous and not awaited, so frames are stepped after each one to
  // let it get on before events are logged.
  AnalyticsServiceInitializer::Init().Forget();
  Step();
  analytics->Init().Forget();
  Step();
  RunFrames(2);
  // The progressions the sink received.
  auto progressions = [] {
    // Values are collected in logging order, duplicates included, so a milestone reported twice
    // would show. std::get throws when the value is held as another type, which makes the 64-bit
    // integer part of the check.
    std::vector<std::int64_t> reported;
    for (const auto& event : engine::sdk::Analytics::Logged())
      for (const auto& parameter : event.parameters)
        if (parameter.name == "progression") reported.push_back(std::get<std::int64_t>(parameter.value));
    return reported;
  };
  // Ten cars make each merge of three worth 30 % of the level.
  Build({"R R R R R", "R R R R R"});
  bool won = false;
  grid().OnWinLevelCallback.Add(std::function<void()>([&] { won = true; }));
  auto mergeThree = [&] {
    // The three are copied out first, so changes to the active list while they leave cannot affect
    // the loop.
    std::vector<Car*> cars(grid().GetActiveCars().begin(), grid().GetActiveCars().begin() + 3);
    for (Car* car : cars) MoveCarOut(car->CellPosition().X, car->CellPosition().Y);
    grid().OnMergeCars(cars);
  };
  mergeThree();  // 7 left: 30 %
  EXPECT_EQ(progressions(), (std::vector<std::int64_t>{20}));
  mergeThree();  // 4 left: 60 %
  // One merge can pass several milestones: going from 30 % to 60 % reports 40 and 60, in rising
  // order, and reaching 60 exactly is enough.
  EXPECT_EQ(progressions(), (std::vector<std::int64_t>{20, 40, 60}));
  // 9 of 10 merged is 90 %, which passes 80. The remaining car holds back the win.
  mergeThree();  // 1 left
  EXPECT_EQ(progressions(), (std::vector<std::int64_t>{20, 40, 60, 80}));
  EXPECT_FALSE(won);
  EXPECT_EQ(grid().CarCount(), 1);
}

TEST_F(BoardFixture, TheLastMergeWinsOnceThenReportsTheMerge) {
  Build({"R R R", "G G G"});
  std::vector<std::string> events;
  grid().OnWinLevelCallback.Add(std::function<void()>([&] {
    events.push_back(log.Contains("GAME WIN! There is 0 car left!") ? "win after log" : "win");
  }));
  // This callback is static and outlives the grid, and the lambda refers to a local vector, so it
  // has to be removed by its id before the test ends.
  const auto mergeId = GridManager::OnMergeCarCallback.Add(
      std::function<void(const std::vector<Car*>&)>([&](const std::vector<Car*>& cars) {
        events.push_back("merge " + std::to_string(cars.size()));
      }));
  // A copy, not a reference: the indices used for the merges below must stay valid after every car
  // has left.
  const auto cars = grid().GetActiveCars();
  for (Car* car : cars) MoveCarOut(car->CellPosition().X, car->CellPosition().Y);
  grid().OnMergeCars({cars[0], cars[1], cars[2]});
  grid().OnMergeCars({cars[3], cars[4], cars[5]});
  grid().OnMergeCars({});  // a late merge after the board is empty
  GridManager::OnMergeCarCallback.Remove(mergeId);
  // The final merge logs the win, then raises it, then broadcasts the merge. The late empty merge
  // is still broadcast but raises no second win.
  EXPECT_EQ(events, (std::vector<std::string>{"merge 3", "win after log", "merge 3", "merge 0"}));
  EXPECT_EQ(log.Count("GAME WIN! There is 0 car left!"), 1);
}

class MechanicBoard : public BoardFixture {
 protected:
  // The base SetUp is not called from here; the board comes from this one MakeBoard call with the
  // test mechanics.
  void SetUp() override { MakeBoard({}, Testing::TestMechanicConfig()); }
};

TEST_F(MechanicBoard, ALeavingCarIsHeardByItselfThenItsFourNeighboursInOrder) {
  auto level = Testing::LevelFromRows({". B .", "G R Y", ". P ."});
  // One shared list is given to every car, so each of the five carries the mechanic that records
  // what it hears.
  auto key = std::make_shared<MechanicList>(MechanicList{std::make_shared<KeyContent>(ContentColor::Red)});
  for (const auto& cell : level->Cells) {
    std::shared_ptr<CarContent> car;
    // Cells without a car are passed over, whether the call fails or yields a null car. This has
    // to happen before the level is generated.
    if (cell->Content->TryGetCurrentCar(car) && car) car->Mechanics = key;
  }
  grid().GenerateLevel(level);
  // The record is static, so anything heard earlier, the build included, must go before the move
  // under test.
  Testing::SpyMechanic::heard.clear();
  int lastCar = 0;
  grid().OnLastCarMovedCallback.Add(std::function<void()>([&] { ++lastCar; }));
  MoveCarOut(1, 1);
  // The neighbours are told in the order up, right, down, left.
  EXPECT_EQ(Testing::SpyMechanic::heard,
            (std::vector<std::string>{"moved (1,1)", "neighbour (1,2)", "neighbour (2,1)", "neighbour (1,0)",
                                      "neighbour (0,1)"}));
  for (auto [x, y] : {std::pair{1, 2}, std::pair{2, 1}}) MoveCarOut(x, y);
  EXPECT_EQ(lastCar, 0);
  // A car waiting in a bonus position keeps the board from being done.
  auto& bonus = grid().parkingSlotManager->GetBonusCars();
  // The car leaves before it enters the bonus list, but (0,1) is still occupied then, so nothing
  // is signalled. When (0,1) leaves too, the waiting bonus car is what holds the signal back.
  bonus.push_back(MoveCarOut(1, 0));
  MoveCarOut(0, 1);
  EXPECT_EQ(lastCar, 0);
  bonus.clear();
  // Emptying the bonus list raises nothing by itself; the signal has to be asked for again.
  grid().FireLastCarMovedSignal();
  EXPECT_EQ(lastCar, 1);
}

TEST_F(BoardFixture, ACarIsMarkedByWhetherItCanReachTheExitRow) {
  // Blue stands at (0,0) in the exit row. Red at (0,1) is shut in by blue, and green at (1,1) by
  // red and the wall below it.
  Build({"R G", "B #"});
  grid().UpdateAllCarCanMoveVisual();
  EXPECT_EQ(CarAt(0, 0)->carSprite->sprite, "car_blue_down");
  EXPECT_EQ(CarAt(0, 1)->carSprite->sprite, "car_red_lock");
  EXPECT_EQ(CarAt(0, 1)->carSprite->color, engine::Color(0.75f, 0.75f, 0.75f, 1));
  EXPECT_EQ(CarAt(1, 1)->carSprite->sprite, "car_green_lock");
  MoveCarOut(0, 0);
  // Just the listed places are looked at again. (5,5) lies outside this 2 by 2 field and must be
  // passed over without harm.
  grid().UpdateCarsCanMoveVisual({{0, 1}, {5, 5}});
  EXPECT_EQ(CarAt(0, 1)->carSprite->sprite, "car_red_down");
  EXPECT_EQ(CarAt(0, 1)->carSprite->color, engine::Color::white());
}

// The pass after a move looks again only where something changed: a car
// freed by the one that left, a look set elsewhere, cars that swapped cells.
TEST_F(BoardFixture, EachPassLeavesEveryCarWithTheLookOfItsAnswer) {
  // Column 0 is a queue of cars above the exit row; column 2 is sealed off by walls, so its cars
  // stay locked throughout.
  Build({"R # G", "B # Y", "G # #"});
  auto look = [this](int x, int y) { return CarAt(x, y)->carSprite->sprite; };
  grid().UpdateAllCarCanMoveVisual();
  EXPECT_EQ(look(0, 0), "car_green_down");
  EXPECT_EQ(look(0, 1), "car_blue_lock");

  // Gives a sealed-in car the wrong look although its way out has not changed. The next pass must
  // still put it right, so it cannot rely on changed routes alone.
  CarAt(2, 2)->SetCarCanMoveVisual(true);  // as a chain shows its cars before they go
  MoveCarOut(0, 0);
  grid().UpdateAllCarCanMoveVisual();
  // Green's leaving frees blue, directly above it, while red is still behind blue.
  EXPECT_EQ(look(0, 1), "car_blue_down");
  EXPECT_EQ(look(0, 2), "car_red_lock");
  EXPECT_EQ(look(2, 2), "car_green_lock");
  EXPECT_EQ(look(2, 1), "car_yellow_lock");

  // Swapped as a shuffle does: the board's path cells stay as they were.
  auto* free = At<ICarAssignable>(0, 1);
  auto* walled = At<ICarAssignable>(2, 1);
  Car* blue = free->Car();
  Car* yellow = walled->Car();
  // Both cells are emptied before either is filled. Each holds a car before and after, so the
  // routes are equal, but the looks must follow the cars to their new places.
  free->RemoveCar();
  walled->RemoveCar();
  free->AssignCar(yellow, true);
  walled->AssignCar(blue, true);
  grid().UpdateAllCarCanMoveVisual();
  EXPECT_EQ(look(0, 1), "car_yellow_down");
  EXPECT_EQ(look(2, 1), "car_blue_lock");
}

TEST_F(BoardFixture, BadCellsAreReportedAndTheRestStillBuilds) {
  auto level = Testing::LevelFromRows({"R vG", ". #"});
  // A null content and a tunnel pointing up out of the field are added in a third row, y = 2, so
  // the height is raised to match.
  level->Cells.push_back(std::make_shared<CellData>(0, 2, nullptr));
  level->Height = 3;
  level->Cells.push_back(std::make_shared<CellData>(1, 2, std::make_shared<TunnelContent>(ContentDirection::Up,
                                                                                          CarList{Testing::CarOf('G')})));
  grid().GenerateLevel(level);
  EXPECT_TRUE(log.ContainsPart("(0,2) has no content"));
  EXPECT_TRUE(log.Contains("Tunnel cell (1,2) not found entry position of (1,3)"));
  EXPECT_TRUE(log.Contains("The entry cell of tunnel (1,1) cannot assign car!"));  // it faces a wall
  // Red plus one car in each of the two tunnels that cannot release; red alone is active.
  EXPECT_EQ(grid().CarCount(), 3);  // queued cars stay counted
  EXPECT_EQ(grid().GetActiveCars().size(), 1u);
}

TEST_F(BoardFixture, ATapSelectsTheNearestFieldCell) {
  Build({". . . .", ". . . ."});
  // Cells are centred on whole numbers, so a point goes to the nearest one: 0.49 gives 0 and -0.6
  // gives -1. The half goes up, 2.5 to 3, where rounding to even would give 2.
  EXPECT_EQ(GridManager::ConvertToCellPosition(2.5f, 0.49f), CellPosition(3, 0));
  EXPECT_EQ(GridManager::ConvertToCellPosition(-0.6f, 1), CellPosition(-1, 1));
  std::vector<CellPosition> tapped;
  grid().OnClickCell.Add(std::function<void(Cell*)>([&](Cell* cell) { tapped.push_back(cell->Position()); }));
  grid().OnClickPosition({2.5f, 0.49f, 0});
  grid().OnClickPosition({-0.6f, 1, 0});  // a border wall
  grid().OnClickPosition({1, 2.6f, 0});   // above the field
  // The wall at (-1,1) is a cell of the lookup, yet a tap on it raises nothing: taps are limited
  // to the field.
  EXPECT_EQ(tapped, (std::vector<CellPosition>{{3, 0}}));
}

TEST_F(BoardFixture, APointNoCellIndexHoldsSelectsNoCell) {
  Build({". . . .", ". . . ."});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Converting a float outside the int range is undefined in C++, so such points must be turned
  // away before the conversion. -2147483904 is the first float below the lowest int.
  const engine::Vector3 points[] = {{nan, 0, 0},  {0, nan, 0},   {inf, 0, 0},
                                    {0, -inf, 0}, {3e9f, 0, 0}, {0, -2147483904.0f, 0}};
  std::vector<CellPosition> tapped;
  grid().OnClickCell.Add(std::function<void(Cell*)>([&](Cell* cell) { tapped.push_back(cell->Position()); }));
  for (const engine::Vector3& point : points) {
    EXPECT_EQ(GridManager::ConvertToCellPosition(point.x, point.y), std::nullopt) << point.x << " " << point.y;
    grid().OnClickPosition(point);
  }
  EXPECT_TRUE(tapped.empty());
  // The floats nearest the ends of the int range are still cells.
  EXPECT_EQ(GridManager::ConvertToCellPosition(2147483520.0f, 0), CellPosition(2147483520, 0));
  // -2147483648 is exactly the lowest int and so is accepted; at the upper end 2147483520 is the
  // largest float that still fits.
  EXPECT_EQ(GridManager::ConvertToCellPosition(-2147483648.0f, 0), CellPosition(std::numeric_limits<int>::min(), 0));
}

TEST_F(BoardFixture, AReplayReusesThePooledCellsAndCars) {
  const std::vector<std::string> rows{"R R R", ". v . ", "G G G"};
  Build(rows);
  // Counts of taken objects after the first build are the yardstick: a cell or car not given back
  // on a rebuild would raise them.
  const int cells = board.cellFactory->CountActive(CellType::Parking) + board.cellFactory->CountActive(CellType::Wall);
  const int cars = board.carFactory->CountActive();
  for (int i = 0; i < 3; ++i) Build(rows);
  EXPECT_EQ(board.cellFactory->CountActive(CellType::Parking) + board.cellFactory->CountActive(CellType::Wall), cells);
  EXPECT_EQ(board.carFactory->CountActive(), cars);
  // No spare tunnel lies in the pool, so the rebuilds went on using the one tunnel instead of
  // taking a second.
  EXPECT_EQ(board.cellFactory->CountInactive(CellType::Tunnel), 0);
  grid().Clear();
  EXPECT_EQ(board.carFactory->CountActive(), 0);
  EXPECT_EQ(board.cellFactory->CountActive(CellType::Parking), 0);
  EXPECT_TRUE(grid().GetCellLookup().empty());
}

// What a player or the camera could tell of the board, cell by cell.
std::vector<std::string> Snapshot(const Gameplay::Board& board, const GridManager& grid) {
  std::vector<std::string> lines = BoardText::Rows(grid);
  // Reads a missing object as off, and an object under an inactive parent as off too, since what
  // counts is whether it is visible.
  auto on = [](const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy() ? '1' : '0'; };
  // Lines follow the lookup's order, so two snapshots are equal only when the cells also come in
  // the same order.
  for (const auto& [position, cell] : grid.GetCellLookup()) {
    std::string line = position.ToString() + " " + engine::json::EnumText(cell->CellData()->Content->Type()) +
                       (cell->gameObject().parent() == board.levelHolder ? " level " : " pool ") +
                       on(&cell->gameObject()) + (cell->GetCellData()->IsWalkable() ? " road" : " closed");
    // to_string keeps six decimals; smaller differences in position do not show.
    line += " at " + std::to_string(cell->transform().position().x) + "," + std::to_string(cell->transform().position().y);
    if (auto* wall = dynamic_cast<WallCell*>(cell)) {
      line += " ";
      line += on(wall->sprite != nullptr ? &wall->sprite->gameObject() : nullptr);
      // Together with the picture and the two end pieces this gives 15 flags per wall, so a piece
      // left on from a wall's earlier surroundings is caught.
      for (const CornerSection* part : {&wall->topRight, &wall->bottomRight, &wall->bottomLeft, &wall->topLeft})
        for (const engine::GameObject* piece : {part->corner, part->straight, part->invertedCorner}) line += on(piece);
      line += on(wall->endTopRight);
      line += on(wall->endTopLeft);
      line += " " + (wall->sprite != nullptr ? wall->sprite->sprite : std::string());
    }
    if (auto* holder = dynamic_cast<ICarAssignable*>(cell); holder != nullptr && holder->Car() != nullptr) {
      const Car& car = *holder->Car();
      // Scale and parent are included because a reused car could keep them from its earlier place.
      // The car must have a parent, as its name is read directly.
      line += std::string(" car ") + on(&car.gameObject()) + " " + car.CellPosition().ToString() + " scale " +
              std::to_string(car.transform().lossyScale().x) + " under " + car.gameObject().parent()->name();
    }
    if (auto* curtain = dynamic_cast<CurtainCell*>(cell))
      line += std::string(" curtain ") + (curtain->IsCurtainUnlocked() ? "open " : "locked ") + on(curtain->LockObject());
    if (auto* tunnel = dynamic_cast<TunnelCell*>(cell))
      line += " tunnel " + std::to_string(tunnel->QueueLength()) + (tunnel->IsOpenDoorVisual() ? " open" : " shut");
    lines.push_back(line);
  }
  // Counts taken cells by type, which shows a cell that was neither placed on the board nor given
  // back; the lines per cell cannot reveal that.
  for (const CellType type : {CellType::Parking, CellType::Wall, CellType::Curtain, CellType::Tunnel})
    lines.push_back(engine::json::EnumText(type) + " taken " + std::to_string(board.cellFactory->CountActive(type)));
  lines.push_back("cars " + std::to_string(grid.CarCount()) + " of " + std::to_string(grid.InitialCarCount()) +
                  ", on the board " + std::to_string(grid.GetActiveCars().size()));
  return lines;
}

// A rebuild keeps the cells of the same kind at the same place; the board it
// gives must be the one a build after a full clear gives.
TEST_F(BoardFixture, ARebuildOverAPlayedLevelGivesTheBoardOfAFreshBuild) {
  const std::vector<std::string> small{"R vGGG ~bY", "R . B", "R . B"};
  const std::vector<std::string> large{"# R . .", "G ~bY vRR .", ". . . B", "B # . G"};
  const std::vector<std::string> tiny{"R #", ". G"};
  // The pairs cover the same size, growing from 3 by 3 to 4 by 4, shrinking to 2 by 2, growing
  // from there, and the large level over itself.
  const struct {
    std::vector<std::string> first, second;
  } cases[] = {{small, small}, {small, large}, {large, tiny}, {tiny, large}, {large, large}};
  // The first level is played a little: a car leaves, its tunnel or neighbours react.
  auto playFirst = [&](const std::vector<std::string>& rows) {
    Build(rows);
    engine.RunFor(0.5);
    // The tiny level has plain road at (0,0), hence the check. A car that has moved out is no
    // longer on the board, so the test gives it back to the factory itself.
    if (CarAt(0, 0) != nullptr) board.carFactory->Release(MoveCarOut(0, 0));
    engine.RunFor(0.5);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.front() + " then " + c.second.front());
    playFirst(c.first);
    // The full clear is the one difference between the two runs: the second builds straight over
    // the played board. Both run half a second before the snapshot so that tunnels have settled.
    grid().Clear();
    Build(c.second);
    engine.RunFor(0.5);
    const std::vector<std::string> fresh = Snapshot(board, grid());
    playFirst(c.first);
    Build(c.second);
    engine.RunFor(0.5);
    EXPECT_EQ(Snapshot(board, grid()), fresh);
  }
}

TEST_F(BoardFixture, ALevelWithoutCellsBuildsAnEmptyBoard) {
  auto level = std::make_shared<LevelData>();
  grid().GenerateLevel(level);
  EXPECT_EQ(grid().CarCount(), 0);
  // The outer optional is empty, meaning the level gave no entry for red at all.
  EXPECT_FALSE(grid().FrontCurtain(ContentColor::Red).has_value());
  EXPECT_TRUE(grid().GetCellData().empty());
}

}  // namespace
}  // namespace Velmora::Gameplay
