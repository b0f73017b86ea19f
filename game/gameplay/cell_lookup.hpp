#pragma once
// The board's cells by position, iterated in the order positions were first
// entered; replacing a position's cell keeps its place. Holds plain pointers:
// the cells are pooled scene objects the grid takes and gives back. The
// index is one flat table that keeps its room when cleared, so a board
// rebuilt every level allocates nothing for it.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay {

class Cell;

class CellLookup {
 public:
  using Entry = std::pair<CellPosition, Cell*>;

  // The previous cell at that position, or null when it is new.
  Cell* Set(CellPosition position, Cell* cell) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    std::uint32_t& slot = slots_[SlotOf(position)];
    if (slot != kEmpty) {
      Cell* previous = entries_[slot].second;
      entries_[slot].second = cell;
      return previous;
    }
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back(position, cell);
    return nullptr;
  }
  Cell* Find(CellPosition position) const {
    if (entries_.empty()) return nullptr;
    const std::uint32_t slot = slots_[SlotOf(position)];
    return slot == kEmpty ? nullptr : entries_[slot].second;
  }
  bool Contains(CellPosition position) const { return !entries_.empty() && slots_[SlotOf(position)] != kEmpty; }
  void Clear() {
    entries_.clear();
    slots_.assign(slots_.size(), kEmpty);
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  // The slot holding the position's entry index, or the empty slot where it
  // would go (open addressing, linear probing; entries are never removed).
  std::size_t SlotOf(CellPosition position) const {
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(position.X)) << 32) |
                              static_cast<std::uint32_t>(position.Y);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[at] != kEmpty && entries_[slots_[at]].first != position) at = (at + 1) & mask;
    return at;
  }
  void Grow() {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(64, (entries_.size() + 1) * 4)), kEmpty);
    for (std::size_t i = 0; i < entries_.size(); ++i) slots_[SlotOf(entries_[i].first)] = static_cast<std::uint32_t>(i);
  }

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // a power of two in size, at most half full
};

}  // namespace Velmora::Gameplay
