#pragma once
// PremiumPassTier: the season pass's premium tier as the features that hang
// on it hear it, without including the season pass's folder: the lives raise
// their maximum by the tier's extra lives and fill up when it activates, the
// profile unlocks its premium images. The season pass's manager raises
// OnBindLives, then OnBindProfile, once as it starts; the events it hands
// live as long as it does (the whole run).

#include "kit/core/multicast_event.hpp"

namespace Velmora::Features {

struct PremiumPassTier {
  bool seasonOngoing = false;
  bool premiumActive = false;
  int premiumExtraHeart = 0;
  // The new extra lives, raised before the activation itself.
  MulticastEvent<int>* onNotifyChangeMaxHeart = nullptr;
  MulticastEvent<>* onPremiumPassActivated = nullptr;

  static inline MulticastEvent<PremiumPassTier> OnBindLives;
  static inline MulticastEvent<PremiumPassTier> OnBindProfile;
};

}  // namespace Velmora::Features
