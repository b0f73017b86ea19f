#pragma once
// MenuBarItem: one tab of the menu bar, opening the scroll screen of its
// type. Selected, its background scales in, its icon rises and its label
// fades in (one sequence identified by the tab's object); deselected, the
// icon goes back and the label goes at once. Tabs other than shop and home
// stay locked (their authored look) until UnlockFeature names their type;
// they listen on the bus only until then, and never once destroyed.
// Its parts are children of its own object, set by the bar's template. A
// tutorial step can lift it above its dimmer (Enable, Disable).

#include <functional>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/highlight_view.hpp"

namespace ZIDeroRor::UI {

class MenuBarItem : public engine::Component, public Highlightable {
 public:
  ScrollScreenType scrollScreenType = ScrollScreenType::HomeScreen;
  engine::RectTransform* itemBg = nullptr;
  engine::RectTransform* iconRect = nullptr;
  engine::Image* iconImage = nullptr;
  engine::CanvasGroup* textCanvasGroup = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* lockImg = nullptr;
  float panelScaleTime = 0.3f;
  float iconUpOffset = 55;
  engine::Ease easeSelect = engine::Ease::OutBack;
  engine::Ease easeIconDeselect = engine::Ease::OutQuad;
  engine::Color activeColor = engine::Color::white();
  engine::Vector3 iconInitialPosition{};
  // Set by a tutorial step; runs when the tab is selected.
  std::function<void()> TutorialAction;

  void Init();
  void Select(std::function<void()> callback = {});
  void Deselect(std::function<void()> callback = {});
  void ActiveFeature(ScrollScreenType type);
  bool IsLocked() const { return listening_; }

 protected:
  void OnDestroy() override;
  engine::GameObject* HighlightOwner() override { return &gameObject(); }

 private:
  void StopListening();
  bool listening_ = false;
};

}  // namespace ZIDeroRor::UI
