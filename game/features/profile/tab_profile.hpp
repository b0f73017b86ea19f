#pragma once
// TabProfile: a tab of the profile popup (the stats tab, the edit tab). The
// popup listens to OnSelect, which the base Select raises, to run the tab's
// transition; the tab's canvas group is what the popup shows and hides.

#include "engine/core/component.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/core/multicast_event.hpp"

class TabProfile : public engine::Component {
 public:
  MulticastEvent<> OnSelect;
  engine::CanvasGroup* canvasGroup = nullptr;

  engine::CanvasGroup* CanvasGroup() const { return canvasGroup; }

  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual void Select() { OnSelect.Invoke(); }
  virtual void Deselect() = 0;
};
