#include "engine/sdk/attribution.hpp"

#include "engine/json/value.hpp"
#include "engine/sdk/event_file.hpp"

namespace engine::sdk {
namespace {

struct State {
  std::optional<AttributionConfig> config;
  bool enabled = true;
  std::vector<TrackedRecord> tracked;
};

State& Current() {
  static State state;
  return state;
}

bool Tracking() { return Current().config.has_value() && Current().enabled; }

}  // namespace

const char* ToString(AttributionEnvironment environment) {
  return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

void Attribution::InitSdk(const AttributionConfig& config) {
  if (!Current().config) Current().config = config;
}

bool Attribution::IsStarted() { return Current().config.has_value(); }

std::optional<AttributionConfig> Attribution::StartedWith() { return Current().config; }

void Attribution::TrackEvent(const AttributionEvent& event) {
  if (!Tracking()) return;
  AppendEventLine(kFileSetting, json::Json{{"event", event.eventToken}});
  Current().tracked.push_back({event, std::nullopt});
}

void Attribution::TrackAdRevenue(const AdRevenue& adRevenue) {
  if (!Tracking()) return;
  AppendEventLine(kFileSetting, json::Json{{"ad_revenue", adRevenue.source},
                                           {"revenue", adRevenue.revenue},
                                           {"currency", adRevenue.currency},
                                           {"network", adRevenue.adRevenueNetwork},
                                           {"ad_unit", adRevenue.adRevenueUnit},
                                           {"placement", adRevenue.adRevenuePlacement}});
  Current().tracked.push_back({std::nullopt, adRevenue});
}

void Attribution::Enable() { Current().enabled = true; }
void Attribution::Disable() { Current().enabled = false; }
bool Attribution::IsEnabled() { return Current().enabled; }

const std::vector<TrackedRecord>& Attribution::Tracked() { return Current().tracked; }

void Attribution::Reset() { Current() = State{}; }

}  // namespace engine::sdk
