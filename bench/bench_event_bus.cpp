// A broadcast on the event bus to 1, 100 and 10000 listeners, without
// argument and with an int by copy.
#include <benchmark/benchmark.h>

#include <vector>

#include "kit/core/listener_manager.hpp"

namespace {

// Each handler is a single addition, so it adds little to the dispatch being timed.
struct Counter {
  long long total = 0;
  void OnEvent() { ++total; }
  void OnStars(int stars) { total += stars; }
};

void BM_BroadcastWithoutArgument(benchmark::State& state) {
  ListenerManager bus;
  // Sized in full before registering: each listener is built from an element's address, which a
  // later growth of the vector would leave dangling.
  std::vector<Counter> owners(static_cast<std::size_t>(state.range(0)));
  for (Counter& owner : owners) bus.Register(ListenType::Win, Listener(&owner, &Counter::OnEvent));
  for (auto _ : state) {
    bus.Broadcast(ListenType::Win);
    benchmark::DoNotOptimize(owners.front().total);
  }
  // Counts listener calls, not broadcasts: 1000 iterations at 100 listeners give 100000 items, so
  // the rates of the three sizes compare per listener.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BroadcastWithoutArgument)->Arg(1)->Arg(100)->Arg(10000);

void BM_BroadcastIntByCopy(benchmark::State& state) {
  ListenerManager bus;
  std::vector<Counter> owners(static_cast<std::size_t>(state.range(0)));
  for (Counter& owner : owners) bus.Register(ListenType::CollectStar, Listener(&owner, &Counter::OnStars));
  for (auto _ : state) {
    // The 3 arrives as `stars`, so 1000 broadcasts bring a listener's total to 3000.
    bus.Broadcast(ListenType::CollectStar, 3);
    benchmark::DoNotOptimize(owners.front().total);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BroadcastIntByCopy)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
