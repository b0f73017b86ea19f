#pragma once
// The authored lists of the event flows: for each moment (app open, back home,
// after quitting, after a win) the features to offer, in order, each with the
// flags that say whether it is started, shown, or shown only when the flow's
// own condition holds. Stored in the resource "Config/EventFlowConfig" with
// enums as their numbers (League is 20, not 10).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"

namespace Velmora::EventFlow {

enum class EventFlowType : std::int32_t {
  None = 0,
  DailyReward = 1,
  PiggyBank = 2,
  LuckySpin = 3,
  OfferRemoveAdsBundle = 4,
  OfferSuperValuePack = 5,
  LevelRace = 6,
  MasterPass = 7,
  RoadRace = 8,
  GoodDelivery = 9,
  League = 20,
};

// A flag set: Start 1, Show 2, ShowWithCondition 4 combine (3 = Start and Show).
enum class FlowActionState : std::uint8_t { Start = 1, Show = 2, ShowWithCondition = 4 };

constexpr FlowActionState operator|(FlowActionState a, FlowActionState b) {
  return static_cast<FlowActionState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(FlowActionState state, FlowActionState flag) {
  return (static_cast<std::uint8_t>(state) & static_cast<std::uint8_t>(flag)) != 0;
}

struct EventFlowInfo {
  EventFlowType Type = EventFlowType::None;
  FlowActionState State{};

  EventFlowInfo() = default;
  EventFlowInfo(EventFlowType type, FlowActionState state) : Type(type), State(state) {}
};
VELMORA_FIELDS(EventFlowInfo, Type, State)

struct EventFlowConfig {
  std::vector<EventFlowInfo> OpenAppFlow;
  std::vector<EventFlowInfo> BackHomeFlow;
  std::vector<EventFlowInfo> OnQuitFlow;
  std::vector<EventFlowInfo> OnWinFlow;

  // The asset at a resource path; missing or unreadable: logged, none.
  static std::optional<EventFlowConfig> Load(std::string_view resourcePath);
};
VELMORA_FIELDS(EventFlowConfig, OpenAppFlow, BackHomeFlow, OnQuitFlow, OnWinFlow)

}  // namespace Velmora::EventFlow
