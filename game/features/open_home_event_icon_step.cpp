/*
 * Points the player at an event's home icon and completes the step after the icon's popup has
 * loaded. StartStep finds and lifts the icon and listens for its click, the click starts
 * CompleteOnceLoaded, and Clear undoes the lift and the listening. A click or wait can outlast the
 * step or its run, so both carry the run number and a weak reference to alive_.
 */
#include "game/features/open_home_event_icon_step.hpp"

#include <functional>

#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"

namespace Velmora::Features {

void OpenHomeEventIconStep::StartStep() {
  const auto* holder = engine::Find<Events::UIEventIconController>();
  icon = holder != nullptr ? holder->GetEventIcon(Type) : nullptr;
  if (!icon || !icon->gameObject().activeInHierarchy()) {
    icon = nullptr;
    CompleteStep();
    return;
  }
  if (auto* lifted = dynamic_cast<ZIDeroRor::UI::IHighlightable*>(icon.get())) lifted->Enable(Tutorials::kHighlightLayer);
  // An icon without a marked middle is pointed at by its own position.
  const engine::Transform& middle = icon->MiddleTF != nullptr ? *icon->MiddleTF : icon->gameObject().transform();
  PointAt({middle.position().x, middle.position().y});
  if (icon->ClickOpenButton) {
    const int run = Run();
    const std::weak_ptr<bool> alive = alive_;
    listener_ = icon->ClickOpenButton->onClick.AddListener([this, run, alive] {
      // `alive` is tested first because IsCurrentRun goes through `this`, which is gone once
      // alive_ has expired.
      if (!alive.expired() && IsCurrentRun(run)) CompleteOnceLoaded(run).Forget();
    });
    listening_ = true;
  }
}

void OpenHomeEventIconStep::OnClicked_SetCompleted() { CompleteOnceLoaded(Run()).Forget(); }

engine::Task<void> OpenHomeEventIconStep::CompleteOnceLoaded(int run) {
  const std::weak_ptr<bool> alive = alive_;
  std::function<bool()> loaded = [this, run, alive] {
    // The wait also ends when the step, its run or the icon is gone, as it would otherwise never
    // finish. A vanished icon still completes a current run; a dead step or an old run completes
    // nothing.
    return alive.expired() || !IsCurrentRun(run) || !icon || icon->IsLoadedPopup;
  };
  co_await engine::WaitUntil(std::move(loaded));
  if (!alive.expired() && IsCurrentRun(run)) CompleteStep();
}

void OpenHomeEventIconStep::Clear() {
  if (icon) {
    // Needs the icon's button, so the icon is let go only at the end of Clear.
    if (listening_ && icon->ClickOpenButton) icon->ClickOpenButton->onClick.RemoveListener(listener_);
    if (auto* lifted = dynamic_cast<ZIDeroRor::UI::IHighlightable*>(icon.get())) lifted->Disable();
  }
  listening_ = false;
  Release();
  icon = nullptr;
}

}  // namespace Velmora::Features
