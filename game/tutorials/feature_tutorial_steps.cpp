/*
 * Drives each step from finding its element to the tap that completes it. StartStep finds the
 * element, lifts it with Enable, has PointAt move the hand and fade the dimmer in, and hooks a tap
 * callback that calls CompleteStep. Clear takes these back in turn: callback, lift, then hand and
 * dimmer through Release. Callbacks and waits carry the run number they began with and do nothing
 * once that run is over.
 */
#include "game/tutorials/feature_tutorial_steps.hpp"

#include <functional>

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/ui/base_screen.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Tutorials {
namespace {

// Longer than the 0.5 s kDimmerFade: a fade-out left by the step before ends by switching the
// dimmer off, which would hide a fade-in begun too early.
constexpr int kInfoStepDelayMs = 700;

engine::Vector2 WorldOf(const engine::Component& element, engine::Vector2 offset = {}) {
  const engine::Vector3 at = element.gameObject().transform().position();
  return engine::Vector2{at.x + offset.x, at.y + offset.y};
}

// The info button of the shown leaderboard screen, or null.
InfoButton* ShownLeaderBoardInfoButton() {
  InfoButton* button = engine::Find<InfoButton>();
  if (button == nullptr) return nullptr;
  const auto* screen = button->gameObject().GetComponentInParent<ZIDeroRor::UI::BaseScrollScreen>();
  const bool shown = screen != nullptr && screen->scrollScreenType == ZIDeroRor::UI::ScrollScreenType::LeaderBoard &&
                     !screen->IsHide();
  return shown ? button : nullptr;
}

}  // namespace

// SetEnabled must come before Select: it kills the hand's tweens, so in the other order it would
// stop the move just begun. A view lacking either interface skips that part.
void HighlightStep::PointAt(engine::Vector2 position) {
  auto* hand = dynamic_cast<ITutorialHandPointerView*>(tutorialView);
  if (hand != nullptr) {
    hand->SetEnabled(true);
    hand->Select(position);
  }
  if (auto* dimmer = dynamic_cast<ITutorialScreenDimmer*>(tutorialView)) dimmer->FadeIn(kDimmerFade).Forget();
}

void HighlightStep::Release() {
  if (auto* dimmer = dynamic_cast<ITutorialScreenDimmer*>(tutorialView)) dimmer->FadeOut(kDimmerFade).Forget();
  if (auto* hand = dynamic_cast<ITutorialHandPointerView*>(tutorialView)) hand->SetEnabled(false);
}

void OpenLeaguesStep::StartStep() {
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  leaguesMenuBar = ui != nullptr ? ui->GetMenuBarItem(ZIDeroRor::UI::ScrollScreenType::LeaderBoard) : nullptr;
  if (!leaguesMenuBar) {
    CompleteStep();
    return;
  }
  leaguesMenuBar->Enable(kHighlightLayer);
  PointAt(WorldOf(*leaguesMenuBar, {10, 10}));
  const int run = Run();
  leaguesMenuBar->TutorialAction = [this, run] {
    if (IsCurrentRun(run)) OnClicked_SetCompleted();
  };
}

void OpenLeaguesStep::Clear() {
  if (leaguesMenuBar) {
    leaguesMenuBar->TutorialAction = nullptr;
    leaguesMenuBar->Disable();
  }
  Release();
  leaguesMenuBar = nullptr;
}

void OpenLeaguesInfoStep::StartStep() { PointAtInfoButton(Run()).Forget(); }

// The weak pointer is copied before the first wait and tested before `this` is touched, since the
// step may be destroyed meanwhile.
engine::Task<void> OpenLeaguesInfoStep::PointAtInfoButton(int run) {
  // The step may go with its task while this waits.
  const std::weak_ptr<bool> alive = alive_;
  co_await engine::Delay(kInfoStepDelayMs);
  // Also true when the step or its run is gone, so the wait ends even if the screen never shows;
  // the check after it tells the cases apart.
  std::function<bool()> shown = [this, run, alive] {
    return alive.expired() || !IsCurrentRun(run) || ShownLeaderBoardInfoButton() != nullptr;
  };
  co_await engine::WaitUntil(std::move(shown));
  if (alive.expired() || !IsCurrentRun(run)) co_return;
  infoButton = ShownLeaderBoardInfoButton();
  infoButton->Enable(kHighlightLayer);
  PointAt(WorldOf(*infoButton));
  infoButton->RegisterButton([this, run] {
    if (IsCurrentRun(run)) OnClicked_SetCompleted();
  });
}

// When cleared during the wait, infoButton is still null and just Release runs.
void OpenLeaguesInfoStep::Clear() {
  if (infoButton) {
    infoButton->UnregisterButton();
    infoButton->Disable();
  }
  Release();
  infoButton = nullptr;
}

}  // namespace Velmora::Tutorials
