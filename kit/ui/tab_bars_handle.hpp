#pragma once
// TabBarsHandle: a tab bar over parallel lists of buttons, their images and
// labels and the pages' canvas groups, all indexed by tab number. A tap on
// tab i (or Show, for tab 0) plays the click feedback and, unless the subclass
// refuses the tab or its page already shows fully, cross-fades the pages
// (OutBack; the chosen page in over 0.25 s, a visible other one out over
// 0.1 s; hidden pages stay hidden), marks the chosen tab's sprite and label,
// and at the end leaves only the chosen page on and taking touches. A newer
// switch stops the running fade where it is. The lists are authored parts of
// the bar; the bar binds the buttons on its first frame.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI::TabBars {

class TabBarsHandle : public engine::Component {
 public:
  std::string defaultTabBarSprite, activeTabBarSprite;
  std::string defaultFontMaterial, activeFontMaterial;
  std::vector<engine::Button*> tabBars;
  std::vector<engine::Image*> tabBarImages;
  std::vector<engine::Text*> texts;
  std::vector<engine::CanvasGroup*> contents;

  void Show() { OnSelectTab(0); }
  // Starts the switch; nobody waits for it.
  void OnSelectTab(int index);

 protected:
  virtual void OnInit() {}
  // False refuses the tab (after the click feedback).
  virtual bool GetCondition(int /*index*/) { return true; }
  void Start() override;

 private:
  engine::Task<void> SwitchTo(int index);
};

}  // namespace ZIDeroRor::UI::TabBars
