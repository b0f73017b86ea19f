// The header configurations as screens and popups build them, read the way
// the bar will show them: the views shown (a star marks a tappable one),
// whether the bar takes touches, and the left and right groups.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/ui/game_header_builder.hpp"

namespace Velmora::UI::Header {
namespace {

using V = HeaderViewType;

// A missing list reads "-", while an empty one reads as empty text. The names stand in enum order,
// so the entries 0, 5 read "Avatar Star"; the bound keeps a larger number from indexing past the
// table and prints "?" for it.
std::string Names(const HeaderExpansion& list) {
  if (!list) return "-";
  std::string text;
  static const char* names[] = {"Avatar", "Coin", "Lives", "Settings", "CloseShop", "Star"};
  for (std::uint8_t entry : *list) text += (text.empty() ? "" : " ") + std::string(entry <= 5 ? names[entry] : "?");
  return text;
}

// Views are added in a fixed order, whatever order the chain named them in, so Home reads Avatar,
// Coin, Lives although it calls Life before Coin. A tap flag on a hidden view leaves no trace in
// the text. One list is enough to print both sides, the missing one as "-".
std::string Describe(const GameHeaderSettings& s) {
  std::string shown;
  const auto add = [&](bool on, bool tap, const char* name) {
    if (on) shown += (shown.empty() ? "" : " ") + std::string(name) + (tap ? "*" : "");
  };
  add(s.EnableAvatar, s.EnableAvatarInteraction, "Avatar");
  add(s.EnableCoin, s.EnableCoinInteraction, "Coin");
  add(s.EnableLife, s.EnableLifeInteraction, "Lives");
  add(s.EnableSettings, s.EnableSettingsInteraction, "Settings");
  add(s.EnableCloseShop, s.EnableCloseShopInteraction, "CloseShop");
  add(s.EnableStar, s.EnableStarInteraction, "Star");
  const bool defaults = !s.ExpandLeft && !s.ExpandRight;
  return (shown.empty() ? "none" : shown) + " | " + (s.EnableInteraction ? "touches" : "no touches") + " | " +
         (defaults ? "default" : Names(s.ExpandLeft) + " | " + Names(s.ExpandRight));
}

// One row of the table: a chain to run and the text Describe must give for it. The owner also
// becomes the test's name, so it must be unique and made of letters and digits.
struct Configuration {
  const char* owner;
  std::function<GameHeaderSettings(GameHeaderBuilder&)> chain;
  const char* reads;
};

// GoogleTest finds this by argument-dependent lookup and prints the owner in its messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const Configuration& configuration, std::ostream* out) { *out << configuration.owner; }

class GameHeaderBuilderTest : public ::testing::TestWithParam<Configuration> {
 protected:
  // The builder is shared by the whole process, so each test clears what an earlier one may have
  // left in the chain.
  void SetUp() override { GameHeaderBuilder::Init(); }
};

// The chain includes its own Build, so the row hands back a finished configuration.
TEST_P(GameHeaderBuilderTest, TheChainBuildsTheConfiguration) {
  EXPECT_EQ(Describe(GetParam().chain(GameHeaderBuilder::Instance())), GetParam().reads);
}

// A pointer to the static function, so that the rows can write Views without the class name.
const auto Views = GameHeaderBuilder::Views;

INSTANTIATE_TEST_SUITE_P(
    ScreensAndPopups, GameHeaderBuilderTest,
    ::testing::Values(
        Configuration{"Home",
                      [](GameHeaderBuilder& b) {
                        // The lists set the order within the groups, which is why Lives stands
                        // before Coin there and after it among the shown views.
                        return b.Avatar(true).Life(true).Coin(true).Star(true).Settings(true)
                            .ExpandLeft(Views({V::Avatar, V::Lives, V::Coin, V::Star}))
                            .ExpandRight(Views({V::Settings})).Interact(true).Build();
                      },
                      "Avatar* Coin* Lives* Settings* Star* | touches | Avatar Lives Coin Star | Settings"},
        // The second left list replaces the first: the star stands alone.
        Configuration{"ShopOverALevel",
                      [](GameHeaderBuilder& b) {
                        return b.Coin(false).Star(true).CloseShop(true).ExpandLeft(Views({V::Coin}))
                            .ExpandLeft(Views({V::Star})).ExpandRight(Views({V::CloseShop})).Interact(true).Build();
                      },
                      "Coin CloseShop* Star* | touches | Star | CloseShop"},
        // Tappable views without Interact(true): the bar takes no touches.
        Configuration{"Win",
                      [](GameHeaderBuilder& b) {
                        return b.Coin(true).Star(true).ExpandLeft(Views({V::Coin, V::Star})).Build();
                      },
                      "Coin* Star* | no touches | Coin Star | -"},
        Configuration{"RetryLevel",
                      [](GameHeaderBuilder& b) {
                        // With a right list alone the left side stays null and reads "-", not
                        // "default".
                        return b.Life(true).ExpandRight(Views({V::Lives})).Interact(true).Build();
                      },
                      "Lives* | touches | - | Lives"},
        // A view named in a list but not shown by its own call stays hidden.
        Configuration{"ListedButHidden",
                      [](GameHeaderBuilder& b) { return b.Star(true).ExpandLeft(Views({V::Avatar, V::Star})).Build(); },
                      "Star* | no touches | Avatar Star | -"},
        Configuration{"Settings",
                      [](GameHeaderBuilder& b) {
                        // Interact(false) gives the same result as leaving Interact out, and the
                        // views keep their own tap flags, hence the stars beside "no touches".
                        return b.Avatar(true).Life(true).Coin(true).Star(true).Interact(false).Build();
                      },
                      "Avatar* Coin* Lives* Star* | no touches | default"},
        Configuration{"ExpandToAnOtherAlignment",
                      [](GameHeaderBuilder& b) {
                        // The value 2 is valid for the enum's fixed underlying type but names no
                        // side, so the list is dropped and the configuration still counts as
                        // having none.
                        return b.Coin(true)
                            .ExpandTo(Views({V::Coin}), static_cast<GameHeaderBuilder::ExpandAlignment>(2))
                            .Build();
                      },
                      "Coin* | no touches | default"},
        Configuration{"Profile", [](GameHeaderBuilder& b) { return b.Build(); }, "none | no touches | default"}),
    [](const auto& info) { return std::string(info.param.owner); });

// Covers both ways the shared chain shows: a second Build finds nothing of the first, and a call
// on a separate object ends up in the configuration that Instance() builds.
TEST(GameHeaderBuilderChainTest, EveryBuildStartsFromTheEmptyConfiguration) {
  GameHeaderBuilder::Init();
  GameHeaderBuilder& builder = GameHeaderBuilder::Instance();
  // The configuration is a value, so it still reads the same after the builder was cleared.
  const GameHeaderSettings first = builder.Coin(true).Life(true).Interact(true).ExpandLeft(Views({V::Coin})).Build();
  EXPECT_EQ(Describe(first), "Coin* Lives* | touches | Coin | -");
  EXPECT_EQ(builder.Build(), GameHeaderSettings{}) << "the second Build is the empty configuration";

  GameHeaderBuilder other;  // any reference writes the shared chain
  other.Star(false);
  EXPECT_EQ(Describe(GameHeaderBuilder::Instance().Build()), "Star | no touches | default");
}

// Checks the order as well as the members, since the bar places views by their position in the
// list.
TEST(GameHeaderBuilderChainTest, TheDefaultExpansionIsAvatarCoinLivesSettings) {
  GameHeaderBuilder::Init();
  EXPECT_EQ(Names(GameHeaderBuilder::DefaultHeaderExpansion()), "Avatar Coin Lives Settings");
}

}  // namespace
}  // namespace Velmora::UI::Header
