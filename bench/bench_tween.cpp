// One frame of the loop with many move tweens playing: the tween phase's cost
// per active tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace {

void BM_FrameWithMoveTweens(benchmark::State& state) {
  engine::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> cars;
  for (int i = 0; i < count; ++i) cars.push_back(engine::GameObject::Create("car"));
  auto startAll = [&] {
    for (int i = 0; i < count; ++i)
      engine::Tweens::Move(cars[i]->transform(), {static_cast<float>(i), 10, 0}, 1.0e6f).SetEase(engine::Ease::Linear);
  };
  startAll();
  engine.Step();  // every tween has started up
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithMoveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
