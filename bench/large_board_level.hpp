#pragma once
// The largest board levels come in, 15 columns by 25 rows: the upper half
// cars of every colour in turn, the lower half road (with a few walls when
// asked), for the board and parking benchmarks.

#include <memory>

#include "game/level/level_data.hpp"

namespace bench {

constexpr int kLargeWidth = 15;
constexpr int kLargeHeight = 25;

inline std::shared_ptr<Velmora::LevelData> LargeBoardLevel(bool withWalls) {
  using namespace Velmora;
  CellList cells;
  for (int y = 0; y < kLargeHeight; ++y) {
    for (int x = 0; x < kLargeWidth; ++x) {
      std::shared_ptr<CellContent> content;
      if (y >= kLargeHeight / 2)
        content = std::make_shared<ParkingContent>(
            std::make_shared<CarContent>(static_cast<ContentColor>(1 + (x + y) % 10), nullptr));
      else if (withWalls && y % 3 == 1 && x % 4 == 2)
        content = std::make_shared<WallContent>();
      else
        content = std::make_shared<ParkingContent>();
      cells.push_back(std::make_shared<CellData>(x, y, content));
    }
  }
  return std::make_shared<LevelData>("large", 1, kLargeWidth, kLargeHeight, 0, LevelDifficulty::Hard,
                                     std::move(cells));
}

}  // namespace bench
