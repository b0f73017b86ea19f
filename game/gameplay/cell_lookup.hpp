#pragma once
// The board's cells by position, iterated in the order positions were first
// entered; replacing a position's cell keeps its place. Holds plain pointers:
// the cells are pooled scene objects the grid takes and gives back.

#include <unordered_map>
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
    const auto [found, added] = index_.try_emplace(position, entries_.size());
    if (added) {
      entries_.emplace_back(position, cell);
      return nullptr;
    }
    Cell* previous = entries_[found->second].second;
    entries_[found->second].second = cell;
    return previous;
  }
  Cell* Find(CellPosition position) const {
    const auto found = index_.find(position);
    return found == index_.end() ? nullptr : entries_[found->second].second;
  }
  bool Contains(CellPosition position) const { return index_.contains(position); }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<CellPosition, std::size_t> index_;
};

}  // namespace Velmora::Gameplay
