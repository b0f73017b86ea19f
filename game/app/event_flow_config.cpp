/*
 * Reads the flow lists through the engine's config loader, naming the type along with the path.
 */
#include "game/app/event_flow_config.hpp"

#include "engine/io/config_resource.hpp"

namespace Velmora::EventFlow {

std::optional<EventFlowConfig> EventFlowConfig::Load(std::string_view resourcePath) {
  return engine::LoadConfigResource<EventFlowConfig>(resourcePath, "EventFlowConfig");
}

}  // namespace Velmora::EventFlow
