#include "game/gameplay/cell_lookup.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Velmora::Gameplay {
namespace {

// Stand-ins for cells: the lookup only keeps the pointers.
Cell* Fake(int n) { return reinterpret_cast<Cell*>(static_cast<std::uintptr_t>(n) * 16 + 16); }
std::pair<int, int> Key(CellPosition position) { return {position.X, position.Y}; }

// Against a plain map and list over boards of many shapes: far-out and
// negative places, places that share a hash, replacements, clears between
// boards, and boards big enough to make the table grow more than once.
TEST(CellLookupTest, FindsEveryCellInTheOrderItsPlaceCameFirst) {
  CellLookup lookup;
  for (const int side : {1, 7, 40, 100}) {
    lookup.Clear();
    std::map<std::pair<int, int>, Cell*> expected;
    std::vector<CellPosition> order;
    int n = 0;
    for (int y = -2; y < side; ++y)
      for (int x = -3; x < side + 3; x += (x % 3 == 0 ? 1 : 2)) {
        const CellPosition position{x * 4, y};  // x * 4 with y shifted by 2 collide in the position's own hash
        if (!expected.contains(Key(position))) order.push_back(position);
        expected[Key(position)] = Fake(++n);
        lookup.Set(position, Fake(n));
      }
    for (const CellPosition replaced : {order.front(), order.back(), order[order.size() / 2]}) {
      EXPECT_EQ(lookup.Set(replaced, Fake(++n)), expected[Key(replaced)]);
      expected[Key(replaced)] = Fake(n);
    }
    EXPECT_EQ(lookup.Set({1 << 30, -(1 << 30)}, Fake(++n)), nullptr);
    expected[Key({1 << 30, -(1 << 30)})] = Fake(n);
    order.push_back({1 << 30, -(1 << 30)});

    ASSERT_EQ(lookup.size(), order.size());
    std::size_t i = 0;
    for (const auto& [position, cell] : lookup) {
      EXPECT_EQ(position, order[i++]);
      EXPECT_EQ(cell, expected[Key(position)]);
      EXPECT_EQ(lookup.Find(position), cell);
      EXPECT_TRUE(lookup.Contains(position));
    }
    for (const CellPosition missing : {CellPosition{1, side + 5}, CellPosition{-100, 0}, CellPosition{2, -3}}) {
      EXPECT_EQ(lookup.Find(missing), nullptr);
      EXPECT_FALSE(lookup.Contains(missing));
    }
  }
  lookup.Clear();
  EXPECT_TRUE(lookup.empty());
  EXPECT_EQ(lookup.Find({0, 0}), nullptr);
  EXPECT_EQ(lookup.begin(), lookup.end());
}

}  // namespace
}  // namespace Velmora::Gameplay
