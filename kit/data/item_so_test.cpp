#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/log.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/data/item_so.hpp"

using namespace ZIDeroRor::Data;

TEST(ItemSOTest, AmountTextsAndLookups) {
  engine::CapturedLog log;
  ItemSO catalogue;
  catalogue.items = {{ItemType::Coin, "coin", "coin_big", "x"},
                     {ItemType::RemoveAds, "noads", "noads_big", "+"},
                     {ItemType::InfiniteHeart, "heart", "heart_big", ""},
                     {ItemType::Coin, "second coin", "", "y"}};
  catalogue.coinStackSprites = {{CoinStackSize::Small, "pile_s"}, {CoinStackSize::Mega, "pile_m"}};

  EXPECT_EQ(catalogue.GetAmountItem(Item(ItemType::RemoveAds, 1)), "");
  EXPECT_EQ(catalogue.GetAmountItem(ItemType::RemoveAds, 1), "+1");
  EXPECT_EQ(catalogue.GetAmountItem(Item(ItemType::Coin, 250)), "x250") << "the first entry of a type";
  EXPECT_EQ(catalogue.GetAmountItem(ItemType::InfiniteHeart, 90), DateTimeExtensions::ToTime(5400, TimeFormat::Short));
  EXPECT_EQ(catalogue.GetAmountItem(ItemType::InfiniteHeart, INT32_MAX),
            DateTimeExtensions::ToTime(INT32_MAX, TimeFormat::Short))
      << "minutes in seconds stop at the type's end";
  EXPECT_EQ(catalogue.GetSprite(ItemType::Coin), "coin");
  EXPECT_EQ(catalogue.GetRewardSprite(ItemType::Coin), "coin_big");
  EXPECT_TRUE(catalogue.ContainsType(ItemType::InfiniteHeart));
  EXPECT_FALSE(catalogue.ContainsType(ItemType::Star));
  EXPECT_EQ(catalogue.GetCoinStackSprite(CoinStackSize::Mega), "pile_m");
  EXPECT_EQ(catalogue.GetCoinStackSprite(CoinStackSize::Large), "pile_s") << "else the first";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

  EXPECT_EQ(catalogue.GetSprite(ItemType::Star), "");
  EXPECT_EQ(catalogue.GetAmountItem(ItemType::Star, 3), "3");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u) << "a missing type is logged, not a crash";
}
