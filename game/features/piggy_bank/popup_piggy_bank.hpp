#pragma once
// PopupPiggyBank: the piggy bank's popup, shown with no data. Its fill, its
// rewards and the open button come with the piggy-bank feature; the close
// button hides it.

#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::PiggyBank {

class PopupPiggyBank : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickClose();
};

}  // namespace Velmora::Features::PiggyBank
