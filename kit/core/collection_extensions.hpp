#pragma once
// Random picks, shuffles, chunks and copies of lists, all drawing from the
// engine's shared random generator so that a seeded run repeats itself.
// Lists are std::vector; the functions take references, so a list is never
// missing. Results are new vectors owned by the caller; SplitList's range
// refers to the list it was given, which must outlive it.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "kit/data/item.hpp"

namespace CollectionExtensions {

// The element at a uniform index; the element type's default for an empty list.
template <typename T>
T GetRandomItem(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The same for arrays, which must not be empty: an empty one is logged and
// gives the default rather than reading past its end.
template <typename T>
T GetRandom(const std::vector<T>& array) {
  if (array.empty()) {
    engine::Log::Error("CollectionExtensions::GetRandom: the array is empty");
    return T{};
  }
  return array[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
}

// Fisher-Yates: for i from the end down to 1, swap i with a uniform index in [0, i].
template <typename T>
void Shuffle(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
    const int j = engine::Random::Range(0, i + 1);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

// Reseeds the shared generator first; later draws of the game continue from that seed.
template <typename T>
void Shuffle(std::vector<T>& list, int seed) {
  engine::Random::InitState(static_cast<std::uint32_t>(seed));
  Shuffle(list);
}

// Shuffles only [startIndex, endIndex] (clamped to the list), reseeding the
// shared generator first. Nothing happens, and nothing is reseeded, when the
// clamped start is not before the clamped end.
template <typename T>
void Shuffle(std::vector<T>& list, int seed, int startIndex, int endIndex) {
  if (list.empty()) return;
  const int last = static_cast<int>(list.size()) - 1;
  const auto clamp = [last](int value) { return value < 0 ? 0 : (value > last ? last : value); };
  const int start = clamp(startIndex);
  const int end = clamp(endIndex);
  if (start >= end) return;
  engine::Random::InitState(static_cast<std::uint32_t>(seed));
  for (int i = end; i > start; --i) {
    const int j = engine::Random::Range(start, i + 1);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

// The chunks of a list, made one at a time as the range is walked; every walk
// starts from the front and sees the list as it is then.
template <typename T>
class SplitRange {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::vector<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::vector<T>;

    iterator() = default;
    iterator(const std::vector<T>* list, std::size_t index, std::size_t size) : list_(list), index_(index), size_(size) {}
    std::vector<T> operator*() const {
      const std::size_t end = index_ + size_ < list_->size() ? index_ + size_ : list_->size();
      return std::vector<T>(list_->begin() + static_cast<std::ptrdiff_t>(index_),
                            list_->begin() + static_cast<std::ptrdiff_t>(end));
    }
    iterator& operator++() {
      index_ += size_;
      return *this;
    }
    void operator++(int) { ++*this; }
    // Every position at or past the list's end is the end.
    bool operator==(const iterator& other) const { return Done() == other.Done() && (Done() || index_ == other.index_); }

   private:
    bool Done() const { return list_ == nullptr || size_ == 0 || index_ >= list_->size(); }
    const std::vector<T>* list_ = nullptr;
    std::size_t index_ = 0;
    std::size_t size_ = 0;
  };

  SplitRange(const std::vector<T>& list, std::size_t size) : list_(&list), size_(size) {}
  iterator begin() const { return iterator(list_, 0, size_); }
  iterator end() const { return iterator(); }

 private:
  const std::vector<T>* list_;
  std::size_t size_;
};

// Chunks of nSize elements, the last one possibly shorter. nSize must be at
// least 1; a smaller one is logged and yields nothing (it would never advance).
template <typename T>
SplitRange<T> SplitList(const std::vector<T>& list, int nSize) {
  if (nSize < 1) {
    engine::Log::Error("CollectionExtensions::SplitList: chunk size must be at least 1");
    return SplitRange<T>(list, 0);
  }
  return SplitRange<T>(list, static_cast<std::size_t>(nSize));
}

// A new list of the same elements in the same order.
template <typename T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

// Appends data unless it is none (a null pointer or an empty optional).
template <typename T, typename U>
void AddCheckNull(std::vector<T>& list, U&& data) {
  if constexpr (requires { data == nullptr; }) {
    if (data == nullptr) return;
  } else if constexpr (requires { data.has_value(); }) {
    if (!data.has_value()) return;
  }
  list.push_back(std::forward<U>(data));
}

// The elements of x, then those of y.
template <typename T>
std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
  std::vector<T> result;
  result.reserve(x.size() + y.size());
  result.insert(result.end(), x.begin(), x.end());
  result.insert(result.end(), y.begin(), y.end());
  return result;
}

// Item amounts by type, in the order the types were first added (reward
// lists are shown in that order).
using ItemAmountMap = std::vector<std::pair<ZIDeroRor::Data::ItemType, std::int32_t>>;

// Adds each item's amount to its type's entry, making the entry when missing.
inline void Join(ItemAmountMap& map, const std::vector<ZIDeroRor::Data::Item>& items) {
  for (const auto& item : items) {
    auto entry = map.begin();
    while (entry != map.end() && entry->first != item.Type) ++entry;
    if (entry == map.end()) {
      map.emplace_back(item.Type, item.Amount);
    } else {
      entry->second += item.Amount;
    }
  }
}

// One new item per entry, in the map's order.
inline std::vector<ZIDeroRor::Data::Item> ToItemList(const ItemAmountMap& map) {
  std::vector<ZIDeroRor::Data::Item> items;
  items.reserve(map.size());
  for (const auto& [type, amount] : map) items.emplace_back(type, amount);
  return items;
}

}  // namespace CollectionExtensions
