#pragma once
// GameHeaderBuilder: the one shared fluent builder of header configurations.
// A chain is written in one go on Instance() and ends in Build, which hands
// out the configuration and clears the builder, so every chain starts empty
// (a Build with nothing before it is the empty configuration). A view not
// named in the chain stays hidden and untappable; without Interact(true) the
// bar takes no touches. Every call works on the shared instance whatever
// reference it is called through.

#include <initializer_list>

#include "game/ui/game_header_settings.hpp"

namespace Velmora::UI::Header {

class GameHeaderBuilder {
 public:
  enum class ExpandAlignment : std::int32_t { Left = 0, Right = 1 };

  // Makes the shared builder and the default expansion (avatar, coin, lives,
  // settings); called once at start-up.
  static void Init();
  static GameHeaderBuilder& Instance();
  static const HeaderExpansion& DefaultHeaderExpansion();
  // A list of views for ExpandLeft or ExpandRight.
  static HeaderExpansion Views(std::initializer_list<HeaderViewType> types);

  GameHeaderBuilder& Avatar(bool interactable);
  GameHeaderBuilder& Coin(bool interactable);
  GameHeaderBuilder& Life(bool interactable);
  GameHeaderBuilder& Settings(bool interactable);
  GameHeaderBuilder& CloseShop(bool interactable);
  GameHeaderBuilder& Star(bool interactable);
  GameHeaderBuilder& Interact(bool interactable);
  // A later list replaces an earlier one of the same side.
  GameHeaderBuilder& ExpandLeft(HeaderExpansion types);
  GameHeaderBuilder& ExpandRight(HeaderExpansion types);
  GameHeaderBuilder& ExpandTo(HeaderExpansion types, ExpandAlignment alignment);
  GameHeaderSettings Build();
  void Clear();

 private:
  GameHeaderSettings chain_;
};

}  // namespace Velmora::UI::Header
