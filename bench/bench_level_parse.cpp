// Reading a large level from its JSON text: 15 columns by 25 rows, every
// other cell a car (some with mechanics), the rest empty road, curtains and walls;
// and reading the same level from its enciphered level file (decipher, then
// parse), as the level source does.

#include <benchmark/benchmark.h>

#include <string>

#include "game/level/level_file.hpp"
#include "game/level/level_json.hpp"

namespace {

std::string LargeLevelText() {
  using namespace Velmora;
  constexpr int kWidth = 15;
  constexpr int kHeight = 25;
  CellList cells;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int i = y * kWidth + x;
      std::shared_ptr<CellContent> content;
      if (i % 2 == 0) {
        auto car = std::make_shared<CarContent>(static_cast<ContentColor>(1 + i % 10), nullptr);
        if (i % 6 == 0) car->UpdateMechanic(std::make_shared<KeyContent>(ContentColor::Blue), true);
        if (i % 10 == 0) car->UpdateMechanic(std::make_shared<ChainContent>(i), true);
        content = std::make_shared<ParkingContent>(car);
      } else if (i % 7 == 1) {
        content = std::make_shared<CurtainContent>(ContentColor::Green, nullptr);
      } else if (i % 11 == 1) {
        content = std::make_shared<WallContent>();
      } else {
        content = std::make_shared<ParkingContent>();
      }
      cells.push_back(std::make_shared<CellData>(x, y, content));
    }
  }
  return LevelToJson(LevelData("large", 1, kWidth, kHeight, 0, LevelDifficulty::Hard, std::move(cells)));
}

void BM_LevelFromJson(benchmark::State& state) {
  const std::string text = LargeLevelText();
  for (auto _ : state) {
    auto level = Velmora::LevelFromJson(text);
    benchmark::DoNotOptimize(level);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LevelFromJson);

void BM_LevelToJson(benchmark::State& state) {
  const auto level = Velmora::LevelFromJson(LargeLevelText());
  for (auto _ : state) {
    auto text = Velmora::LevelToJson(*level);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LevelToJson);

// The cipher key comes from the settings in the assets folder: run from the
// repository root or set VELMORA_ASSETS.
void BM_LevelFromFile(benchmark::State& state) {
  engine::crypto::Bytes file;
  try {
    file = Velmora::EncryptLevel(*Velmora::LevelFromJson(LargeLevelText()));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    auto level = Velmora::DecryptLevel(file);
    benchmark::DoNotOptimize(level);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LevelFromFile);

}  // namespace
