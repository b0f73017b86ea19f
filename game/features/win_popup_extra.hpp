#pragma once
// WinPopupExtra: a feature's part of the win popup (an icon, a button). The
// feature's adapter builds it into the popup's template; the popup tells it
// each time it shows, and the extra decides what of it is seen.

#include "engine/core/component.hpp"

namespace Velmora::Features {

class WinPopupExtra : public engine::Component {
 public:
  // The win popup is about to show.
  virtual void OnWinPopupShow() = 0;
};

}  // namespace Velmora::Features
