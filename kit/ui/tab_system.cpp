/*
 * Keeps a row of tab headers and their pages in step. Init wires each button to its header and
 * each header to the system, then selects the first tab. A later tap runs from the button through
 * the header's event to TabSystem::OnTabSelected, which hides the current pair before it shows the
 * new one. currentTab records the pair on show, and the next tap is compared with it.
 */
#include "kit/ui/tab_system.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {
namespace {
constexpr float kHighlightSlideSeconds = 0.2f;
}

void UITabHeader::Init() {
  rectTransform_ = gameObject().rectTransform();
  // A button already held skips this, so a repeated Init adds no second listener that would report
  // each tap twice.
  if (engine::Button* own = gameObject().GetComponent<engine::Button>(); own != nullptr && !button_) {
    button_ = own;
    clickId_ = own->onClick.AddListener([this] { OnButtonClick(); });
  }
}

void UITabHeader::Select() {
  if (iconImage != nullptr) iconImage->color = selectedColor;
}

void UITabHeader::Deselect() {
  if (iconImage != nullptr) iconImage->color = normalColor;
}

void UITabHeader::OnDestroy() {
  // The listener captures this, so it has to come off before the header goes.
  if (engine::Button* own = button_.get()) own->onClick.RemoveListener(clickId_);
}

void UITabContent::Init() { canvasGroup = gameObject().GetComponent<engine::CanvasGroup>(); }

void TabInfo::Init() {
  // Both pointers are used unchecked, here and in Select and DeSelect, so a tab needs both set
  // before Init.
  TabHeader->Init();
  TabContent->Init();
}

void TabInfo::Select() {
  TabContent->Show();
  TabHeader->Select();
}

void TabInfo::DeSelect() {
  TabContent->Hide();
  TabHeader->Deselect();
}

void TabSystem::Init() {
  const engine::Handle<TabSystem> self(this);
  for (TabInfo& tab : tabs) {
    tab.Init();
    tab.TabHeader->OnTabSelected.Add(std::function<void(UITabHeader*)>([self](UITabHeader* header) {
      if (TabSystem* system = self.get()) system->OnTabSelected(header);
    }));
  }
  // Comes after the loop because it reads the rects that the headers take in their Init.
  SelectDefaultTab();
}

void TabSystem::SelectDefaultTab() {
  if (tabs.empty()) {
    engine::Log::Error("No tab found");
    return;
  }
  currentTab = tabs.front();
  if (highlightTabRect != nullptr && currentTab->TabHeader->RectTransform() != nullptr)
    highlightTabRect->anchoredPosition.x = currentTab->TabHeader->RectTransform()->anchoredPosition.x;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (i == 0)
      tabs[i].Select();
    else
      tabs[i].DeSelect();
  }
}

void TabSystem::OnTabSelected(UITabHeader* tabHeader) {
  const TabInfo* found = nullptr;
  for (const TabInfo& tab : tabs)
    if (tab.TabHeader == tabHeader) {
      found = &tab;
      break;
    }
  if (found == nullptr) {
    engine::Log::Error("Tab content not found for " + (tabHeader != nullptr ? tabHeader->gameObject().name() : std::string()));
    return;
  }
  // A tap on the open tab ends here, so OnShow does not fire again.
  if (currentTab == *found) return;
  if (currentTab) currentTab->DeSelect();
  currentTab = *found;
  currentTab->Select();
  MoveHighlightTab(tabHeader->transform());
}

void TabSystem::MoveHighlightTab(const engine::Transform& target) {
  if (highlightTabRect == nullptr) return;
  // Ends a slide still running, which would otherwise pull the bar towards its old target.
  engine::Tweens::Kill(highlightTabRect);
  const engine::Vector3 at = highlightTabRect->position();
  engine::Tweens::Move(*highlightTabRect, {target.position().x, at.y, at.z}, kHighlightSlideSeconds)
      .SetEase(engine::Ease::OutSine)
      .SetId(highlightTabRect);
}

}  // namespace ZIDeroRor::UI
