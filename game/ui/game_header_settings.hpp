#pragma once
// One configuration of the header bar: which of its six views show, which
// take taps, whether the bar takes touches at all, and which views stand in
// the left and right groups (in order). A value; the lists are shared, so a
// configuration keeps the very list handed to the builder (never changed
// after). Every flag false and no lists is the empty configuration.

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora::UI::Header {

enum class HeaderViewType : std::int32_t { Avatar = 0, Coin = 1, Lives = 2, Settings = 3, CloseShop = 4, Star = 5 };

using HeaderExpansion = std::shared_ptr<const std::vector<std::uint8_t>>;

struct GameHeaderSettings {
  bool EnableAvatar = false;
  bool EnableCoin = false;
  bool EnableLife = false;
  bool EnableSettings = false;
  bool EnableCloseShop = false;
  bool EnableInteraction = false;
  bool EnableCoinInteraction = false;
  bool EnableLifeInteraction = false;
  bool EnableSettingsInteraction = false;
  bool EnableCloseShopInteraction = false;
  bool EnableStar = false;
  bool EnableStarInteraction = false;  // carried; the star view takes no taps
  bool EnableAvatarInteraction = false;
  HeaderExpansion ExpandLeft;
  HeaderExpansion ExpandRight;

  // Lists compare by their entries.
  friend bool operator==(const GameHeaderSettings& a, const GameHeaderSettings& b) {
    auto same = [](const HeaderExpansion& x, const HeaderExpansion& y) {
      return x == y || (x && y && *x == *y);
    };
    return a.EnableAvatar == b.EnableAvatar && a.EnableCoin == b.EnableCoin && a.EnableLife == b.EnableLife &&
           a.EnableSettings == b.EnableSettings && a.EnableCloseShop == b.EnableCloseShop &&
           a.EnableInteraction == b.EnableInteraction && a.EnableCoinInteraction == b.EnableCoinInteraction &&
           a.EnableLifeInteraction == b.EnableLifeInteraction &&
           a.EnableSettingsInteraction == b.EnableSettingsInteraction &&
           a.EnableCloseShopInteraction == b.EnableCloseShopInteraction && a.EnableStar == b.EnableStar &&
           a.EnableStarInteraction == b.EnableStarInteraction && a.EnableAvatarInteraction == b.EnableAvatarInteraction &&
           same(a.ExpandLeft, b.ExpandLeft) && same(a.ExpandRight, b.ExpandRight);
  }
};

}  // namespace Velmora::UI::Header
