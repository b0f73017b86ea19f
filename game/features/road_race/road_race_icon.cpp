/*
 * Keeps the home icon's dot in step with the join flag and routes a tap by that same flag. Start,
 * enabling, coming back home and the manager's own event all lead to one refresh, which also makes
 * the subscription to the manager.
 */
#include "game/features/road_race/road_race_icon.hpp"

#include "game/features/flow_steps.hpp"
#include "game/features/road_race/popup_road_race_game.hpp"
#include "game/features/road_race/popup_road_race_preview_join.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::RoadRace {

void RoadRaceIcon::Start() {
  ListenerManager::Instance().Register(ListenType::BackHome, Listener(this, &RoadRaceIcon::UpdateNotify));
  UpdateNotify();
}

void RoadRaceIcon::OnDestroy() {
  ListenerManager::Instance().Unregister(ListenType::BackHome, Listener(this, &RoadRaceIcon::UpdateNotify));
  // Removed only if it was added, and only while the manager still exists, as it may be destroyed
  // before the icon.
  if (bound_ && RoadRaceManager::HasInstance())
    RoadRaceManager::Instance()->OnUpdateNotify.Remove(Listener(this, &RoadRaceIcon::UpdateNotify));
  BaseEventIcon::OnDestroy();
}

void RoadRaceIcon::UpdateNotify() {
  RoadRaceManager* race = ReadyManager<RoadRaceManager>();
  // The manager may not be ready on the first refresh, so each later one tries again; the flag
  // keeps the listener from being added twice.
  if (race != nullptr && !bound_) {
    race->OnUpdateNotify.Add(Listener(this, &RoadRaceIcon::UpdateNotify));
    bound_ = true;
  }
  if (notifier != nullptr) notifier->SetActive(race != nullptr && race->IsFirstTimeJoin());
}

void RoadRaceIcon::OnClickIcon() {
  using ZIDeroRor::UI::BaseUIManager;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  RoadRaceManager* race = ReadyManager<RoadRaceManager>();
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  if (race == nullptr || ui == nullptr) return;
  if (race->IsFirstTimeJoin())
    ui->ShowPopup<PopupRoadRacePreviewJoin>().Forget();
  else
    ui->ShowPopup<PopupRoadRaceGame>().Forget();
}

}  // namespace Velmora::Features::RoadRace
