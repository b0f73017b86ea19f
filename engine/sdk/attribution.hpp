#pragma once
// The attribution SDK stand-in, shaped like the real service: started once
// with the app's token and an environment, then events by token and ad
// revenue records. What it would send is kept in memory (Tracked) and each
// record appended as one JSON line to the file the setting "attribution_file"
// names (relative to the data folder; no file when unset): {"event":token} or
// {"ad_revenue":source,"revenue":...,"currency":...,"network":...,
// "ad_unit":...,"placement":...}. Nothing is tracked before InitSdk, nor while
// disabled. Leaves out: sending, deep links, attribution callbacks, consent.
// Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class AttributionEnvironment { Sandbox, Production };
const char* ToString(AttributionEnvironment environment);

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  int attConsentWaitingInterval = 0;  // seconds
};

struct AttributionEvent {
  std::string eventToken;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string adRevenueNetwork;
  std::string adRevenueUnit;
  std::string adRevenuePlacement;
};

// One record as it would be sent: an event token or an ad revenue.
struct TrackedRecord {
  std::optional<AttributionEvent> event;
  std::optional<AdRevenue> adRevenue;
};

class Attribution {
 public:
  static constexpr const char* kFileSetting = "attribution_file";

  static void InitSdk(const AttributionConfig& config);
  static bool IsStarted();
  // The configuration it was started with; none before InitSdk.
  static std::optional<AttributionConfig> StartedWith();
  static void TrackEvent(const AttributionEvent& event);
  static void TrackAdRevenue(const AdRevenue& adRevenue);
  static void Enable();
  static void Disable();
  static bool IsEnabled();

  static const std::vector<TrackedRecord>& Tracked();
  static void Reset();
};

}  // namespace engine::sdk
