// A whole level played headless through the script interface of `velmora
// play`: the first built-in level's winning taps, then the run to the win.
// Reported as frames of the loop per second of wall time, counted from the
// level's start (start-up waits on file work off the loop).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdlib.h>

#include "cli/play_command.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"

namespace {

constexpr const char* kWinLevel1 =
    "tap 2 2\ntap 3 2\ntap 4 2\nwait 2\ntap 1 2\ntap 5 2\ntap 3 3\ntap 4 3\ntap 5 3\ntap 2 3\n";

void BM_PlayLevel1ToTheWin(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::FILE* out = std::fopen("/dev/null", "w");
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(pattern);
    std::filesystem::create_directories(pattern);
    engine::DataFolder::SetPath(pattern);
    engine::Prefs::Reload();
    std::istringstream script(kWinLevel1);
    state.ResumeTiming();
    frames += PlayScript(script, out, 1, "");
    state.PauseTiming();
    engine::BackgroundWriter::Shared().Drain();
    state.ResumeTiming();
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  std::fclose(out);
  engine::DataFolder::SetPath({});
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_PlayLevel1ToTheWin)->Unit(benchmark::kMillisecond);

}  // namespace
