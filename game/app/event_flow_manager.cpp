/*
 * Builds the four flows over one shared, read-only copy of the lists, and answers from the
 * back-home list whether going home would offer anything.
 */
#include "game/app/event_flow_manager.hpp"

#include <stdexcept>

#include "engine/tasks/awaitables.hpp"
#include "kit/data/const.hpp"

namespace Velmora::EventFlow {

engine::Task<void> EventFlowManager::OnInited() {
  const std::string& path = ZIDeroRor::Data::CONST::EVENT_FLOW_CONFIG;
  std::optional<EventFlowConfig> loaded = EventFlowConfig::Load(path);
  co_await engine::Yield();
  // Thrown before any member is set, so a failed start leaves config_ and all four flows null.
  if (!loaded) throw std::runtime_error("The event flows cannot be built: no EventFlowConfig at " + path);
  config_ = std::make_shared<const EventFlowConfig>(std::move(*loaded));
  openAppFlow_ = std::make_unique<::OpenAppFlow>(config_, this);
  onQuitFlow_ = std::make_unique<::OnQuitFlow>(config_, this);
  backHomeFlow_ = std::make_unique<::BackHomeFlow>(config_, this);
  onWinFlow_ = std::make_unique<::OnWinFlow>(config_, this);
}

bool EventFlowManager::ShouldGoBackHome() const {
  if (config_ == nullptr || backHomeFlow_ == nullptr) return false;
  // Only the entry's type counts here, not its flags; the first condition that holds ends the
  // search.
  for (const EventFlowInfo& info : config_->BackHomeFlow)
    if (backHomeFlow_->CheckConfigCondition(info.Type)) return true;
  return false;
}

// The arguments are ignored, so the outcome does not depend on the entry.
engine::Task<bool> EventFlowManager::ExecuteActionFlagEventLevelRace(EventFlowInfo, GameEventType, bool) {
  co_await engine::NextFrame();
  co_return true;
}

}  // namespace Velmora::EventFlow
