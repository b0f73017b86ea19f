#include "game/app/event_flow_config.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/json/json.hpp"

namespace Velmora::EventFlow {

std::optional<EventFlowConfig> EventFlowConfig::Load(std::string_view resourcePath) {
  const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) return std::nullopt;
  try {
    EventFlowConfig config;
    engine::json::utility::FromJsonOverwrite(*text, config);
    return config;
  } catch (const engine::json::JsonError& error) {
    engine::Log::Error("[EventFlowConfig] " + std::string(resourcePath) + " does not read: " + error.what());
    return std::nullopt;
  }
}

}  // namespace Velmora::EventFlow
