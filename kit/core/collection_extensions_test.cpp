/*
 * Exercises the random picks, shuffles, chunking, copying and reward joining of
 * CollectionExtensions, and Extensions::HasRemoveAds. The random helpers share one generator,
 * engine::Random, so several tests set its state and then compare a later draw to learn whether a
 * call reseeded it or how many draws it used. Lists mostly come from Iota, where each value equals
 * its index, so a moved element shows at once. Error cases hold a CapturedLog while the call runs
 * and count the errors it gathered.
 */
#include "kit/core/collection_extensions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "kit/core/extensions.hpp"

namespace {

// Gives 0 to count - 1, so Iota(3) is {0, 1, 2}. The count is cast to an unsigned size and must
// not be negative.
std::vector<int> Iota(int count) {
  std::vector<int> list(static_cast<std::size_t>(count));
  std::iota(list.begin(), list.end(), 0);
  return list;
}

TEST(CollectionExtensionsTest, RandomPicks) {
  engine::Random::InitState(1);
  // An empty list gives the element type's empty value, here a null pointer.
  EXPECT_EQ(CollectionExtensions::GetRandomItem(std::vector<std::shared_ptr<int>>{}), nullptr);
  EXPECT_EQ(CollectionExtensions::GetRandomItem(std::vector<std::string>{"only"}), "only");
  const std::vector<int> list = Iota(5);
  std::vector<bool> seen(5);
  // With five equally likely indices, the chance that 200 draws miss a given one is 0.8 to the
  // power 200, about 4e-20. The state set above makes the run repeatable.
  for (int i = 0; i < 200; ++i) seen[static_cast<std::size_t>(CollectionExtensions::GetRandomItem(list))] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 5);  // every index is reachable

  // An empty array cannot be read past; it is logged instead.
  engine::CapturedLog log;
  // The 0 is a fallback that a caller cannot tell from a stored 0; the logged error is what marks
  // the difference.
  EXPECT_EQ(CollectionExtensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(CollectionExtensions::GetRandom(std::vector<int>{7}), 7);
}

TEST(CollectionExtensionsTest, ShuffleIsAPermutationThatCanSwapTwo) {
  // Both orders must turn up among seeds 0 to 19. A shuffle that could not leave an element in its
  // own place would swap each time and never set `kept`.
  bool swapped = false, kept = false;
  for (int seed = 0; seed < 20; ++seed) {
    std::vector<int> two{1, 2};
    CollectionExtensions::Shuffle(two, seed);
    (two == std::vector<int>{2, 1} ? swapped : kept) = true;
    ASSERT_TRUE(two == std::vector<int>({1, 2}) || two == std::vector<int>({2, 1}));
  }
  EXPECT_TRUE(swapped);
  EXPECT_TRUE(kept);

  std::vector<int> one{9}, none;
  CollectionExtensions::Shuffle(one);
  CollectionExtensions::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_TRUE(none.empty());

  // Fifty elements keep their order with a chance of 1 in 50!, so a difference shows that the
  // shuffle worked. Sorting afterwards shows that no element was lost or doubled.
  std::vector<int> many = Iota(50);
  CollectionExtensions::Shuffle(many);
  EXPECT_NE(many, Iota(50));
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, Iota(50));
}

TEST(CollectionExtensionsTest, SeededShuffleRepeatsAndLeavesTheGeneratorSeeded) {
  std::vector<int> first = Iota(10), second = Iota(10);
  CollectionExtensions::Shuffle(first, 42);
  // Records where the first shuffle left the generator. The extra draw does not disturb the second
  // shuffle, which seeds again with 42.
  const int nextAfterFirst = engine::Random::Range(0, 1'000'000);
  CollectionExtensions::Shuffle(second, 42);
  EXPECT_EQ(first, second);

  // The game's next draw continues from the seed: nine swaps, then this draw.
  engine::Random::InitState(42);
  // Repeats the draws of a ten-element shuffle, with upper bounds from 10 down to 2. One draw more
  // or less inside Shuffle would shift the next number and fail the check.
  for (int i = 9; i >= 1; --i) engine::Random::Range(0, i + 1);
  EXPECT_EQ(engine::Random::Range(0, 1'000'000), nextAfterFirst);
}

TEST(CollectionExtensionsTest, RangedShuffleMovesOnlyItsRange) {
  for (int seed = 0; seed < 30; ++seed) {
    std::vector<int> list = Iota(10);
    // Both bounds are inclusive: 2 to 6 covers five elements, which is why the copy below ends at
    // begin() + 7.
    CollectionExtensions::Shuffle(list, seed, 2, 6);
    for (int i : {0, 1, 7, 8, 9}) EXPECT_EQ(list[static_cast<std::size_t>(i)], i) << "seed " << seed;
    std::vector<int> middle(list.begin() + 2, list.begin() + 7);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, std::vector<int>({2, 3, 4, 5, 6}));
  }

  // Bounds beyond the list are clamped to it.
  std::vector<int> whole = Iota(10);
  // For ten elements, -5 and 100 come down to 0 and 9.
  CollectionExtensions::Shuffle(whole, 3, -5, 100);
  EXPECT_NE(whole, Iota(10));

  // An empty range changes nothing and does not reseed the generator.
  struct Case {
    int start, end;
  };
  // Each case leaves fewer than two places to swap: {2, 2} holds one, {6, 3} is reversed, {12, 20}
  // lies past index 9, and {-4, 0} leaves index 0 alone.
  for (const Case c : {Case{2, 2}, Case{6, 3}, Case{12, 20}, Case{-4, 0}}) {
    engine::Random::InitState(5);
    // Takes the first draw after seed 5 as the reference, then seeds again. If Shuffle applied its
    // seed 99 or made one stray draw, the final draw would differ.
    const int expected = engine::Random::Range(0, 1'000'000);
    engine::Random::InitState(5);
    std::vector<int> list = Iota(10);
    CollectionExtensions::Shuffle(list, 99, c.start, c.end);
    EXPECT_EQ(list, Iota(10)) << c.start << ".." << c.end;
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), expected) << c.start << ".." << c.end;
  }
  std::vector<int> empty;
  CollectionExtensions::Shuffle(empty, 1, 0, 3);
  EXPECT_TRUE(empty.empty());
}

TEST(CollectionExtensionsTest, SplitListChunksLazily) {
  std::vector<int> list = Iota(7);
  // The result refers to the list instead of copying it, as the push_back below shows, so the list
  // must outlive it.
  const auto chunks = CollectionExtensions::SplitList(list, 3);
  std::vector<std::vector<int>> got(chunks.begin(), chunks.end());
  EXPECT_EQ(got, (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}, {6}}));

  // Each walk starts from the front and sees the list as it is then.
  list.push_back(7);
  // The eighth element joins the short last chunk, turning {6} into {6, 7}.
  got.assign(chunks.begin(), chunks.end());
  EXPECT_EQ(got.back(), (std::vector<int>{6, 7}));

  EXPECT_EQ(CollectionExtensions::SplitList(std::vector<int>{}, 3).begin(),
            CollectionExtensions::SplitList(std::vector<int>{}, 3).end());

  // A chunk size below 1 would never advance: logged, and nothing is yielded.
  engine::CapturedLog log;
  const auto stuck = CollectionExtensions::SplitList(list, 0);
  EXPECT_EQ(std::distance(stuck.begin(), stuck.end()), 0);
  // The count covers the call and the walk together, so the error must not be logged again per
  // iterator.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(CollectionExtensionsTest, CopiesAndAppends) {
  const auto shared = std::make_shared<int>(5);
  const std::vector<std::shared_ptr<int>> list{shared};
  const auto clone = CollectionExtensions::Clone(list);
  EXPECT_EQ(clone, list);
  EXPECT_EQ(clone[0].get(), shared.get());  // elements are shared, not copied

  std::vector<std::shared_ptr<int>> pointers;
  CollectionExtensions::AddCheckNull(pointers, std::shared_ptr<int>());
  CollectionExtensions::AddCheckNull(pointers, shared);
  EXPECT_EQ(pointers.size(), 1u);
  std::vector<std::optional<int>> optionals;
  CollectionExtensions::AddCheckNull(optionals, std::optional<int>());
  // An optional holding 0 is appended: the check is for a missing value, not for a zero one.
  CollectionExtensions::AddCheckNull(optionals, std::optional<int>(0));
  EXPECT_EQ(optionals.size(), 1u);
  std::vector<int> values;
  // A plain int has no null state, so even 0 is appended.
  CollectionExtensions::AddCheckNull(values, 0);
  EXPECT_EQ(values, std::vector<int>{0});

  EXPECT_EQ(CollectionExtensions::Concat(std::vector<int>{1, 2}, std::vector<int>{3}), std::vector<int>({1, 2, 3}));
}

TEST(CollectionExtensionsTest, JoinSumsRewardsByTypeInFirstMetOrder) {
  using ZIDeroRor::Data::Item;
  using ZIDeroRor::Data::ItemType;
  CollectionExtensions::ItemAmountMap map;
  // Coin adds up to 50 + 25 = 75 within one call; the next call adds to the same map and takes
  // Magnet from 1 to 3.
  CollectionExtensions::Join(map, {Item(ItemType::Coin, 50), Item(ItemType::Magnet, 1), Item(ItemType::Coin, 25)});
  CollectionExtensions::Join(map, {Item(ItemType::Magnet, 2)});
  EXPECT_EQ(CollectionExtensions::ToItemList(map),
            (std::vector<Item>{Item(ItemType::Coin, 75), Item(ItemType::Magnet, 3)}));

  EXPECT_FALSE(Extensions::HasRemoveAds(CollectionExtensions::ToItemList(map)));
  // RemoveAds stands second, so the search has to go past a first item that does not match.
  EXPECT_TRUE(Extensions::HasRemoveAds({Item(ItemType::Coin, 1), Item(ItemType::RemoveAds, 1)}));
  EXPECT_FALSE(Extensions::HasRemoveAds({}));
}

}  // namespace
