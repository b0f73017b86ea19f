#pragma once
// The yardsticks the board benchmarks report against: the same board as one
// flat array of bytes (1 where a car may drive), searched, flooded and copied
// with nothing else around it; and a loop that times a measured operation
// and its peer in alternating batches, so both see the same machine load,
// and reports both per call and their ratio. Under callgrind started with
// --collect-atstart=no, only the measured calls are collected.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <type_traits>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/level/level_data.hpp"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_BENCH_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define VELMORA_BENCH_COLLECT()
#endif

namespace bench {

struct FlatBoard {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> road;  // [y * width + x]

  explicit FlatBoard(const Velmora::LevelData& level) : width(level.Width), height(level.Height) {
    road.assign(static_cast<std::size_t>(width) * height, 0);
    for (const auto& cell : level.Cells) road[cell->Pos.Y * width + cell->Pos.X] = cell->IsWalkable() ? 1 : 0;
  }
};

// Breadth-first from (x, y) to row 0, trying down, left, right, up.
inline bool FlatSearch(const FlatBoard& board, int x, int y, std::vector<std::pair<int, int>>& path) {
  path.clear();
  const int w = board.width;
  std::vector<int> from(board.road.size(), -1);
  std::vector<int> queue;
  queue.reserve(board.road.size());
  const int start = y * w + x;
  from[start] = start;
  queue.push_back(start);
  constexpr int dx[] = {0, -1, 1, 0};
  constexpr int dy[] = {-1, 0, 0, 1};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int at = queue[head];
    const int ax = at % w;
    const int ay = at / w;
    if (ay == 0) {
      for (int c = at; c != start; c = from[c]) path.emplace_back(c % w, c / w);
      path.emplace_back(x, y);
      return true;
    }
    for (int d = 0; d < 4; ++d) {
      const int nx = ax + dx[d];
      const int ny = ay + dy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= board.height) continue;
      const int next = ny * w + nx;
      if (board.road[next] == 0 || from[next] >= 0) continue;
      from[next] = at;
      queue.push_back(next);
    }
  }
  return false;
}

// The road cells joined to the exit row's road.
inline int FlatFloodFill(const FlatBoard& board) {
  const int w = board.width;
  std::vector<std::uint8_t> seen(board.road.size(), 0);
  std::vector<int> queue;
  queue.reserve(board.road.size());
  for (int x = 0; x < w; ++x)
    if (board.road[x] != 0) {
      seen[x] = 1;
      queue.push_back(x);
    }
  constexpr int dx[] = {0, -1, 1, 0};
  constexpr int dy[] = {-1, 0, 0, 1};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int at = queue[head];
    for (int d = 0; d < 4; ++d) {
      const int nx = at % w + dx[d];
      const int ny = at / w + dy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= board.height) continue;
      const int next = ny * w + nx;
      if (board.road[next] == 0 || seen[next] != 0) continue;
      seen[next] = 1;
      queue.push_back(next);
    }
  }
  return static_cast<int>(queue.size());
}

// Runs `prepare` (untimed; none when null), then `measured` `batch` times and
// `peer` at least 256 times (so the calls cold after a large `measured` do
// not weigh on it), per
// benchmark iteration; reports "ns" and "peer_ns" per call and "ratio".
template <class Measured, class Peer, class Prepare = std::nullptr_t>
void RunBesidePeer(benchmark::State& state, int batch, Measured measured, Peer peer, Prepare prepare = nullptr) {
  using Clock = std::chrono::steady_clock;
  Clock::duration measuredTime{};
  Clock::duration peerTime{};
  const int peerBatch = std::max(batch, 256);
  double calls = 0;
  double peerCalls = 0;
  for (auto _ : state) {
    if constexpr (!std::is_same_v<Prepare, std::nullptr_t>) {
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    VELMORA_BENCH_COLLECT();
    for (int i = 0; i < batch; ++i) measured();
    VELMORA_BENCH_COLLECT();
    const auto t1 = Clock::now();
    for (int i = 0; i < peerBatch; ++i) peer();
    const auto t2 = Clock::now();
    measuredTime += t1 - t0;
    peerTime += t2 - t1;
    calls += batch;
    peerCalls += peerBatch;
  }
  const double ns = std::chrono::duration<double, std::nano>(measuredTime).count() / calls;
  const double peerNs = std::chrono::duration<double, std::nano>(peerTime).count() / peerCalls;
  state.counters["ns"] = ns;
  state.counters["peer_ns"] = peerNs;
  state.counters["ratio"] = peerNs > 0 ? ns / peerNs : 0;
}

}  // namespace bench
