#pragma once
// The steps of the leagues' tutorial. Each points the hand at one element,
// dims the rest and lifts the element above the dimmer at kHighlightLayer,
// and completes when the player taps it; a step that finds no element
// completes at once. Clear undoes what the step still holds.

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "game/tutorials/feature_tutorial_views.hpp"
#include "game/tutorials/tutorial_task.hpp"
#include "kit/ui/menu_bar_item.hpp"

namespace Velmora::Tutorials {

inline constexpr int kHighlightLayer = 70;
inline constexpr float kDimmerFade = 0.5f;

// Hand, dimmer and lift on the task's view, shared by the steps.
class HighlightStep : public TutorialStepBase {
 protected:
  void PointAt(engine::Vector2 position);
  void Release();
};

// The menu-bar tab of the leaderboard screen; done when the tab is selected.
class OpenLeaguesStep : public HighlightStep {
 public:
  std::int32_t Type = 0;  // authored, not read
  engine::Handle<ZIDeroRor::UI::MenuBarItem> leaguesMenuBar;

  void StartStep() override;
  void Clear() override;
  void OnClicked_SetCompleted() { CompleteStep(); }
};

// The leaderboard screen's info button, looked for 700 ms after the start
// and once the screen shows; done on its tap.
class OpenLeaguesInfoStep : public HighlightStep {
 public:
  std::int32_t Type = 0;  // authored, not read
  engine::Handle<InfoButton> infoButton;

  void StartStep() override;
  void Clear() override;
  void OnClicked_SetCompleted() { CompleteStep(); }

 private:
  engine::Task<void> PointAtInfoButton(int run);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::Tutorials
