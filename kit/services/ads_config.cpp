#include "kit/services/ads_config.hpp"

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/json/json.hpp"

namespace ZIDeroRor {

std::string InterstitialAdConfig::ToJson() const { return engine::json::utility::ToJson(*this); }

void AdsConfig::LogToJson() const { engine::Log::Info(InterstitialAdConfig.ToJson()); }

std::optional<AdsConfig> AdsConfig::Load(std::string_view resourcePath) {
  const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) return std::nullopt;
  try {
    AdsConfig config;
    engine::json::utility::FromJsonOverwrite(*text, config);
    return config;
  } catch (const engine::json::JsonError& error) {
    engine::Log::Error(std::string("[AdsConfig] ") + std::string(resourcePath) + " does not read: " + error.what());
    return std::nullopt;
  }
}

}  // namespace ZIDeroRor
