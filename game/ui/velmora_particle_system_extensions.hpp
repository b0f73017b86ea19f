#pragma once
// The item-to-header rule of the reward flights and the header's count-ups:
// which header view counts an item type.

#include "game/ui/game_header_settings.hpp"
#include "kit/data/item.hpp"

namespace Velmora::UI::VelmoraParticleSystemExtensions {

// InfiniteHeart to Lives, Star to Star, every other type to Coin.
inline Header::HeaderViewType ToHeaderViewType(ZIDeroRor::Data::ItemType type) {
  using ZIDeroRor::Data::ItemType;
  if (type == ItemType::InfiniteHeart) return Header::HeaderViewType::Lives;
  if (type == ItemType::Star) return Header::HeaderViewType::Star;
  return Header::HeaderViewType::Coin;
}

}  // namespace Velmora::UI::VelmoraParticleSystemExtensions
