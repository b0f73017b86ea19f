#pragma once
// PiggybankWinIcon: the piggy bank's widget in the win popup. It announces
// itself when the popup is first made, so a running manager binds it; its
// count and fill then count up over half a second with each change
// ("700/700" at the top, never "Full"). It shows while the piggy-bank event
// is visible (a build without that event shows none, and that is no error);
// its button opens the piggy bank's popup over the win popup when the
// bank's manager exists.

#include "game/features/piggy_bank/piggybank_icon.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Features::PiggyBank {

class PiggybankWinIcon : public PiggybankIcon {
 public:
  static inline MulticastEvent<PiggybankIcon*> OnIconSpawned;

  void OnWinPopupShow() override;
  void OnClickPiggyBank();
  void OnProgressUpdated_UpdateProgress(int from, int to) override;

 protected:
  void Start() override { OnIconSpawned.Invoke(this); }
  void OnDestroy() override;
};

}  // namespace Velmora::Features::PiggyBank
