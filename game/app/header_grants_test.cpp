// The header follows the player's record in the booted app, whatever path
// changed it: after every kind of grant (the shop's packages, the remove-ads
// bundle, a reward's claim, a spend, a life lost and refilled, unlimited
// lives) its counters read what the record holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/app/boot_test_support.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/ui/game_header_view.hpp"
#include "game/ui/life_view.hpp"
#include "kit/core/string_extensions.hpp"
#include "kit/data/item.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/shop_manager.hpp"

namespace Velmora::App::Testing {
namespace {

using Features::Hearts::HeartManager;
using UI::Header::GameHeaderView;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

struct GrantCase {
  const char* kind;
  std::function<void()> grant;
  bool movesCoins = false;
};

class HeaderGrantsTest : public AppSessionFixture {};

TEST_F(HeaderGrantsTest, AfterEveryKindOfGrantTheHeadersCountersReadTheRecord) {
  ASSERT_NE(ReopenHomeAt(5), nullptr);
  UserDataManager& user = *UserDataManager::Instance();
  HeartManager& hearts = *HeartManager::Instance();
  const auto shop = [](const char* package) { return [package] { ShopManager::Instance()->GrantPackage(package); }; };
  const std::vector<GrantCase> cases = {
      {"a coin pack", shop("Coins1000"), true},
      {"a bundle of coins and boosters", shop("MegaBundle"), true},
      {"the remove-ads bundle (no coins in it)", shop("RemoveAdsBundleWithCoin")},
      {"a reward's claim", [&] { user.Claim(Item(ItemType::Coin, 177)); }, true},
      {"a claim of a list", [&] { user.Claim(std::vector<Item>{{ItemType::Coin, 50}, {ItemType::Shuffle, 1}}); }, true},
      {"a spend", [&] { user.SpendItem(ItemType::Coin, 30); }, true},
      {"a life lost", [&] { hearts.LoseAHeart(); }},
      {"a life refilled", [&] { hearts.Refill(1); }},
      {"unlimited lives", [&] { hearts.OnInfiniteHeartGranted(30); }},
  };
  GameHeaderView& header = *GameHeaderView::Instance();
  ASSERT_NE(header.coinView, nullptr);
  ASSERT_NE(header.lifeView, nullptr);
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const int coinsBefore = user.GetAmountItem(ItemType::Coin);
    c.grant();
    engine->RunFor(2);  // a count up to the new amount has ended
    if (c.movesCoins) EXPECT_NE(user.GetAmountItem(ItemType::Coin), coinsBefore) << "the grant moved the coins";
    EXPECT_EQ(header.coinView->Quantity(), StringExtensions::ToCurrencyString(user.GetAmountItem(ItemType::Coin)))
        << "coins " << coinsBefore << " -> " << user.GetAmountItem(ItemType::Coin);
    if (!hearts.IsInfiniteHeart() && header.lifeView->heartCountText != nullptr)
      EXPECT_EQ(header.lifeView->heartCountText->text, std::to_string(hearts.CurrentHeart()));
  }
}

}  // namespace
}  // namespace Velmora::App::Testing
