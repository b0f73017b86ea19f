#pragma once
// PiggybankWinIcon: the piggy bank's widget in the win popup. It shows while
// the piggy-bank event is visible (a build without that event shows none, and
// that is no error); its button opens the piggy bank's popup over the win
// popup when the bank's manager exists. Its progress animation comes with the
// piggy-bank feature.

#include "game/features/win_popup_extra.hpp"

namespace Velmora::Features::PiggyBank {

class PiggybankWinIcon : public WinPopupExtra {
 public:
  void OnWinPopupShow() override;
  void OnClickPiggyBank();
};

}  // namespace Velmora::Features::PiggyBank
