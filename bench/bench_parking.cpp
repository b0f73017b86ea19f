// The parking area under load. Measured: a tap from the touch to the reserved
// slot on the largest board (15 by 25, the upper half cars): the input phase,
// the tap to its cell, the route, the slot rule, leaving the cell and the
// can-move pass; and one frame of the loop with the slots kept full of cars
// driving in, sliding and merging.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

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

void BM_TapToReservedSlotOnALargeBoard(benchmark::State& state) {
  engine::Screen::SetResolution(1080, 1920);
  Scene scene;
  GridManager* grid = scene.board.grid;
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->transform().SetPosition({bench::kLargeWidth / 2, bench::kLargeHeight / 2, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->isMainCamera = true;
  camera->orthographicSize = 16;
  auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
  input->gameplayInput = engine::InputActionAsset::CreateDefaultGameplay();
  engine::Task<void> inputInit = input->InitializeAsync();
  scene.engine.RunUntil([&] { return inputInit.IsCompleted(); }, 1);
  input->SetActiveGameInput(true);

  SingleCarMovementHandler handler(grid, scene.parking);
  std::vector<engine::Task<bool>> moves;
  grid->OnClickCell.Add(std::function<void(Cell*)>([&](Cell* cell) {
    auto* holder = dynamic_cast<ICarAssignable*>(cell);
    if (holder != nullptr && holder->Car() != nullptr)
      moves.push_back(handler.HandleSingleCarMove(cell, holder->Car(), holder));
  }));

  // The front car of the middle column, at the centre of the screen.
  const engine::Vector3 frontCar = camera->WorldToScreenPoint({bench::kLargeWidth / 2, bench::kLargeHeight / 2, 0});
  grid->GenerateLevel(LargeLevel());
  std::size_t reserved = 0;
  for (auto _ : state) {
    engine::Touchscreen::current()->Press({frontCar.x, frontCar.y});
    scene.engine.Step();
    reserved += scene.parking->GetCarsInParkingSlot().size();

    state.PauseTiming();
    engine::Touchscreen::current()->Release();
    scene.parking->Clear();
    grid->Clear();
    grid->GenerateLevel(LargeLevel());
    scene.engine.Step();
    moves.clear();
    state.ResumeTiming();
  }
  if (static_cast<benchmark::IterationCount>(reserved) != state.iterations()) state.SkipWithError("a tap did not reserve its slot");
}
BENCHMARK(BM_TapToReservedSlotOnALargeBoard);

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
