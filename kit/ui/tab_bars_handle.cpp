/*
 * Runs the tab bar's switches: Start wires the buttons to their list indices, and a tap starts the
 * SwitchTo coroutine. SwitchTo turns away bad, refused or fully shown tabs, then sets sprites and
 * labels at once and fades the pages in one sequence. The pages' final on and off states are set
 * after the wait for that sequence.
 */
#include "kit/ui/tab_bars_handle.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI::TabBars {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.1f;

template <typename T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void TabBarsHandle::Start() {
  // A null button is skipped but still uses up its index, which keeps the other tabs in step with
  // the parallel lists.
  for (std::size_t i = 0; i < tabBars.size(); ++i)
    if (tabBars[i] != nullptr) tabBars[i]->onClick.AddListener([this, i] { OnSelectTab(static_cast<int>(i)); });
  OnInit();
}

void TabBarsHandle::OnSelectTab(int index) { SwitchTo(index).Forget(); }

engine::Task<void> TabBarsHandle::SwitchTo(int index) {
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  const std::size_t chosen = static_cast<std::size_t>(index);
  engine::CanvasGroup* page = index >= 0 ? At(contents, chosen) : nullptr;
  // A tab must have a page, but its image and label may be absent.
  if (index < 0 || chosen >= tabBars.size() || page == nullptr) {
    engine::Log::Error("TabBarsHandle has no tab " + std::to_string(index));
    co_return;
  }
  if (!GetCondition(index) || page->alpha == 1) co_return;

  // The sequence below is tagged with this, so the kill has to come before it is made.
  engine::Tweens::Kill(this);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetEase(engine::Ease::OutBack);
  sequence.SetId(this);
  sequence.SetTarget(this);
  for (std::size_t i = 0; i < tabBars.size(); ++i) {
    if (engine::Image* image = At(tabBarImages, i)) image->sprite = defaultTabBarSprite;
    if (engine::CanvasGroup* group = At(contents, i)) {
      if (i == chosen)
        sequence.Join(engine::Tweens::Fade(*group, 1, kFadeInSeconds));
      else if (group->alpha != 0)
        sequence.Join(engine::Tweens::Fade(*group, 0, kFadeOutSeconds));
    }
    if (engine::Text* label = At(texts, i)) label->material = defaultFontMaterial;
  }
  if (engine::Image* image = At(tabBarImages, chosen)) image->sprite = activeTabBarSprite;
  if (engine::Text* label = At(texts, chosen)) label->material = activeFontMaterial;

  co_await sequence.AwaitCompletion();
  // Walks all of contents, so a page beyond the last button, which the fade loop does not reach,
  // is set too.
  for (std::size_t i = 0; i < contents.size(); ++i) UIExtensions::SetActiveCanvasGroup(contents[i], i == chosen);
}

}  // namespace ZIDeroRor::UI::TabBars
