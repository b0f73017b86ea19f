// The frame loop under load: many tasks waiting on delays and frames.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/tasks/awaitables.hpp"

namespace {

engine::Task<void> WaitForever(double ms) {
  for (;;) co_await engine::Delay(ms);
}

// A frame with N tasks each waiting on a delay; a tenth of them come due per frame.
void BM_FrameWithPendingDelays(benchmark::State& state) {
  engine::Engine engine;
  const int pending = static_cast<int>(state.range(0));
  for (int i = 0; i < pending; ++i) WaitForever(10 * 1000.0 / 60.0 + i % 7).Forget();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * pending);
}
BENCHMARK(BM_FrameWithPendingDelays)->Arg(100)->Arg(10000)->Arg(100000);

// Scheduling and resuming one short delay from start to end.
void BM_DelayRoundTrip(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) {
    engine::Task<void> delay = engine::Delay(1);
    engine.Step();
    benchmark::DoNotOptimize(delay.IsCompleted());
  }
}
BENCHMARK(BM_DelayRoundTrip);

}  // namespace
