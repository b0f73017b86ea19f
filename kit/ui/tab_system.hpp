#pragma once
// TabSystem: tab headers paired with their pages (TabInfo), the first one
// selected at Init, a tap on another header switching the pages and sliding
// the highlight bar under it (0.2 s, OutSine). A header tells of its tap
// through OnTabSelected; a page shows and hides through its authored OnShow
// and OnHide. Headers and pages are components of the tab bar's template;
// the system only refers to them, and a destroyed system hears no more taps.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::UI {

class UITabHeader : public engine::Component {
 public:
  MulticastEvent<UITabHeader*> OnTabSelected;
  engine::Color normalColor = engine::Color::white();
  engine::Color selectedColor = engine::Color::white();
  engine::Image* iconImage = nullptr;

  engine::RectTransform* RectTransform() const { return rectTransform_; }
  // Takes its own rect and button and hears the button's taps.
  void Init();
  void OnButtonClick() { OnTabSelected.Invoke(this); }
  void Select();
  void Deselect();

 protected:
  void OnDestroy() override;

 private:
  engine::RectTransform* rectTransform_ = nullptr;
  engine::Handle<engine::Button> button_;
  engine::UIEvent<>::Id clickId_ = 0;
};

class UITabContent : public engine::Component {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  MulticastEvent<> OnShow;
  MulticastEvent<> OnHide;

  virtual void Init();
  virtual void Show() { OnShow.Invoke(); }
  virtual void Hide() { OnHide.Invoke(); }
};

struct TabInfo {
  UITabHeader* TabHeader = nullptr;
  UITabContent* TabContent = nullptr;

  void Init();
  void Select();
  void DeSelect();
  bool operator==(const TabInfo& other) const = default;
};

class TabSystem : public engine::Component {
 public:
  std::vector<TabInfo> tabs;  // in display order
  engine::RectTransform* highlightTabRect = nullptr;
  std::optional<TabInfo> currentTab;

  void Init();
  void SelectDefaultTab();
  void OnTabSelected(UITabHeader* tabHeader);
  void MoveHighlightTab(const engine::Transform& target);
};

}  // namespace ZIDeroRor::UI

template <>
struct std::hash<ZIDeroRor::UI::TabInfo> {
  std::size_t operator()(const ZIDeroRor::UI::TabInfo& tab) const noexcept {
    const std::size_t header = std::hash<const void*>{}(tab.TabHeader);
    return header ^ (std::hash<const void*>{}(tab.TabContent) + 0x9e3779b9 + (header << 6) + (header >> 2));
  }
};
