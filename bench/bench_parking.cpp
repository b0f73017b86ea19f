// The parking area under load. Measured: a tap from the touch to the reserved
// slot on the largest board (15 by 25, the upper half cars): the input phase,
// the tap to its cell, the route, the slot rule, leaving the cell and the
// can-move pass; a frame on that board with nothing happening (both beside a
// flat path search on the same board, "ratio"); and one frame of the loop
// with the slots kept full of cars driving in, sliding and merging.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/flat_peer.hpp"
#include "bench/large_board_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/camera.hpp"
#include "engine/input/input_system.hpp"
#include "engine/time/application.hpp"
#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/cell.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/parking_setup.hpp"
#include "game/gameplay/single_car_movement_handler.hpp"

namespace {

using namespace Velmora;
using namespace Velmora::Gameplay;

std::shared_ptr<LevelData> LargeLevel() { return bench::LargeBoardLevel(false); }

struct Scene {
  engine::Engine engine;
  Board board = CreateBoard();
  ParkingSlotManager* parking = nullptr;

  Scene() {
    engine::Task<void> init = board.grid->InitializeAsync();
    engine.RunUntil([&] { return init.IsCompleted(); }, 5);
    parking = CreateParkingArea(board.parkingArea, board.carFactory);
    engine::Task<void> parkingInit = parking->InitializeAsync();
    engine.RunUntil([&] { return parkingInit.IsCompleted(); }, 5);
    parking->OnMergeCarsCallback.Add(std::function<void(const std::vector<Car*>&)>(
        [this](const std::vector<Car*>& cars) { board.grid->OnMergeCars(cars); }));
  }
};

// The gameplay side of a level on the largest board: the board, the parking
// area, a camera over the board and the input manager hearing the touch.
struct PlayedLargeBoard : Scene {
  GridManager* grid = board.grid;
  engine::Camera* camera = nullptr;
  SingleCarMovementHandler handler{grid, parking};
  std::vector<engine::Task<bool>> moves;
  std::shared_ptr<LevelData> level = LargeLevel();
  bench::FlatBoard flat{*level};
  std::vector<std::pair<int, int>> flatPath;
  engine::Vector3 frontCar;

  PlayedLargeBoard() {
    engine::Screen::SetResolution(1080, 1920);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({bench::kLargeWidth / 2, bench::kLargeHeight / 2, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographicSize = 16;
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    input->gameplayInput = engine::InputActionAsset::CreateDefaultGameplay();
    engine::Task<void> inputInit = input->InitializeAsync();
    engine.RunUntil([&] { return inputInit.IsCompleted(); }, 1);
    input->SetActiveGameInput(true);
    grid->OnClickCell.Add(std::function<void(Cell*)>([this](Cell* cell) {
      auto* holder = dynamic_cast<ICarAssignable*>(cell);
      if (holder != nullptr && holder->Car() != nullptr)
        moves.push_back(handler.HandleSingleCarMove(cell, holder->Car(), holder));
    }));
    // The front car of the middle column, at the centre of the screen.
    frontCar = camera->WorldToScreenPoint({bench::kLargeWidth / 2, bench::kLargeHeight / 2, 0});
    Rebuild();
    // As in a running game, the world's searches have met their types before
    // the first measured tap (a first search lists every component once).
    Tap();
    Rebuild();
  }

  void Tap() {
    engine::Touchscreen::current()->Press({frontCar.x, frontCar.y});
    engine.Step();
  }

  void Rebuild() {
    engine::Touchscreen::current()->Release();
    parking->Clear();
    grid->Clear();
    grid->GenerateLevel(LargeLevel());
    // As the level start does: the cars show whether they can move.
    grid->UpdateAllCarCanMoveVisual();
    engine.RunFrames(2);
    moves.clear();
  }

  void FlatSearch() {
    benchmark::DoNotOptimize(bench::FlatSearch(flat, bench::kLargeWidth / 2, bench::kLargeHeight / 2, flatPath));
  }
};

// The frame of a tap, beside one flat path search on the same board.
void BM_TapToReservedSlotOnALargeBoard(benchmark::State& state) {
  PlayedLargeBoard scene;
  std::size_t reserved = 0;
  bench::RunBesidePeer(
      state, 1,
      [&] {
        scene.Tap();
        reserved += scene.parking->GetCarsInParkingSlot().size();
      },
      [&] { scene.FlatSearch(); }, [&] { scene.Rebuild(); });
  if (static_cast<benchmark::IterationCount>(reserved) != state.iterations()) state.SkipWithError("a tap did not reserve its slot");
}
BENCHMARK(BM_TapToReservedSlotOnALargeBoard);

// A frame with nothing happening on that board, beside one flat path search.
void BM_IdleFrameOnALargeBoard(benchmark::State& state) {
  PlayedLargeBoard scene;
  bench::RunBesidePeer(state, 16, [&] { scene.engine.Step(); }, [&] { scene.FlatSearch(); });
}
BENCHMARK(BM_IdleFrameOnALargeBoard);

void BM_FrameWithBusySlots(benchmark::State& state) {
  Scene scene;
  ParkingSlotManager* parking = scene.parking;
  CarFactory* factory = scene.board.carFactory;
  int fed = 0;
  double merging = 0;
  for (auto _ : state) {
    // Taps keep arriving: colours in triples, from across the exit row.
    while (parking->GetCarsInParkingSlot().size() < 6) {
      const auto color = static_cast<ContentColor>(1 + (fed / 3) % 10);
      Car* car = factory->GetCar(std::make_shared<CarContent>(color, nullptr));
      car->transform().SetPosition({static_cast<float>((fed * 5) % bench::kLargeWidth) - bench::kLargeWidth / 2, 0, 0});
      const auto [admitted, index] = parking->CanInsertCar(car);
      if (!admitted) {
        factory->Release(car);
        break;
      }
      parking->Insert(car, index);
      car->SetState(CarState::Moving);
      parking->OnCarReachedExit(car);
      ++fed;
    }
    scene.engine.Step();
    merging += static_cast<double>(parking->GetCurrentMergeTasks().size());
  }
  state.counters["cars_fed"] = fed;
  state.counters["merges_per_frame"] = merging / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithBusySlots);

}  // namespace
